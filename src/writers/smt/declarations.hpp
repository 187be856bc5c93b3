// The declarations that a script's formulas need.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "frontend/model.hpp"
#include "support/sink.hpp"
#include "writers/smt/symbols.hpp"

namespace unspool {

/// What one script has declared so far.
struct Declarations {
  Symbols symbols;
  std::unordered_set<std::uintptr_t> conjunctions;  ///< Guards are shared, and walked only once.
};

// A line for each symbol that is not declared yet, from left to right. An array fails.
void smtDeclsExpInt(Sink& out, Declarations& declared, ExpInt expression);
void smtDeclsExpBool(Sink& out, Declarations& declared, ExpBool condition);

}  // namespace unspool
