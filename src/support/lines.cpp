/*
 * Cuts the input into lines that lie in arena blocks, reading more only when `fetch` runs out of
 * bytes. Bytes pass from `free_` through `unscanned_` into `known_`, so a line grows in place.
 */
#include "support/lines.hpp"

#include <algorithm>

#include "support/arena.hpp"

namespace unspool {
namespace {

constexpr std::size_t readSize = std::size_t{64} << 10;
constexpr std::size_t largestGuess = std::size_t{1} << 30;

}  // namespace

std::optional<Text> Lines::next() {
  // Runs the previous line to its line feed, as its text may not have been looked at to the end.
  while (fetch()) {
  }
  // Empty, but placed where the new line starts, so that `fetch` can extend it.
  known_ = unscanned_.substr(0, 0);
  if (unscanned_.empty()) readMore();
  if (unscanned_.empty()) return std::nullopt;
  inLine_ = true;
  return Text(*this);
}

bool Lines::fetch() {
  if (inLine_ && unscanned_.empty()) readMore();
  if (!inLine_ || unscanned_.empty()) return false;
  const std::size_t length = std::min(unscanned_.find('\n'), unscanned_.size());
  // Without a line feed the length is all that is left, and the line stays open.
  inLine_ = length == unscanned_.size();
  known_ = {known_.data(), known_.size() + length};
  unscanned_.remove_prefix(inLine_ ? length : length + 1);
  return true;
}

void Lines::readMore() {
  if (exhausted_) return;
  if (free_.empty()) {
    // A regular file fits into the first block. From a pipe, a line may have to move.
    const std::size_t guess = std::min(file_.expectedSize() + 1, largestGuess);
    const auto block = Arena::allocate<char>(std::max({guess, readSize, 2 * known_.size()}));
    known_ = {block.data(), known_.copy(block.data(), known_.size())};
    free_ = block.subspan(known_.size());
  }
  unscanned_ = {free_.data(), file_.read(free_.first(std::min(free_.size(), readSize)))};
  free_ = free_.subspan(unscanned_.size());
  exhausted_ = unscanned_.empty();
}

}  // namespace unspool
