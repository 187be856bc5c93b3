// The grammar of integer and Boolean expressions.
#pragma once

#include <span>

#include "frontend/model.hpp"
#include "frontend/reader/production.hpp"

namespace unspool {

Reading<ExpInt> readsExpInt(Text text);
Reading<ExpBool> readsExpBool(Text text);

/// "[", expressions with "," between them, "]", inside any number of pairs of parentheses.
Reading<std::span<const ExpInt>> readsExpIntList(Text text);

/// Any token: whether it is an integer shows only when its value is needed.
Reading<DeferredInt> readsNumeral(Text text);

template <class Alternative, auto... fields>
using IntTerm = Production<ExpInt, Alternative, fields...>;

constexpr IntTerm<Number, readsNumeral> readsNumber{"Number"};
constexpr IntTerm<Variable, versionZero, readsName> readsVariable{"Variable"};
constexpr IntTerm<Array, versionZero, readsName, readsExpInt> readsArray{"Array"};
constexpr IntTerm<Function, readsName, readsExpIntList> readsFunction{"Function"};
constexpr IntTerm<Neg, readsExpInt> readsNeg{"Neg"};
constexpr IntTerm<I_Plus, readsExpInt, readsExpInt> readsI_Plus{"I_Plus"};
constexpr IntTerm<I_Minus, readsExpInt, readsExpInt> readsI_Minus{"I_Minus"};
constexpr IntTerm<I_Times, readsExpInt, readsExpInt> readsI_Times{"I_Times"};
constexpr IntTerm<I_Div, readsExpInt, readsExpInt> readsI_Div{"I_Div"};
constexpr IntTerm<I_Mod, readsExpInt, readsExpInt> readsI_Mod{"I_Mod"};

template <class Alternative, auto... fields>
using BoolTerm = Production<ExpBool, Alternative, fields...>;

constexpr BoolTerm<B_Top> readsB_Top{"B_Top"};
constexpr BoolTerm<B_Bottom> readsB_Bottom{"B_Bottom"};
constexpr BoolTerm<B_Not, readsExpBool> readsB_Not{"B_Not"};
constexpr BoolTerm<B_And, readsExpBool, readsExpBool> readsB_And{"B_And"};
constexpr BoolTerm<B_Or, readsExpBool, readsExpBool> readsB_Or{"B_Or"};
constexpr BoolTerm<B_Then, readsExpBool, readsExpBool> readsB_Then{"B_Then"};
constexpr BoolTerm<B_Eq, readsExpInt, readsExpInt> readsB_Eq{"B_Eq"};
constexpr BoolTerm<B_Neq, readsExpInt, readsExpInt> readsB_Neq{"B_Neq"};
constexpr BoolTerm<B_Le, readsExpInt, readsExpInt> readsB_Le{"B_Le"};
constexpr BoolTerm<B_Lt, readsExpInt, readsExpInt> readsB_Lt{"B_Lt"};
constexpr BoolTerm<B_Gt, readsExpInt, readsExpInt> readsB_Gt{"B_Gt"};
constexpr BoolTerm<B_Ge, readsExpInt, readsExpInt> readsB_Ge{"B_Ge"};

}  // namespace unspool
