/*
 * Writes the same texts, repetitions and numbers through buffers of 1 to 69 bytes and expects the
 * whole output each time, so that the cuts fall in many different places. TinySink moves a full
 * buffer to flushed_ and starts again at its front.
 */
#include "helpers.hpp"

namespace unspool {
namespace {

/// A sink whose buffer ends every few bytes.
class TinySink final : public Sink {
 public:
  explicit TinySink(std::size_t size) : buffer_(size, '\0') { rewind(); }

  std::string text() const { return flushed_ + std::string(buffer_.data(), used()); }

 private:
  std::size_t used() const { return static_cast<std::size_t>(next_ - buffer_.data()); }

  void rewind() {
    next_ = buffer_.data();
    end_ = next_ + buffer_.size();
  }

  void makeRoom() override {
    // text reads the buffer up to next_, so it has to come before rewind, which resets next_.
    flushed_ = text();
    rewind();
  }

  std::string buffer_;
  std::string flushed_;
};

TEST(Sink, NothingIsLostWhereverTheBufferEnds) {
  std::string expected;
  for (int count = 0; count < 40; ++count) {
    for (int i = 0; i < count; ++i) expected += "abc";
    expected += std::to_string(count) + "-9223372036854775808|";
  }
  for (std::size_t size = 1; size < 70; ++size) {
    TinySink sink(size);
    for (std::int64_t count = 0; count < 40; ++count) {
      sink << repeated("abc", count) << count << INT64_MIN << '|';
    }
    EXPECT_EQ(sink.text(), expected) << "a buffer of " << size;
  }
}

}  // namespace
}  // namespace unspool
