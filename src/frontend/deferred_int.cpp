/*
 * Turns numeral text into a 64-bit integer. `convert` does the whole parse and gives null for text
 * that it cannot read. `readIntText` makes a failure of that null, while `peek` hands it on and
 * leaves the stored value alone.
 */
#include "frontend/deferred_int.hpp"

#include "support/failure.hpp"
#include "support/text.hpp"
#include "support/unicode.hpp"

namespace unspool {
namespace {

/// Takes the character, and the white space after it.
bool takeSign(Text& text, char sign) {
  if (!text.take(sign)) return false;
  text.takeRun(isWhiteSpace);
  return true;
}

// Null if there is no digit at all, so a bare "0x" is no numeral. In base 16, "1F" gives 1 * 16 +
// 15 = 31; a longer numeral wraps, as the sum is unsigned.
std::optional<std::uint64_t> takeDigits(Text& text, unsigned base) {
  const Text start = text;
  if (!text.takeRun([=](char32_t c) { return isHexDigit(c) && digitValue(c) < base; })) return {};
  std::uint64_t value = 0;
  for (const char digit : start.upTo(text)) {
    value = value * base + digitValue(static_cast<char32_t>(digit));
  }
  return value;
}

std::optional<std::uint64_t> takeNumeral(Text& text) {
  if (text.take("0x") || text.take("0X")) return takeDigits(text, 16);
  if (text.take("0o") || text.take("0O")) return takeDigits(text, 8);
  return takeDigits(text, 10);
}

std::optional<std::int64_t> convert(std::string_view bytes) {
  Source source(bytes);
  Text text(source);
  text.takeRun(isWhiteSpace);
  std::size_t unclosed = 0;
  while (takeSign(text, '(')) ++unclosed;
  // The sign belongs to the numeral: "(-5)" is read, but in "-(5)" the parenthesis follows the
  // sign, where a digit has to stand.
  const bool negative = takeSign(text, '-');
  const std::optional<std::uint64_t> magnitude = takeNumeral(text);
  text.takeRun(isWhiteSpace);
  while (unclosed > 0 && takeSign(text, ')')) --unclosed;
  // "(5" ends with one parenthesis unclosed, and "5)" with a ")" still in front.
  if (!magnitude || unclosed > 0 || text.front() != endOfText) return std::nullopt;
  // Negating while unsigned wraps instead of overflowing: 0 - 5 is 2^64 - 5, which the cast makes
  // -5.
  return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

}  // namespace

std::int64_t readIntText(std::string_view text) {
  const std::optional<std::int64_t> value = convert(text);
  if (!value) fail(noParse);
  return *value;
}

std::optional<std::int64_t> DeferredInt::peek() const { return convert(text_); }

}  // namespace unspool
