// What printers append to. A printer does not know whether it fills a file or a string.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace unspool {

/// A buffer that takes text; a subclass says what happens when it is full.
class Sink {
 public:
  Sink() = default;
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  virtual ~Sink() = default;

  Sink& operator<<(std::string_view text) {
    if (text.size() >= room()) return appendInParts(text);
    next_ += text.copy(next_, text.size());
    return *this;
  }

  Sink& operator<<(char byte) { return *this << std::string_view(&byte, 1); }

  /// In decimal.
  Sink& operator<<(std::uint64_t number) {
    return number < 10 ? *this << static_cast<char>('0' + number) : appendDigits(number);
  }
  Sink& operator<<(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    return number >= 0 ? *this << bits : *this << '-' << 0 - bits;
  }

  /// Lets a piece print itself here.
  Sink& operator<<(const std::invocable<Sink&> auto& piece) {
    piece(*this);
    return *this;
  }

  /// Appends `count` copies of the text, at the speed of one long copy.
  void repeat(std::string_view text, std::size_t count);

 protected:
  /// Leaves `next_` before `end_`.
  virtual void makeRoom() = 0;

  char* next_ = nullptr;
  char* end_ = nullptr;

 private:
  std::size_t room() const { return static_cast<std::size_t>(end_ - next_); }
  Sink& appendInParts(std::string_view text);
  Sink& appendDigits(std::uint64_t number);
};

/// A sink that keeps its text.
class StringSink final : public Sink {
 public:
  StringSink() { truncate(0); }

  /// Valid until the next append.
  std::string_view text() const { return {buffer_.data(), next_}; }

  /// Keeps the first `size` bytes of the text.
  void truncate(std::size_t size);

 private:
  void makeRoom() override;

  std::string buffer_;
};

/// Two hexadecimal digits for each byte, each pair behind the prefix.
void hexBytes(Sink& out, std::string_view prefix, std::string_view bytes);

// A piece is text that has not been built yet: a function that appends it to a sink.

/// The parts, one after the other.
auto concat(auto... parts) {
  return [=](Sink& out) { (out << ... << parts); };
}

/// What `printer(sink, arguments...)` appends.
auto printed(auto printer, auto... arguments) {
  return [=](Sink& out) { printer(out, arguments...); };
}

/// `count` copies of the text.
inline auto repeated(std::string_view text, std::int64_t count) {
  return [=](Sink& out) {
    if (count > 0) out.repeat(text, static_cast<std::size_t>(count));
  };
}

/// What `show` makes of each item, with the separator between them.
template <class T, class Show = std::identity>
auto joined(std::span<const T> items, std::string_view separator, Show show = {}) {
  return [=](Sink& out) {
    for (const T& item : items) {
      if (&item != items.data()) out << separator;
      out << show(item);
    }
  };
}

/// The part, in parentheses if they are wanted.
auto parenthesisedIf(bool wanted, auto part) {
  return [=](Sink& out) {
    if (wanted) out << '(';
    out << part;
    if (wanted) out << ')';
  };
}

/// The text, then blanks up to the width.
inline auto padded(std::string_view text, std::size_t width) {
  return concat(text, repeated(" ", static_cast<std::int64_t>(width) - std::ssize(text)));
}

/// Anything that a sink takes, behind one type.
class Piece {
 public:
  template <class Part>
  Piece(Part part) : print_(concat(part)) {}

  void operator()(Sink& out) const { print_(out); }

 private:
  std::function<void(Sink&)> print_;
};

/// The text of the parts, for the few places that need it whole.
std::string toString(const auto&... parts) {
  StringSink sink;
  (sink << ... << parts);
  return std::string(sink.text());
}

}  // namespace unspool
