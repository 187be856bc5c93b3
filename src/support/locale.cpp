/*
 * Converts between bytes and characters with the C library's multibyte functions, under the locale
 * that `adoptUserLocale` sets. `decodeInLocale` reads one sequence from the front, and the other
 * locale decoders build on its result, directly or through `decodeFront`. UTF-8 is handled without
 * the library, as a fallback for display. Each conversion state is local to a call, so none
 * carries over to the next.
 */
#include "support/locale.hpp"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <iterator>

#include "support/unicode.hpp"

namespace unspool {
namespace {

constexpr auto invalid = static_cast<std::size_t>(-1);
constexpr auto truncated = static_cast<std::size_t>(-2);

/// Some C libraries pass every byte through in the C locale; for us it is ASCII.
bool isAsciiLocale() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

/// The first sequence of some bytes. In a few encodings it can stand for several characters.
struct Sequence {
  std::size_t size;                ///< May be `invalid` or `truncated`.
  std::array<wchar_t, 8> codes{};  ///< At least one, then zeros.

  bool isValid() const { return size != invalid && size != truncated; }
};

Sequence decodeInLocale(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes.front());
  // These bytes skip the converter. That includes NUL, for which `mbrtowc` would give 0 instead of
  // a length.
  if (first < 0x80) return {1, {first}};
  if (isAsciiLocale()) return {invalid};
  Sequence sequence{};
  auto& [size, codes] = sequence;
  std::mbstate_t state{};
  size = std::mbrtowc(codes.data(), bytes.data(), std::min(bytes.size(), MB_CUR_MAX), &state);
  if (!sequence.isValid()) return sequence;
  if (std::mbsinit(&state) == 0) {
    // The converter has held a character back. It gives up all it has at the end of a string.
    std::array<char, MB_LEN_MAX + 1> alone{};
    // The size is at most MB_CUR_MAX, so a NUL still follows the copied bytes.
    bytes.copy(alone.data(), size);
    if (std::mbstowcs(codes.data(), alone.data(), codes.size() - 1) == invalid) return {invalid};
  }
  // A size of 0 would leave the loops that remove `size` bytes standing still.
  return size == 0 || static_cast<char32_t>(codes[0]) > lastCodePoint ? Sequence{invalid}
                                                                      : sequence;
}

std::optional<Character> decodeUtf8(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes.front());
  // The leading ones give the length: 0xC3 has two, so two bytes. ASCII gives 0 and a continuation
  // byte 1, and both are refused below.
  const auto size = static_cast<std::size_t>(std::countl_one(first));
  if (size < 2 || size > 4 || size > bytes.size()) return std::nullopt;
  char32_t code = first & (0x7FU >> size);
  for (const char byte : bytes.substr(1, size - 1)) {
    code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  // Encoding the result again catches overlong forms and wrong continuation bytes in one
  // comparison: 0xC0 0x80 decodes to 0, which encodes as a single byte.
  if (code > lastCodePoint || encodeUtf8(code) != bytes.substr(0, size)) return std::nullopt;
  return Character{code, size};
}

}  // namespace

void adoptUserLocale() { std::setlocale(LC_CTYPE, ""); }

std::optional<Character> decodeFront(std::string_view bytes) {
  const Sequence sequence = decodeInLocale(bytes);
  if (!sequence.isValid()) return std::nullopt;
  return Character{static_cast<char32_t>(sequence.codes[0]), sequence.size};
}

bool isTruncated(std::string_view bytes) { return decodeInLocale(bytes).size == truncated; }

std::u32string decodeForDisplay(std::string_view bytes) {
  std::u32string characters;
  while (!bytes.empty()) {
    if (const Sequence sequence = decodeInLocale(bytes); sequence.isValid()) {
      const auto& codes = sequence.codes;
      std::copy(codes.begin(),
                std::find(codes.begin() + 1, codes.end(), 0),
                std::back_inserter(characters));
      bytes.remove_prefix(sequence.size);
    } else {
      // A byte that fails both ways becomes the code of its own value, so each round consumes at
      // least one byte.
      const Character character =
          decodeUtf8(bytes).value_or(Character{static_cast<unsigned char>(bytes.front()), 1});
      characters += character.code;
      bytes.remove_prefix(character.size);
    }
  }
  return characters;
}

void dropUnrepresentable(Sink& out, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::optional<Character> character = decodeFront(bytes);
    if (character) out << bytes.substr(0, character->size);
    // Only one bad byte is skipped before decoding is tried again, so a valid character right
    // behind it survives.
    bytes.remove_prefix(character ? character->size : 1);
  }
}

std::optional<std::string> encode(std::u32string_view characters) {
  if (std::ranges::all_of(characters, [](char32_t c) { return c < 0x80; })) {
    return std::string(characters.begin(), characters.end());
  }
  std::string bytes;
  // One state serves the whole string, because in an encoding with shifts the bytes of a character
  // depend on those before it.
  std::mbstate_t state{};
  const auto append = [&](char32_t c) {
    std::array<char, MB_LEN_MAX> next{};
    const std::size_t size = std::wcrtomb(next.data(), static_cast<wchar_t>(c), &state);
    if (size != invalid) bytes.append(next.data(), size);
    return size != invalid;
  };
  // The NUL draws out what the converter holds back.
  if (!std::ranges::all_of(characters, append) || !append(U'\0')) return std::nullopt;
  // Takes off the NUL itself, which is the last byte, and keeps whatever the converter put before
  // it.
  bytes.pop_back();
  return bytes;
}

std::string encodeUtf8(char32_t code) {
  if (code < 0x80) return {static_cast<char>(code)};
  const unsigned trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // For U+20AC two bytes trail: 0xFF80 >> 2 ends in 0xE0, and code >> 12 is 2, which gives 0xE2.
  // The loop then adds 0x82 and 0xAC.
  std::string bytes{static_cast<char>(0xFF80U >> trailing | code >> 6 * trailing)};
  for (unsigned i = trailing; i-- > 0;) bytes += static_cast<char>(0x80U | (code >> 6 * i & 0x3FU));
  return bytes;
}

}  // namespace unspool
