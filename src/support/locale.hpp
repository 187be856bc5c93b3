// The locale's encoding. Names, paths and messages stay the bytes that the user wrote; this is the
// one place that knows which characters those bytes are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "support/sink.hpp"

namespace unspool {

/// Takes the encoding from the environment. A locale that is not installed counts as the C locale.
void adoptUserLocale();

/// A code point and the number of bytes that it takes.
struct Character {
  char32_t code;
  std::size_t size;
};

/// The character at the front of the bytes, which must not be empty; nothing if they are invalid
/// or end in the middle of it. Where one sequence is a letter and its accent, this is the letter.
std::optional<Character> decodeFront(std::string_view bytes);

/// Whether the bytes end in the middle of their first character.
bool isTruncated(std::string_view bytes);

/// The characters that a person would take the bytes for. What is not valid in the locale is read
/// as UTF-8 or, failing that, as one character a byte.
std::u32string decodeForDisplay(std::string_view bytes);

/// The bytes without those that are no character of the locale. Allocates nothing.
void dropUnrepresentable(Sink& out, std::string_view bytes);

/// The characters in the locale's encoding; nothing if that lacks one of them.
std::optional<std::string> encode(std::u32string_view characters);

std::string encodeUtf8(char32_t code);

}  // namespace unspool
