/*
 * Gives an arena its next chunk, doubling from 256 KiB to at most 32 MiB unless a single request
 * needs more; what was left of the previous chunk stays unused.
 */
#include "support/arena.hpp"

#include <algorithm>

namespace unspool {

void Arena::grow(std::size_t atLeast) {
  constexpr std::size_t firstChunk = std::size_t{256} << 10;
  constexpr std::size_t mostDoublings = 7;
  const std::size_t usual = firstChunk << std::min(chunks_.size(), mostDoublings);
  const Pages& chunk = chunks_.emplace_back(std::max(usual, atLeast));
  free_ = {chunk.data(), chunk.size()};
}

}  // namespace unspool
