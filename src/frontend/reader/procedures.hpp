// The grammar of a line of a DSL file.
#pragma once

#include "frontend/model.hpp"
#include "frontend/reader/commands.hpp"
#include "frontend/reader/production.hpp"

namespace unspool {

constexpr Production<Procedure, Proc, takeName, takeCommand> readsProc{"Proc"};

/// Fails unless the line holds one procedure and otherwise only white space.
Procedure readProcedureLine(Text line);

}  // namespace unspool
