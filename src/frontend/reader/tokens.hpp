// The tokens of the DSL, and the two forms of a reader.
//
// The grammar is written with functions named `take...`: they move a text past what they read and
// give its value, or give nothing and leave the text anywhere. `reads` makes a pure reader of one.
#pragma once

#include <optional>
#include <string_view>

#include "support/maybe.hpp"
#include "support/text.hpp"

namespace unspool {

/// A value read from the front of a text, and the text behind it.
template <class T>
struct Parse {
  T value;
  Text rest;
};

/// No text can be read in two ways, so a reader has one reading or none.
template <class T>
using Reading = std::optional<Parse<T>>;

template <auto take>
auto reads(Text text) -> Reading<typename decltype(take(text))::value_type> {
  const auto value = take(text);
  if (!value) return std::nullopt;
  return {{*value, text}};
}

/// Skips white space and cuts one token, verbatim. The token is empty only at the end of the text.
Maybe<std::string_view> takeToken(Text& text);
constexpr auto nextToken = reads<takeToken>;

/// Moves past the next token if it is this punctuation character, and otherwise up to it.
bool takePunctuation(Text& text, char punctuation);

}  // namespace unspool
