/*
 * Removes loops. `step1` rebuilds the command around them and gives each loop to `uwd`, which
 * unwinds the body through `step1` again, so nested loops each get the full bound.
 */
#include "pipeline/unwinding.hpp"

#include "support/failure.hpp"

namespace unspool {
namespace {

/// Builds the copies from the inside out. They all share one unwound body.
[[gnu::noinline]] Command uwd(const DeferredInt& bound, const While& loop) {
  std::int64_t copies = bound.value();
  if (copies < 0) fail("[error] the bound must not be negative");
  Command unwound = Assert{B_Bottom{}};
  // With bound 0 the loop is the bare assertion, and neither its condition nor its body is looked
  // at.
  if (copies == 0) return unwound;
  const Command body = step1(bound, loop.body);
  // Each round wraps the last. For bound 2 and condition c: if c then (body; if c then (body;
  // assert false) else skip) else skip.
  for (; copies > 0; --copies) unwound = If{loop.condition, Comp{body, unwound}, Skip{}};
  return unwound;
}

}  // namespace

Command step1(const DeferredInt& bound, Command command) {
  const auto unwound = [&](Command part) { return step1(bound, part); };
  return match(
      command,
      [&](const OneOf<Skip, Assert, Assign> auto&) { return command; },
      [&](const Comp& c) {
        return command.with(Comp{unwound(c.first), unwound(c.second)});
      },
      [&](const If& c) {
        return command.with(If{c.condition, unwound(c.thenBranch), unwound(c.elseBranch)});
      },
      [&](const While& c) { return uwd(bound, c); },
      [&](const Call&) -> Command { fail("internal error: a call was not inlined"); });
}

}  // namespace unspool
