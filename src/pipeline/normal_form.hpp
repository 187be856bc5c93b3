// The last stage: conditionals dissolve into guards, and guarded commands into formulas.
#pragma once

#include <vector>

#include "frontend/model.hpp"

namespace unspool {

/// The command, which must hold neither `While` nor `Call`, as a sequence of guarded simple
/// commands. A branch's guard is the outer guard, shared, and the branch's condition.
CNF step3(Command command, ExpBool guard);

/// The formulas of a normal form, each set in the order of the commands.
struct ConditionSets {
  std::vector<ExpBool> setC;
  std::vector<ExpBool> setP;
};

/// Adds each guarded assignment to set C, and each guarded assertion to set P.
void skim(CNF cnf, ConditionSets& sets);

}  // namespace unspool
