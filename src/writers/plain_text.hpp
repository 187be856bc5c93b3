// Commands, procedures and normal forms in a C-like notation, for diagnostics. Expressions are
// LaTeX mathematics, so every name is escaped for LaTeX.
#pragma once

#include <cstdint>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// Lines are separated by CR LF; the last has no line end.
void showCommandAt(Sink& out, std::int64_t level, Command command);
void showCommand(Sink& out, Command command);

/// Ends with LF.
void showProcedure(Sink& out, const Procedure& procedure);

/// One line, ended by LF, for each guarded command.
void showCnf(Sink& out, CNF cnf);

}  // namespace unspool
