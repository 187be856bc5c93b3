/*
 * Flattens conditionals into guarded commands, then sorts these into two sets of implications.
 * `step3` carries the guard down to the simple commands, and `skim` walks the resulting tree from
 * first to second, so the formulas keep the order of the commands. `skimGuarded` accepts just the
 * simple commands that `step3` puts under a guard.
 */
#include "pipeline/normal_form.hpp"

#include "support/failure.hpp"

namespace unspool {
namespace {

void skimGuarded(ExpBool guard, Command command, ConditionSets& sets) {
  match(
      command,
      [&](const Skip&) {},
      [&](const Assert& c) {
        sets.setP.emplace_back(B_Then{guard, c.condition});
      },
      [&](const Assign& c) {
        // The assignment becomes an equation, which relies on each version having one meaning: x
        // := 5 at version 2 under guard g gives "g implies x2 = 5".
        sets.setC.emplace_back(B_Then{guard, B_Eq{Variable{c.dsaVersion, c.name}, c.expr}});
      },
      [&](const OneOf<Comp, If, While, Call> auto&) {
        fail("internal error: a guarded command is not simple");
      });
}

}  // namespace

CNF step3(Command command, ExpBool guard) {
  return match(
      command,
      [&](const OneOf<Skip, Assert, Assign> auto&) -> CNF {
        return CNF_IF{guard, command};
      },
      [&](const Comp& c) {
        return CNF_Comp{step3(c.first, guard), step3(c.second, guard)};
      },
      [&](const If& c) {
        // Under guard g, a conditional on c yields its then-branch under "g and c", followed by
        // its else-branch under "g and not c".
        return CNF_Comp{step3(c.thenBranch, B_And{guard, c.condition}),
                        step3(c.elseBranch, B_And{guard, B_Not{c.condition}})};
      },
      [&](const OneOf<While, Call> auto&) -> CNF {
        fail("internal error: a loop or a call was not expanded");
      });
}

void skim(CNF cnf, ConditionSets& sets) {
  match(
      cnf,
      [&](const CNF_Comp& c) {
        skim(c.first, sets);
        skim(c.second, sets);
      },
      [&](const CNF_IF& c) { skimGuarded(c.guard, c.command, sets); });
}

}  // namespace unspool
