// The one shape that every term of the DSL has: "(", a keyword, the fields, ")".
#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "frontend/model.hpp"
#include "frontend/reader/tokens.hpp"

namespace unspool {

/// Moves past what the reader reads, and gives its value.
template <auto reader>
auto take(Text& text) -> std::optional<decltype(reader(text)->value)> {
  const auto reading = reader(text);
  if (!reading) return std::nullopt;
  text = reading->rest;
  return reading->value;
}

template <class Value>
using Reader = Reading<Value> (*)(Text);

/// Moves past "(" and a keyword, and gives the reader of that member's fields, or null.
/// Out of line, like `close` below, so that it takes no room in the frames of a deep recursion.
template <class Value, class... Members>
[[gnu::noinline]] Reader<Value> takeKeyword(Text& text, const Members&... members) {
  if (!takeToken(text, '(')) return nullptr;
  const std::optional<std::string_view> token = take<nextToken>(text);
  using Choice = std::pair<std::string_view, Reader<Value>>;
  for (const auto& [keyword, readsFields] : {Choice(members.keyword, Members::readsFields)...}) {
    if (keyword == token) return readsFields;
  }
  return nullptr;
}

/// The reading of whichever member has the term's keyword, which is looked at once.
template <class Value>
Reading<Value> readsOneOf(Text text, const auto&... members) {
  const Reader<Value> readsFields = takeKeyword<Value>(text, members...);
  return readsFields != nullptr ? readsFields(text) : std::nullopt;
}

/// The reader of one alternative of `Value`, given a reader for each of its fields.
template <class Value, class Alternative, auto... fieldReaders>
struct Production {
  std::string_view keyword;

  Reading<Value> operator()(Text text) const { return readsOneOf<Value>(text, *this); }

  /// Reads from behind the keyword to the end of the term.
  static Reading<Value> readsFields(Text text) { return takeFields(text); }

 private:
  static Reading<Value> takeFields(Text& text, auto... taken) {
    if constexpr (sizeof...(taken) < sizeof...(fieldReaders)) {
      const auto field = take<std::get<sizeof...(taken)>(std::tuple(fieldReaders...))>(text);
      return field ? takeFields(text, taken..., *field) : std::nullopt;
    } else {
      return close(text, taken...);
    }
  }

  [[gnu::noinline]] static Reading<Value> close(Text text, auto... fields) {
    if (!takeToken(text, ')')) return std::nullopt;
    return {{Alternative{fields...}, text}};
  }
};

/// What the reader reads, in a pair of parentheses of its own.
template <auto reader>
auto readsParenthesised(Text text) -> decltype(reader(text)) {
  if (!takeToken(text, '(')) return std::nullopt;
  auto inner = reader(text);
  return inner && takeToken(inner->rest, ')') ? inner : std::nullopt;
}

/// A name is one token of any kind.
inline Reading<Name> readsName(Text text) { return nextToken(text); }

/// The text has no place for a version: it is always 0.
inline Reading<DsaVersion> versionZero(Text text) { return {{0, text}}; }

}  // namespace unspool
