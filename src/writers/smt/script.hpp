// The SMT-LIB script of one procedure.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// Asserts C and not P, so it is satisfiable exactly when an assertion can fail within the bound.
void smtScript(Sink& out, std::span<const ExpBool> setC, std::span<const ExpBool> setP);

/// Where the script of a DSL file goes.
inline std::string scriptPath(std::string_view dslPath) { return toString(dslPath, ".smt"); }

}  // namespace unspool
