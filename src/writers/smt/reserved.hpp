// Which texts a script may declare as they stand.
#pragma once

#include <string_view>

namespace unspool {

/// Whether the symbol, a DSL name with or without a version behind it, is a simple symbol that
/// neither SMT-LIB nor z3 nor cvc5 keeps for itself.
bool isFreeSymbol(std::string_view symbol);

}  // namespace unspool
