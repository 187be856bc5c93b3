// The grammar of commands.
#pragma once

#include "frontend/model.hpp"
#include "frontend/reader/expressions.hpp"
#include "frontend/reader/production.hpp"

namespace unspool {

Reading<Command> readsCommand(Text text);

/// The assigned name, which stands in parentheses of its own.
constexpr auto readsTarget = readsParenthesised<readsName>;

template <class Alternative, auto... fields>
using CommandTerm = Production<Command, Alternative, fields...>;

constexpr CommandTerm<Skip> readsSkip{"Skip"};
constexpr CommandTerm<Assert, readsExpBool> readsAssert{"Assert"};
constexpr CommandTerm<Assign, versionZero, readsTarget, readsExpInt> readsAssign{"Assign"};
constexpr CommandTerm<Comp, readsCommand, readsCommand> readsComp{"Comp"};
constexpr CommandTerm<If, readsExpBool, readsCommand, readsCommand> readsIf{"If"};
constexpr CommandTerm<While, readsExpBool, readsCommand> readsWhile{"While"};
constexpr CommandTerm<Call, readsName> readsCall{"Call"};

}  // namespace unspool
