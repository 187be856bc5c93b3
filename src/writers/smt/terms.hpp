// Expressions and condition sets as SMT-LIB terms. Every piece carries its own blanks.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/model.hpp"
#include "support/sink.hpp"
#include "writers/smt/symbols.hpp"

namespace unspool {

// clang-format off

/// A condition set: a conjunction that is nested to the right.
using SC = Term<struct SC_Item, struct SC_And>;

struct SC_Item { ExpBool item; };
struct SC_And  { ExpBool item; SC rest; };

// clang-format on

// An array fails.
void ppSmtExpInt(Sink& out, const Symbols& symbols, ExpInt expression);
void ppSmtExpBool(Sink& out, const Symbols& symbols, ExpBool condition);

/// No conditions give `B_Top`.
SC listToSC(std::span<const ExpBool> conditions);

/// A line, ended by LF, for each condition; all the closing parentheses come last.
void ppSmtSet(Sink& out, const Symbols& symbols, std::int64_t level, SC set);

}  // namespace unspool
