/*
 * Answers class questions by binary search in sorted range tables, and gives code points printable
 * names.
 */
#include "support/unicode.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "support/unicode_ranges.hpp"

namespace unspool {

bool isInRanges(char32_t c, std::span<const CodeRange> ranges) {
  // The first range that ends at or after `c` is the sole candidate: with 0xA1 to 0xAC and 0xAE to
  // 0xCF, 0xAD finds the second, which starts too late.
  const auto range = std::ranges::lower_bound(ranges, c, {}, &CodeRange::last);
  return range != ranges.end() && range->first <= c;
}

bool isLetter(char32_t c) { return isInRanges(c, letterRanges); }

bool isMarkOrNumber(char32_t c) { return isInRanges(c, markAndNumberRanges); }

std::span<const std::string_view> asciiControlNames() {
  static constexpr std::array<std::string_view, 33> names{
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
      "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
      "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP"};
  return names;
}

std::string codePointName(char32_t c) {
  // Room for the longest result, "U+" with eight digits and the null: 11 of 16.
  std::array<char, 16> name{};
  std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(c));
  return name.data();
}

}  // namespace unspool
