/*
 * Numbers assignments so that each defines a fresh version of its name, and rewrites reads to the
 * version current at that point. `convert` walks the command in execution order and updates one
 * memory as it goes, while the rename functions just read it. At a conditional the branches start
 * from equal memories and go separate ways; `convertIf` then appends assignments that bring both
 * to the same versions, so the code behind it needs one memory only.
 */
#include "pipeline/single_assignment.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/failure.hpp"

namespace unspool {
namespace {

std::span<const ExpInt> renameArgs(std::span<const ExpInt> args, const Memory& memory) {
  std::vector<ExpInt> renamed;
  renamed.reserve(args.size());
  for (const ExpInt arg : args) renamed.push_back(renameExpInt(arg, memory));
  // Compares identities, not whole terms. If no argument changed, the old span is shared and the
  // arena gets no second copy.
  const bool isUnchanged =
      std::ranges::equal(args, renamed, {}, &ExpInt::identity, &ExpInt::identity);
  return isUnchanged ? args : Arena::storeAll(renamed);
}

/// The assignments that end the then-branch and the else-branch. A branch that has never assigned
/// the name still has its value on entry.
std::pair<Assign, Assign> mergeAssigns(Name name, const Memory& afterThen,
                                       const Memory& afterElse) {
  const DsaVersion thenVersion = afterThen.valueOr(name, 0);
  const DsaVersion elseVersion = afterElse.valueOr(name, 0);
  // One above both, so that it is new in either branch. If x has version 2 after the then-branch
  // and 1 after the else-branch, they end with x3 := x2 and x3 := x1.
  const DsaVersion merged = std::max(thenVersion, elseVersion) + 1;
  return {{merged, name, Variable{thenVersion, name}}, {merged, name, Variable{elseVersion, name}}};
}

/// `dSAF`, with the memory updated in place.
Command convert(Memory& memory, Command command);

[[gnu::noinline]] Command convertAssign(Memory& memory, const Assign& c) {
  // The right side is renamed before the bump, as it reads the old value: with x at version 1, x
  // := x + 1 becomes x2 := x1 + 1.
  const ExpInt expr = renameExpInt(c.expr, memory);
  memBump(memory, c.name);
  return Assign{memLookup(c.name, memory), c.name, expr};
}

// The copy of the memory costs no more than the merge assignments, one for each of its entries.
[[gnu::noinline]] If convertIf(Memory& memory, const If& c) {
  // Belongs before the branches: the condition reads the versions on entry, and `memory` is
  // emptied below.
  const ExpBool condition = renameExpBool(c.condition, memory);
  // This call gets a copy and the next one takes the original, so the order matters: the other way
  // round, the then-branch would start from an empty memory.
  DsafResult thenBranch = dSAF(memory, c.thenBranch);
  DsafResult elseBranch = dSAF(std::exchange(memory, {}), c.elseBranch);

  for (const Memory* branch : {&thenBranch.memory, &elseBranch.memory}) {
    // Collects the names of both branches, the then-branch's first. The zero is a placeholder that
    // the next loop overwrites.
    for (const MemoryEntry& entry : *branch) memory[entry.first] = 0;
  }
  // Names that neither branch assigned are merged too, if they had an entry before: x at version 1
  // on both sides moves on to 2.
  for (auto& [name, version] : memory) {
    const auto [thenEnd, elseEnd] = mergeAssigns(name, thenBranch.memory, elseBranch.memory);
    thenBranch.command = Comp{thenBranch.command, thenEnd};
    elseBranch.command = Comp{elseBranch.command, elseEnd};
    version = thenEnd.dsaVersion;
  }
  return {condition, thenBranch.command, elseBranch.command};
}

Command convert(Memory& memory, Command command) {
  return match(
      command,
      [&](const Skip&) { return command; },
      [&](const Assert& c) { return command.with(Assert{renameExpBool(c.condition, memory)}); },
      [&](const Assign& c) { return convertAssign(memory, c); },
      [&](const Comp& c) {
        // The second part must see the versions that the first leaves behind. Braces guarantee
        // that order; the arguments of an ordinary function call would not.
        return command.with(Comp{convert(memory, c.first), convert(memory, c.second)});
      },
      [&](const If& c) { return command.with(convertIf(memory, c)); },
      [&](const OneOf<While, Call> auto&) -> Command {
        fail("internal error: a loop or a call was not expanded");
      });
}

}  // namespace

DsaVersion memLookup(Name name, const Memory& memory) {
  const DsaVersion* version = memory.find(name);
  if (version == nullptr) fail("not in this memory");
  return *version;
}

void memBump(Memory& memory, Name name) { ++memory[name]; }

ExpInt renameExpInt(ExpInt expression, const Memory& memory) {
  const auto renamed = [&](ExpInt part) { return renameExpInt(part, memory); };
  return match(
      expression,
      [&](const Number&) { return expression; },
      [&](const Variable& e) {
        // A name without an entry has not been assigned so far and keeps the version it came with.
        return expression.with(Variable{memory.valueOr(e.name, e.dsaVersion), e.name});
      },
      [&](const Array& e) {
        return expression.with(Array{e.dsaVersion, e.name, renamed(e.index)});
      },
      [&](const Function& e) {
        return expression.with(Function{e.name, renameArgs(e.args, memory)});
      },
      [&](const Neg& e) { return expression.with(Neg{renamed(e.operand)}); },
      [&]<Arithmetic Op>(const Op& e) {
        return expression.with(Op{renamed(e.left), renamed(e.right)});
      });
}

ExpBool renameExpBool(ExpBool condition, const Memory& memory) {
  const auto renamed = [&](ExpBool part) { return renameExpBool(part, memory); };
  return match(
      condition,
      [&](const OneOf<B_Top, B_Bottom> auto&) { return condition; },
      [&](const B_Not& e) { return condition.with(B_Not{renamed(e.operand)}); },
      [&]<Connective Op>(const Op& e) {
        return condition.with(Op{renamed(e.left), renamed(e.right)});
      },
      [&]<Comparison Op>(const Op& e) {
        return condition.with(Op{renameExpInt(e.left, memory), renameExpInt(e.right, memory)});
      });
}

DsafResult dSAF(Memory memory, Command command) {
  const Command converted = convert(memory, command);
  // The memory came by value, so the caller's own is untouched. It is moved out only after
  // `convert` has finished updating it.
  return {std::move(memory), converted};
}

}  // namespace unspool
