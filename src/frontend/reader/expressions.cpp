#include "frontend/reader/expressions.hpp"

#include <vector>

namespace unspool {

Reading<ExpInt> readsExpInt(Text text) {
  return readsOneOf<ExpInt>(text,
                            readsI_Mod,
                            readsI_Div,
                            readsI_Plus,
                            readsI_Minus,
                            readsI_Times,
                            readsNeg,
                            readsFunction,
                            readsArray,
                            readsVariable,
                            readsNumber);
}

Reading<ExpBool> readsExpBool(Text text) {
  return readsOneOf<ExpBool>(text,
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
                             readsB_Ge);
}

Reading<std::span<const ExpInt>> readsExpIntList(Text text) {
  if (!takeToken(text, '[')) return readsParenthesised<readsExpIntList>(text);
  std::vector<ExpInt> elements;
  while (!takeToken(text, ']')) {
    if (!elements.empty() && !takeToken(text, ',')) return std::nullopt;
    const std::optional<ExpInt> element = take<readsExpInt>(text);
    if (!element) return std::nullopt;
    elements.push_back(*element);
  }
  return {{Arena::storeAll(elements), text}};
}

Reading<DeferredInt> readsNumeral(Text text) {
  const Reading<std::string_view> token = nextToken(text);
  if (!token) return std::nullopt;
  return {{DeferredInt(token->value), token->rest}};
}

}  // namespace unspool
