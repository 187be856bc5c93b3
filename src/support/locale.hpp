// The locale's encoding. Names, paths and messages stay the bytes that the user wrote; this is the
// one place that knows which characters those bytes are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace unspool {

/// Takes the encoding from the environment. A locale that is not installed counts as the C locale.
void adoptUserLocale();

/// A code point and the number of bytes that it takes.
struct Character {
  char32_t code;
  std::size_t size;
};

/// The character at the front of the bytes, which must not be empty; nothing if they are invalid
/// or end in the middle of it.
std::optional<Character> decodeFront(std::string_view bytes);

/// Whether the bytes end in the middle of their first character.
bool isTruncated(std::string_view bytes);

/// The characters that a person would take the bytes for. What is not valid in the locale is read
/// as UTF-8 or, failing that, as one character a byte.
std::u32string decodeForDisplay(std::string_view bytes);

/// The bytes without those that are no character of the locale.
std::string dropUnrepresentable(std::string_view bytes);

/// The character in the locale's encoding or, if that lacks it, in UTF-8.
std::string encode(char32_t code);

std::string encodeUtf8(char32_t code);

}  // namespace unspool
