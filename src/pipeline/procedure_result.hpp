// The whole pipeline, for one procedure.
#pragma once

#include "frontend/model.hpp"
#include "pipeline/inlining.hpp"

namespace unspool {

/// Starts from a call of the procedure, so it fails if the file declares that name twice.
ProcedureResult mkProcedureResult(ProcedureTable& procedures, const DeferredInt& bound,
                                  const Procedure& procedure);

}  // namespace unspool
