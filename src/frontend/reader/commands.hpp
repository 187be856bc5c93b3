// The grammar of commands.
#pragma once

#include "frontend/model.hpp"
#include "frontend/reader/expressions.hpp"
#include "frontend/reader/production.hpp"

namespace unspool {

// Declared ahead of the productions because the two need each other: `Comp`, `If` and `While` take
// commands as fields.
Maybe<Command> takeCommand(Text& text);
constexpr auto readsCommand = reads<takeCommand>;

/// The assigned name, which stands in parentheses of its own.
constexpr auto takeTarget = takeParenthesised<takeName>;

// The field takers stand in the order of the alternative's members, which are filled by position.
template <class Alternative, auto... fields>
using CommandTerm = Production<Command, Alternative, fields...>;

constexpr CommandTerm<Skip> readsSkip{"Skip"};
constexpr CommandTerm<Assert, takeExpBool> readsAssert{"Assert"};
// `versionZero` takes no text: "(Assign (x) (Number 5))" gives version 0, the name "x" and the
// number.
constexpr CommandTerm<Assign, versionZero, takeTarget, takeExpInt> readsAssign{"Assign"};
constexpr CommandTerm<Comp, takeCommand, takeCommand> readsComp{"Comp"};
// Both branches must be written; "(Skip)" serves as an empty one.
constexpr CommandTerm<If, takeExpBool, takeCommand, takeCommand> readsIf{"If"};
constexpr CommandTerm<While, takeExpBool, takeCommand> readsWhile{"While"};
// Whether a procedure of this name exists is not looked at here.
constexpr CommandTerm<Call, takeName> readsCall{"Call"};

}  // namespace unspool
