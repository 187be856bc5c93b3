// Text that is fetched and decoded only as far as somebody looks at it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <utility>

#include "support/locale.hpp"

namespace unspool {

/// Stand in for a character, and belong to no class of characters.
constexpr char32_t endOfText = 0xFFFFFFFF;
constexpr char32_t invalidByte = 0xFFFFFFFE;

/// The bytes of one text. This class has them all from the start; a subclass may fetch them.
class Source {
 public:
  explicit Source(std::string_view bytes = {}) : known_(bytes) {}
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  virtual ~Source() = default;

  /// The character that starts at this byte.
  Character at(std::size_t offset) {
    if (offset < known_.size()) [[likely]] {
      const auto byte = static_cast<unsigned char>(known_[offset]);
      if (byte < 0x80) [[likely]]
        return {byte, 1};
    }
    return fetchAndDecode(offset);
  }

  /// Bytes that have been looked at. They stay where they are, whatever is fetched later.
  std::string_view slice(std::size_t from, std::size_t to) const {
    return {known_.data() + from, to - from};
  }

 protected:
  /// Tries to make `known_` longer. False if it is the whole text.
  virtual bool fetch() { return false; }

  /// What bytes that cannot be decoded are read as.
  virtual Character undecodable() const { return {invalidByte, 1}; }

  std::string_view known_;

 private:
  [[gnu::cold]] Character fetchAndDecode(std::size_t offset);
};

/// The text from some position of a source on. A `take` moves on only if it gives true.
class Text {
 public:
  Text(Source& source) : source_(&source) {}

  char32_t front() const { return source_->at(offset_).code; }

  /// The bytes from here to a later position.
  std::string_view upTo(Text later) const { return source_->slice(offset_, later.offset_); }

  /// One character that passes the test.
  bool take(const std::predicate<char32_t> auto& test) {
    const Character character = source_->at(offset_);
    if (character.size == 0 || !test(character.code)) return false;
    offset_ += character.size;
    return true;
  }

  /// The longest run of characters that pass the test, if there is at least one.
  bool takeRun(const std::predicate<char32_t> auto& test) {
    Text rest = *this;
    while (rest.take(test)) {
    }
    return std::exchange(offset_, rest.offset_) != rest.offset_;
  }

  /// This ASCII character.
  bool take(char expected) {
    return take([=](char32_t c) { return c == static_cast<char32_t>(expected); });
  }

  /// All of this ASCII text. Looks no further than the first difference.
  bool take(std::string_view expected) {
    return attempt([&] { return std::ranges::all_of(expected, [&](char c) { return take(c); }); });
  }

  /// Several takes as one: goes back to where it was if they give false.
  bool attempt(std::predicate auto takes) {
    const std::size_t start = offset_;
    if (takes()) return true;
    offset_ = start;
    return false;
  }

 private:
  Source* source_;
  std::size_t offset_ = 0;
};

}  // namespace unspool
