#include "support/locale.hpp"

#include <langinfo.h>

#include <array>
#include <bit>
#include <climits>
#include <clocale>
#include <cwchar>

#include "support/unicode.hpp"

namespace unspool {
namespace {

constexpr auto invalid = static_cast<std::size_t>(-1);
constexpr auto truncated = static_cast<std::size_t>(-2);

/// Some C libraries pass every byte through in the C locale; for us it is ASCII.
bool isAsciiLocale() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

/// The size may be `invalid` or `truncated`.
Character decodeInLocale(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes.front());
  if (first < 0x80) return {first, 1};
  if (isAsciiLocale()) return {0, invalid};
  wchar_t wide = 0;
  std::mbstate_t state{};
  const std::size_t size = std::mbrtowc(&wide, bytes.data(), bytes.size(), &state);
  const auto code = static_cast<char32_t>(wide);
  return {code, size == 0 || code > lastCodePoint ? invalid : size};
}

std::optional<Character> decodeUtf8(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes.front());
  const auto size = static_cast<std::size_t>(std::countl_one(first));
  if (size < 2 || size > 4 || size > bytes.size()) return std::nullopt;
  char32_t code = first & (0x7FU >> size);
  for (const char byte : bytes.substr(1, size - 1)) {
    code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  if (code > lastCodePoint || encodeUtf8(code) != bytes.substr(0, size)) return std::nullopt;
  return Character{code, size};
}

}  // namespace

void adoptUserLocale() { std::setlocale(LC_CTYPE, ""); }

std::optional<Character> decodeFront(std::string_view bytes) {
  const Character character = decodeInLocale(bytes);
  if (character.size == invalid || character.size == truncated) return std::nullopt;
  return character;
}

bool isTruncated(std::string_view bytes) { return decodeInLocale(bytes).size == truncated; }

std::u32string decodeForDisplay(std::string_view bytes) {
  std::u32string characters;
  while (!bytes.empty()) {
    std::optional<Character> character = decodeFront(bytes);
    if (!character) character = decodeUtf8(bytes);
    if (!character) character = {static_cast<unsigned char>(bytes.front()), 1};
    characters += character->code;
    bytes.remove_prefix(character->size);
  }
  return characters;
}

std::string dropUnrepresentable(std::string_view bytes) {
  std::string kept;
  while (!bytes.empty()) {
    const std::optional<Character> character = decodeFront(bytes);
    if (character) kept += bytes.substr(0, character->size);
    bytes.remove_prefix(character ? character->size : 1);
  }
  return kept;
}

std::string encode(char32_t code) {
  std::array<char, MB_LEN_MAX> bytes{};
  std::mbstate_t state{};
  const std::size_t size =
      isAsciiLocale() ? invalid : std::wcrtomb(bytes.data(), static_cast<wchar_t>(code), &state);
  return size == invalid ? encodeUtf8(code) : std::string(bytes.data(), size);
}

std::string encodeUtf8(char32_t code) {
  if (code < 0x80) return {static_cast<char>(code)};
  const unsigned trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  std::string bytes{static_cast<char>(0xFF80U >> trailing | code >> 6 * trailing)};
  for (unsigned i = trailing; i-- > 0;) bytes += static_cast<char>(0x80U | (code >> 6 * i & 0x3FU));
  return bytes;
}

}  // namespace unspool
