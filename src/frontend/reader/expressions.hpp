// The grammar of integer and Boolean expressions.
#pragma once

#include <span>

#include "frontend/model.hpp"
#include "frontend/reader/production.hpp"

namespace unspool {

// Declared first because productions below name it as a field taker, while its definition lists
// those productions.
Maybe<ExpInt> takeExpInt(Text& text);
constexpr auto readsExpInt = reads<takeExpInt>;

Maybe<ExpBool> takeExpBool(Text& text);
constexpr auto readsExpBool = reads<takeExpBool>;

/// "[", expressions with "," between them, "]", inside any number of pairs of parentheses.
Maybe<std::span<const ExpInt>> takeExpIntList(Text& text);
constexpr auto readsExpIntList = reads<takeExpIntList>;

/// Any token: whether it is an integer shows only when its value is needed.
Maybe<DeferredInt> takeNumber(Text& text);

// Field takers are given in the order of the alternative's members, as the term is filled by
// position.
template <class Alternative, auto... fields>
using IntTerm = Production<ExpInt, Alternative, fields...>;

// "(Number 0x10)" keeps the text "0x10", which is converted when the value is first needed.
constexpr IntTerm<Number, takeNumber> readsNumber{"Number"};
// "(Variable x)" becomes version 0 of "x"; the version uses up no text.
constexpr IntTerm<Variable, versionZero, takeName> readsVariable{"Variable"};
// The index may be any integer expression, as in "(Array a (I_Plus (Variable i) (Number 1)))".
constexpr IntTerm<Array, versionZero, takeName, takeExpInt> readsArray{"Array"};
// The list is required even without arguments: "(Function f [])".
constexpr IntTerm<Function, takeName, takeExpIntList> readsFunction{"Function"};
// Minus five is written "(Neg (Number 5))", as `Number` takes a single token.
constexpr IntTerm<Neg, takeExpInt> readsNeg{"Neg"};
constexpr IntTerm<I_Plus, takeExpInt, takeExpInt> readsI_Plus{"I_Plus"};
// The operand written first becomes `left`: "(I_Minus (Number 5) (Number 3))" has 5 on the left
// and 3 on the right.
constexpr IntTerm<I_Minus, takeExpInt, takeExpInt> readsI_Minus{"I_Minus"};
constexpr IntTerm<I_Times, takeExpInt, takeExpInt> readsI_Times{"I_Times"};
constexpr IntTerm<I_Div, takeExpInt, takeExpInt> readsI_Div{"I_Div"};
constexpr IntTerm<I_Mod, takeExpInt, takeExpInt> readsI_Mod{"I_Mod"};

template <class Alternative, auto... fields>
using BoolTerm = Production<ExpBool, Alternative, fields...>;

// Having no fields does not spare the parentheses: the term is "(B_Top)", not "B_Top".
constexpr BoolTerm<B_Top> readsB_Top{"B_Top"};
constexpr BoolTerm<B_Bottom> readsB_Bottom{"B_Bottom"};
constexpr BoolTerm<B_Not, takeExpBool> readsB_Not{"B_Not"};
constexpr BoolTerm<B_And, takeExpBool, takeExpBool> readsB_And{"B_And"};
constexpr BoolTerm<B_Or, takeExpBool, takeExpBool> readsB_Or{"B_Or"};
// The order matters here, as the first operand is the one that implies the other.
constexpr BoolTerm<B_Then, takeExpBool, takeExpBool> readsB_Then{"B_Then"};
// Comparisons join integer expressions into a Boolean one, so "(B_Eq (B_Top) (B_Top))" is refused:
// no integer production has that keyword.
constexpr BoolTerm<B_Eq, takeExpInt, takeExpInt> readsB_Eq{"B_Eq"};
constexpr BoolTerm<B_Neq, takeExpInt, takeExpInt> readsB_Neq{"B_Neq"};
constexpr BoolTerm<B_Le, takeExpInt, takeExpInt> readsB_Le{"B_Le"};
constexpr BoolTerm<B_Lt, takeExpInt, takeExpInt> readsB_Lt{"B_Lt"};
constexpr BoolTerm<B_Gt, takeExpInt, takeExpInt> readsB_Gt{"B_Gt"};
constexpr BoolTerm<B_Ge, takeExpInt, takeExpInt> readsB_Ge{"B_Ge"};

}  // namespace unspool
