// Commands and normal forms as the pseudo-code of a report's figures.
#pragma once

#include <cstdint>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// Lines are separated by LF; the last has no line end.
void ppLatexCommand(Sink& out, std::int64_t level, Command command);

/// The command with half the usual line spacing. Ends with CR LF.
void ppLatexProgram(Sink& out, std::int64_t level, Command command);

/// A line for each guarded command; the last has no line end.
void ppLatexCnf(Sink& out, CNF cnf);

}  // namespace unspool
