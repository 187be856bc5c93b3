// Expressions as one line of LaTeX mathematics.
#pragma once

#include <span>

#include "frontend/model.hpp"
#include "support/sink.hpp"
#include "writers/guard_text.hpp"

namespace unspool {

// An operand stands in parentheses only where it would otherwise read as another formula.
void showExpInt(Sink& out, ExpInt expression);
void showExpBool(Sink& out, ExpBool condition);
void showArgs(Sink& out, std::span<const ExpInt> args);

/// The name with its version as a subscript.
void showVersioned(Sink& out, Name name, DsaVersion version);

/// Prints guards as `showExpBool` does.
GuardText shownGuards();

/// `showExpBool` for an item of set C or set P, whose guard comes from `guards`.
void showGuarded(Sink& out, GuardText& guards, ExpBool item);

/// The expression's text form, as a piece.
inline auto shown(ExpInt expression) { return printed(showExpInt, expression); }
inline auto shown(ExpBool condition) { return printed(showExpBool, condition); }

}  // namespace unspool
