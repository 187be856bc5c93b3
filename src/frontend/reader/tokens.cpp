/*
 * Cuts the DSL text into tokens. `takeToken` skips white space, and the next character then
 * decides which kind of token is read. Tokens are slices of the source with quotes and escapes
 * left as written; the end of the text gives an empty token and a malformed one gives null.
 * `takePunctuation` is the short way for a reader that expects one certain character.
 */
#include "frontend/reader/tokens.hpp"

#include <algorithm>

#include "support/deep_stack.hpp"
#include "support/unicode.hpp"

namespace unspool {
namespace {

// Each of these is a token by itself, so "((" is two tokens, whereas a run of symbols such as "<="
// is one.
constexpr Among isPunctuation(",;()[]{}`");
constexpr Among isSymbol(R"(!@#$%&*+./<=>?\^|:-~)");
constexpr Among isAsciiWordStart(asciiLetters, "_");
constexpr Among isAsciiWordCharacter(asciiLetters, asciiDigits, "_'");
constexpr Among isOneLetterEscape(R"(abfnrtv\"')");

bool isWordStart(char32_t c) { return c < 0x80 ? isAsciiWordStart(c) : isLetter(c); }

constexpr auto isWordCharacter = [](char32_t c) {
  return c < 0x80 ? isAsciiWordCharacter(c) : isLetter(c) || isMarkOrNumber(c);
};

/// The small letter or its capital.
bool takeLetter(Text& text, char letter) {
  return text.take(letter) || text.take(static_cast<char>(letter - 'a' + 'A'));
}

bool takeWord(Text& text) {
  // The two special words are tried first and end the token where they end: "NaNs" gives "NaN",
  // and "s" is left for the next one.
  return text.take("NaN") || text.take("Infinity") || text.takeRun(isWordCharacter);
}

bool takeNumeral(Text& text) {
  const auto takePrefixed = [&](char letter, const Among& isDigitOfBase) {
    return text.attempt(
        [&] { return text.take('0') && takeLetter(text, letter) && text.takeRun(isDigitOfBase); });
  };
  // A prefix counts only with a digit behind it. From "0x" alone just the "0" is taken, and the
  // "x" starts another token.
  if (takePrefixed('x', isHexDigit) || takePrefixed('o', isOctalDigit)) return true;
  text.takeRun(isDigit);
  // The fraction and the exponent are each taken whole or not at all: "1.x" gives "1". A token
  // such as "1.5" passes here, but fails once its value is needed as an integer.
  text.attempt([&] { return text.take('.') && text.takeRun(isDigit); });
  text.attempt([&] {
    if (!takeLetter(text, 'e')) return false;
    text.take([](char32_t c) { return c == '+' || c == '-'; });
    return text.takeRun(isDigit);
  });
  return true;
}

bool takeCodePoint(Text& text, unsigned base) {
  char32_t code = 0;
  const bool hasDigits = text.takeRun([&](char32_t c) {
    if (!isHexDigit(c) || digitValue(c) >= base) return false;
    // Stopping one past the last code point keeps a long run of digits from overflowing. From
    // there another digit can only exceed the limit again, so the verdict below stands.
    code = std::min<char32_t>(code * base + digitValue(c), lastCodePoint + 1);
    return true;
  });
  return hasDigits && code <= lastCodePoint;
}

/// What follows the backslash. "SOH" is found before "SO", as it has the lower code.
bool takeEscape(Text& text) {
  if (text.take(isOneLetterEscape)) return true;
  // The digit is looked at but not taken, as it is part of the number; the letters for the other
  // bases are taken first.
  if (isDigit(text.front())) return takeCodePoint(text, 10);
  if (takeLetter(text, 'o')) return takeCodePoint(text, 8);
  if (takeLetter(text, 'x')) return takeCodePoint(text, 16);
  if (text.take('^')) return text.take([](char32_t c) { return c >= '@' && c <= '_'; });
  return text.take("DEL") ||
         std::ranges::any_of(asciiControlNames(), [&](auto name) { return text.take(name); });
}

bool takeOtherThan(Text& text, char32_t quote) {
  return text.take([=](char32_t c) { return c != quote && c != invalidByte; });
}

// Takes one item, so the empty literal '' is refused: its second quote may not stand for itself.
bool takeCharacterItem(Text& text) {
  return text.take('\\') ? takeEscape(text) : takeOtherThan(text, '\'');
}

bool takeStringItem(Text& text) {
  if (!text.take('\\')) return takeOtherThan(text, '"');
  // A backslash, white space and another backslash form a gap, which lets a string go on after a
  // break.
  if (text.takeRun(isWhiteSpace)) return text.take('\\');
  // "\&" is allowed in strings alone, as it stands for no character.
  return text.take('&') || takeEscape(text);
}

bool takeRestOfString(Text& text) {
  // An escaped quote does not end the string, because `takeStringItem` takes it together with its
  // backslash.
  while (!text.take('"')) {
    if (!takeStringItem(text)) return false;
  }
  return true;
}

bool takeOneToken(Text& text) {
  const char32_t c = text.front();
  if (isPunctuation(c)) return text.take(isPunctuation);
  if (isWordStart(c)) return takeWord(text);
  if (isDigit(c)) return takeNumeral(text);
  if (isSymbol(c)) return text.takeRun(isSymbol);
  // Succeeds without moving, which makes the token empty rather than null.
  if (c == endOfText) return true;
  if (text.take('\'')) return takeCharacterItem(text) && text.take('\'');
  return text.take('"') && takeRestOfString(text);
}

}  // namespace

Maybe<std::string_view> takeToken(Text& text) {
  text.takeRun(isWhiteSpace);
  // Marked behind the white space, so the slice holds the token alone.
  const Text start = text;
  if (!takeOneToken(text)) return std::nullopt;
  return start.upTo(text);
}

bool takePunctuation(Text& text, char punctuation) {
  checkDepth();  // Every reader takes a parenthesis or a bracket before it descends.
  text.takeRun(isWhiteSpace);
  // Comparing one character is enough because punctuation never joins its neighbours. With a
  // symbol such as "<" this would cut "<=" in two.
  if (text.take(punctuation)) return true;
  // The token that stands here instead is still read, and an invalid byte in it is reported.
  nextToken(text);
  return false;
}

}  // namespace unspool
