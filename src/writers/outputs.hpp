// The two files that are written beside a DSL file, and its line on standard output.
#pragma once

#include "frontend/model.hpp"

namespace unspool {

/// Writes the script of each procedure in turn, each replacing the one before, then the report,
/// then the success line.
void writeDslFileResult(DslFileResult& file);

}  // namespace unspool
