/*
 * Reads integer and Boolean expressions by recursive descent. The keyword behind the opening
 * parenthesis selects a production, whose field takers come back here for nested expressions.
 * Argument lists and numbers have no keyword and are read by functions of their own.
 */
#include "frontend/reader/expressions.hpp"

#include <vector>

namespace unspool {

Maybe<ExpInt> takeExpInt(Text& text) {
  return takeOneOf<ExpInt,
                   readsI_Mod,
                   readsI_Div,
                   readsI_Plus,
                   readsI_Minus,
                   readsI_Times,
                   readsNeg,
                   readsFunction,
                   readsArray,
                   readsVariable,
                   readsNumber>(text);
}

Maybe<ExpBool> takeExpBool(Text& text) {
  return takeOneOf<ExpBool,
                   readsB_Top,
                   readsB_Bottom,
                   readsB_Not,
                   readsB_And,
                   readsB_Or,
                   readsB_Then,
                   readsB_Eq,
                   readsB_Neq,
                   readsB_Lt,
                   readsB_Le,
                   readsB_Gt,
                   readsB_Ge>(text);
}

Maybe<std::span<const ExpInt>> takeExpIntList(Text& text) {
  // Without a "[" the list may still stand in parentheses, one recursion for each pair, as in
  // "(([]))".
  if (!takePunctuation(text, '[')) return takeParenthesised<takeExpIntList>(text);
  std::vector<ExpInt> elements;
  while (!takePunctuation(text, ']')) {
    // A comma is due before each element but the first. "[]" is an empty list, while "[(Number
    // 1),]" is refused, as an expression must follow the comma.
    if (!elements.empty() && !takePunctuation(text, ',')) return std::nullopt;
    const Maybe<ExpInt> element = takeExpInt(text);
    if (!element) return std::nullopt;
    elements.push_back(*element);
  }
  // `Function` holds a mere span, so the elements need a home that outlives this vector.
  return Arena::storeAll(elements);
}

Maybe<DeferredInt> takeNumber(Text& text) {
  // One token is taken, and a minus sign is a token by itself: "(Number -5)" is refused when the
  // ")" is missing behind the "-".
  const Maybe<std::string_view> token = takeToken(text);
  if (!token) return std::nullopt;
  return DeferredInt(*token);
}

}  // namespace unspool
