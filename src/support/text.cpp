/*
 * The slow path of `Source::at`: fetches until one character is complete or nothing more comes.
 */
#include "support/text.hpp"

namespace unspool {

Character Source::fetchAndDecode(std::size_t offset) {
  while ((offset == known_.size() || isTruncated(known_.substr(offset))) && fetch()) {
  }
  // Size 0 makes `Text::take` fail at the end, whatever its test.
  if (offset == known_.size()) return {endOfText, 0};
  const std::optional<Character> character = decodeFront(known_.substr(offset));
  return character ? *character : undecodable();
}

}  // namespace unspool
