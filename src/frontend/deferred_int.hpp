// Integers that stay text until somebody needs their value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace unspool {

/// The message for a line or a numeral that cannot be read.
inline constexpr std::string_view noParse = "Prelude.read: no parse";

/// The value, modulo 2^64, of a decimal, "0x" or "0o" numeral that may have a minus sign and stand
/// in parentheses and white space. Fails on any other text.
std::int64_t readIntText(std::string_view text);

/// A number that is never used never fails. The text must outlive it.
class DeferredInt {
 public:
  explicit DeferredInt(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }

  /// Converts the text the first time, and fails if it is no integer.
  std::int64_t value() const {
    if (!value_) value_ = readIntText(text_);
    return *value_;
  }

  /// The value if there is one. This does not count as a use.
  std::optional<std::int64_t> peek() const;

  bool operator==(const DeferredInt& other) const { return value() == other.value(); }

 private:
  std::string_view text_;
  mutable std::optional<std::int64_t> value_;
};

}  // namespace unspool
