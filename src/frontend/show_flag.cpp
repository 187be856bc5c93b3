/*
 * Renders flags as text, with paths quoted and escaped. `showFlags` prints its flags at precedence
 * 0 through `showFlag`, which chooses a form by the flag's alternative. A path goes through
 * `showString`, which decodes it and hands on each character with its successor, as an escape may
 * depend on what follows it.
 */
#include "frontend/show_flag.hpp"

#include "support/locale.hpp"
#include "support/unicode.hpp"

namespace unspool {
namespace {

/// The empty escape keeps the next character from being read as part of this one's escape.
void showCharacter(Sink& out, char32_t c, char32_t next) {
  if (c == '"' || c == '\\') {
    out << '\\' << static_cast<char>(c);
  } else if (isPrintableAscii(c)) {
    out << static_cast<char>(c);
  } else if (c == 127) {
    out << "\\DEL";
  } else if (c > 127) {
    // A decimal escape has no fixed length, so a digit behind it would join the number: character
    // 200 before '5' gives `\200\&5`.
    out << '\\' << std::int64_t{c} << (isDigit(next) ? "\\&" : "");
  } else if (c >= '\a' && c <= '\r') {
    out << '\\' << "abtnvfr"[c - '\a'];
  } else {
    const std::string_view name = asciiControlNames()[c];
    // `\SO` before an H would read as `\SOH`, the name of another character.
    out << '\\' << name << (name == "SO" && next == 'H' ? "\\&" : "");
  }
}

void showString(Sink& out, std::string_view bytes) {
  const std::u32string text = decodeForDisplay(bytes);
  out << '"';
  // At the last character, `text[i + 1]` is the string's terminating zero, which is neither a
  // digit nor H.
  for (std::size_t i = 0; i < text.size(); ++i) showCharacter(out, text[i], text[i + 1]);
  out << '"';
}

}  // namespace

void showFlag(Sink& out, const Flag& flag, int precedence) {
  const bool isOperand = precedence >= 11;
  std::visit(Overloaded{
                 [&](const Version&) { out << "Version"; },
                 [&](const Dsl& f) {
                   out << parenthesisedIf(isOperand, concat("Dsl ", printed(showString, f.path)));
                 },
                 [&](const Bound& f) {
                   const std::int64_t n = f.bound.value();
                   out << parenthesisedIf(isOperand, concat("Bound ", parenthesisedIf(n < 0, n)));
                 },
             },
             flag);
}

void showFlags(Sink& out, std::span<const Flag> flags) {
  const auto show = [](const Flag& flag) { return printed(showFlag, flag, 0); };
  out << '[' << joined(flags, ",", show) << ']';
}

}  // namespace unspool
