/*
 * Replaces calls by procedure bodies. `step0` rebuilds a command and leaves its calls to
 * `inlineCall`, which goes back to `step0` for the body, so the two recurse through each other.
 * They share the table's `inlined` map, which is both the cache of finished bodies and the record
 * of those under way.
 */
#include "pipeline/inlining.hpp"

#include "support/failure.hpp"

namespace unspool {
namespace {

[[gnu::noinline]] Command inlineCall(ProcedureTable& procedures, Name name) {
  const std::span<const Command> bodies = findProc(name, procedures);
  if (bodies.empty()) fail("[ERROR]: procedure [", name, "] NOT found");
  if (bodies.size() > 1) fail("[ERROR]: multiple decalarations of procedure [", name, "]");

  // The reference stays valid while nested calls add entries, since an `unordered_map` does not
  // move its elements when it grows.
  const auto [entry, isFirstCall] = procedures.inlined.try_emplace(name);
  std::optional<Command>& inlined = entry->second;
  try {
    if (isFirstCall) inlined = step0(procedures, bodies.front());
  } catch (...) {
    // A leftover empty entry would make the next call of this name look recursive.
    procedures.inlined.erase(name);  // It is no longer under way.
    throw;
  }
  // An old entry without a value means that this call lies within the name's own inlining, as when
  // p calls q and q calls p.
  if (!inlined) fail("[ERROR]: recursive call of procedure [", name, "]");
  return *inlined;
}

}  // namespace

ProcedureTable::ProcedureTable(std::span<const Procedure> procedures) {
  for (const Procedure& procedure : procedures) bodies[procedure.name].push_back(procedure.body);
}

std::span<const Command> findProc(Name name, const ProcedureTable& procedures) {
  const auto entry = procedures.bodies.find(name);
  if (entry == procedures.bodies.end()) return {};
  return entry->second;
}

Command step0(ProcedureTable& procedures, Command command) {
  const auto inlined = [&](Command part) { return step0(procedures, part); };
  return match(
      command,
      [&](const OneOf<Skip, Assert, Assign> auto&) { return command; },
      [&](const Comp& c) {
        // Braces evaluate from left to right, so the first faulty call in the text is the one
        // reported.
        return command.with(Comp{inlined(c.first), inlined(c.second)});
      },
      [&](const If& c) {
        return command.with(If{c.condition, inlined(c.thenBranch), inlined(c.elseBranch)});
      },
      [&](const While& c) {
        return command.with(While{c.condition, inlined(c.body)});
      },
      [&](const Call& c) { return inlineCall(procedures, c.name); });
}

}  // namespace unspool
