// Classes of characters, by Unicode 6.0 whatever the C library thinks of them.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace unspool {

constexpr char32_t lastCodePoint = 0x10FFFF;

/// The code points from `first` to `last`, both included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

/// The ranges must be sorted and disjoint.
bool isInRanges(char32_t c, std::span<const CodeRange> ranges);

/// A class of ASCII characters, made at compile time and tested with one lookup.
class Among {
 public:
  consteval explicit Among(auto... lists) {
    for (const std::string_view list : {std::string_view(lists)...}) {
      for (const char c : list) members_[static_cast<unsigned char>(c)] = true;
    }
  }

  constexpr bool operator()(char32_t c) const { return c < members_.size() && members_[c]; }

 private:
  std::array<bool, 256> members_{};  ///< Any byte is an index, with no test before it.
};

constexpr std::string_view asciiLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view asciiDigits = "0123456789";

inline constexpr Among isDigit(asciiDigits);
inline constexpr Among isOctalDigit("01234567");
inline constexpr Among isHexDigit(asciiDigits, "abcdefABCDEF");
inline constexpr Among isAsciiAlphanumeric(asciiLetters, asciiDigits);

constexpr bool isPrintableAscii(char32_t c) { return c >= ' ' && c <= '~'; }

/// Whether every byte of the text is in the class.
constexpr bool consistsOf(std::string_view text, const Among& isMember) {
  return std::ranges::all_of(text, [&](unsigned char c) { return isMember(c); });
}

/// The value of a digit of any base up to 16.
constexpr unsigned digitValue(char32_t c) { return isDigit(c) ? c - '0' : (c | 0x20U) - 'a' + 10; }

/// Tab to carriage return, and the space separators.
constexpr bool isWhiteSpace(char32_t c) {
  if (c < 0xA0) return c == ' ' || (c >= '\t' && c <= '\r');
  return c == 0xA0 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

/// Categories Lu, Ll, Lt, Lm and Lo.
bool isLetter(char32_t c);

/// Categories Mn, Mc, Me, Nd, Nl and No.
bool isMarkOrNumber(char32_t c);

/// The names of the ASCII codes 0 to 32, by code.
std::span<const std::string_view> asciiControlNames();

/// As in "U+00E9".
std::string codePointName(char32_t c);

}  // namespace unspool
