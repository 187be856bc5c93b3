// The one shape that every term of the DSL has: "(", a keyword, the fields, ")".
#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "frontend/model.hpp"
#include "frontend/reader/tokens.hpp"

namespace unspool {

template <class Value>
using Taker = Maybe<Value> (*)(Text&);

/// Moves past "(" and a keyword, and gives what takes that member's fields, or null.
template <class Value, const auto&... members>
[[gnu::noinline]] Taker<Value> takeKeyword(Text& text) {
  if (!takePunctuation(text, '(')) return nullptr;
  const Maybe<std::string_view> token = takeToken(text);
  Taker<Value> takeFields = nullptr;
  ((takeFields = token == members.keyword ? members.takeFields : takeFields), ...);
  return takeFields;
}

/// The term of whichever member has its keyword, which is looked at once.
template <class Value, const auto&... members>
Maybe<Value> takeOneOf(Text& text) {
  const Taker<Value> takeFields = takeKeyword<Value, members...>(text);
  if (takeFields == nullptr) return std::nullopt;
  return takeFields(text);
}

/// The reader of one alternative of `Value`, given what takes each of its fields.
template <class Value, class Alternative, auto... fieldTakers>
struct Production {
  std::string_view keyword;

  Reading<Value> operator()(Text text) const {
    if (!takePunctuation(text, '(') || takeToken(text) != keyword) return std::nullopt;
    return reads<takeFields>(text);
  }

  /// From behind the keyword to the end of the term.
  static Maybe<Value> takeFields(Text& text) { return takeRest(text); }

 private:
  static Maybe<Value> takeRest(Text& text, auto... taken) {
    if constexpr (sizeof...(taken) < sizeof...(fieldTakers)) {
      const auto field = std::get<sizeof...(taken)>(std::tuple(fieldTakers...))(text);
      if (!field) return std::nullopt;
      return takeRest(text, taken..., *field);
    } else {
      return close(text, taken...);
    }
  }

  [[gnu::noinline]] static Maybe<Value> close(Text& text, auto... fields) {
    if (!takePunctuation(text, ')')) return std::nullopt;
    return Alternative{fields...};
  }
};

/// What `take` takes, in a pair of parentheses of its own.
template <auto take>
auto takeParenthesised(Text& text) -> decltype(take(text)) {
  if (!takePunctuation(text, '(')) return std::nullopt;
  const auto inner = take(text);
  return inner && takePunctuation(text, ')') ? inner : std::nullopt;
}

/// A name is one token of any kind.
constexpr auto takeName = takeToken;

/// The text has no place for a version: it is always 0.
inline Maybe<DsaVersion> versionZero(Text&) { return 0; }

}  // namespace unspool
