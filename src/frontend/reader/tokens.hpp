// The tokens of the DSL, and what every reader gives.
#pragma once

#include <optional>
#include <string_view>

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

/// Skips white space and cuts one token, verbatim. The token is empty only at the end of the text.
Reading<std::string_view> nextToken(Text text);

/// Moves past the next token if it is this punctuation character.
bool takeToken(Text& text, char punctuation);

}  // namespace unspool
