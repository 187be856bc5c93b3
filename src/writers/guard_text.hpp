// The speed-up that lets the writers keep pace with the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// Every line of a normal form repeats its guard, and guards are most of the output. One guard
/// differs from the last by a few conjuncts at its right end, so this keeps the current guard's
/// text, cuts and extends it as the walk goes up and down, and copies it into each line.
class GuardText {
 public:
  using Printer = std::function<void(Sink&, ExpBool)>;

  /// `whole` is the plain printer. Where `left` is a conjunction too, it must print
  /// `B_And{left, right}` as `opening`, then `whole(left)`, then `closing(right)`.
  GuardText(Printer whole, std::string_view opening, Printer closing);

  /// The piece that `whole` would print for the guard, which may be any condition.
  auto operator()(ExpBool guard) {
    return [this, guard](Sink& out) { print(out, guard); };
  }

 private:
  struct Level {
    ExpBool guard;
    std::size_t textSize;
  };

  void print(Sink& out, ExpBool guard);
  void moveTo(ExpBool guard);
  void keepLevels(std::size_t count);

  Printer whole_;
  std::string_view opening_;
  Printer closing_;

  std::vector<Level> levels_;  ///< The current guard last, each the left operand of the next.
  std::unordered_map<std::uintptr_t, std::size_t> levelOf_;  ///< By a guard's identity.
  StringSink text_;                                          ///< Without the openings.
};

}  // namespace unspool
