/*
 * Runs the stages in the one order that they accept, and keeps each stage's output for the result.
 * `step1` rejects calls, so `step0` comes first; `dSAF` and `step3` reject loops, so `step1`
 * precedes both.
 */
#include "pipeline/procedure_result.hpp"

#include <utility>

#include "pipeline/expansion.hpp"
#include "pipeline/normal_form.hpp"
#include "pipeline/single_assignment.hpp"
#include "pipeline/unwinding.hpp"

namespace unspool {

ProcedureResult mkProcedureResult(ProcedureTable& procedures, const DeferredInt& bound,
                                  const Procedure& procedure) {
  const Command inlined = step0(procedures, Call{procedure.name});
  const Command unwound = step1(bound, inlined);
  // Has to precede `dSAF`, which would already build the merges that are counted here.
  checkMerges(unwound);
  const Command dsa = dSAF(Memory{}, unwound).command;
  const CNF cnf = step3(dsa, B_Top{});
  ConditionSets sets;
  skim(cnf, sets);
  return {procedure.name, inlined, unwound, dsa, cnf, std::move(sets.setC), std::move(sets.setP)};
}

}  // namespace unspool
