#include "support/sink.hpp"

#include <algorithm>
#include <charconv>

namespace unspool {

Sink& Sink::appendDigits(std::uint64_t number) {
  // A number seldom meets the end of the buffer, so it is first tried in its place.
  if (const auto [last, error] = std::to_chars(next_, end_, number); error == std::errc{}) {
    next_ = last;
    return *this;
  }
  return appendInParts(std::to_string(number));
}

Sink& Sink::appendInParts(std::string_view text) {
  while (!text.empty()) {
    if (room() == 0) makeRoom();
    const std::size_t taken = text.copy(next_, room());
    next_ += taken;
    text.remove_prefix(taken);
  }
  return *this;
}

void Sink::repeat(std::string_view text, std::size_t count) {
  std::size_t missing = text.size() * count;
  while (missing > 0) {
    const char* run = next_;
    const bool fits = text.size() < room();
    *this << text;
    missing -= text.size();
    // The copies that are already in the buffer are the source of the next ones.
    for (std::size_t size = text.size(); fits && size <= missing && size < room(); size *= 2) {
      *this << std::string_view(run, size);
      missing -= size;
    }
  }
}

void StringSink::truncate(std::size_t size) {
  next_ = buffer_.data() + size;
  end_ = buffer_.data() + buffer_.size();
}

void StringSink::makeRoom() {
  const std::size_t size = text().size();
  buffer_.resize(std::max(2 * size, buffer_.capacity()));
  truncate(size);
}

void hexBytes(Sink& out, std::string_view prefix, std::string_view bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    out << prefix << digits[value / 16] << digits[value % 16];
  }
}

}  // namespace unspool
