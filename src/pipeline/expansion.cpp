#include "pipeline/expansion.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/failure.hpp"
#include "support/name_map.hpp"

namespace unspool {
namespace {

/// A number of terms. Floating point, so that it cannot overflow.
using Size = double;

/// The size of a call that inlining will reject. The run ends there, so no sum that holds it can be
/// too large: it is not a number, and exceeds nothing.
constexpr Size faulty = std::numeric_limits<Size>::quiet_NaN();

void checkSize(Size size, std::int64_t limit) {
  if (size > static_cast<Size>(limit)) {
    fail("[error] the program would expand to more than ", std::to_string(limit), " terms");
  }
}

Size sizeOf(ExpInt expression) {
  return match(
      expression,
      [](const OneOf<Number, Variable> auto&) -> Size { return 1; },
      [](const Array& e) { return 1 + sizeOf(e.index); },
      [](const Function& e) {
        Size size = 1;
        for (const ExpInt arg : e.args) size += sizeOf(arg);
        return size;
      },
      [](const Neg& e) { return 1 + sizeOf(e.operand); },
      [](const Arithmetic auto& e) { return 1 + sizeOf(e.left) + sizeOf(e.right); });
}

Size sizeOf(ExpBool condition) {
  return match(
      condition,
      [](const OneOf<B_Top, B_Bottom> auto&) -> Size { return 1; },
      [](const B_Not& e) { return 1 + sizeOf(e.operand); },
      [](const Connective auto& e) { return 1 + sizeOf(e.left) + sizeOf(e.right); },
      [](const Comparison auto& e) { return 1 + sizeOf(e.left) + sizeOf(e.right); });
}

struct Expansion {
  const ProcedureTable& table;
  Size copies;  ///< Of each loop's body.
  std::unordered_map<Name, Size> callSizes;

  Size of(Command command) {
    return match(
        command,
        [&](const Skip&) -> Size { return 1; },
        [&](const Assert& c) { return 1 + sizeOf(c.condition); },
        [&](const Assign& c) { return 1 + sizeOf(c.expr); },
        [&](const Comp& c) { return 1 + of(c.first) + of(c.second); },
        [&](const If& c) { return 1 + sizeOf(c.condition) + of(c.thenBranch) + of(c.elseBranch); },
        [&](const While& c) { return copies * (3 + sizeOf(c.condition) + of(c.body)) + 2; },
        [&](const Call& c) { return ofCall(c.name); });
  }

  [[gnu::noinline]] Size ofCall(Name name) {
    const auto [entry, isFirstCall] = callSizes.try_emplace(name, faulty);
    Size& size = entry->second;
    const std::span<const Command> bodies = findProc(name, table);
    if (isFirstCall && bodies.size() == 1) size = of(bodies.front());
    return size;
  }
};

/// Follows which names have been assigned on the way to each conditional, and builds nothing.
class Merges {
 public:
  explicit Merges(std::int64_t limit) : limit_(limit) {}

  void count(Command command) {
    match(
        command,
        [&](const Assign& c) { assign(c.name); },
        [&](const Comp& c) {
          count(c.first);
          count(c.second);
        },
        [&](const If& c) { countIf(c); },
        [&](const OneOf<Skip, Assert, While, Call> auto&) {});
  }

 private:
  void assign(Name name) {
    if (!std::exchange(isAssigned_[name], true)) assigned_.push_back(name);
  }

  void countIf(const If& c) {
    const std::size_t before = assigned_.size();
    count(c.thenBranch);
    const std::vector<Name> thenOnly(assigned_.data() + before,
                                     assigned_.data() + assigned_.size());
    for (const Name name : thenOnly) isAssigned_[name] = false;
    assigned_.resize(before);
    count(c.elseBranch);
    for (const Name name : thenOnly) assign(name);

    constexpr Size termsPerName = 6;  // a `Comp`, an `Assign` and a `Variable` in each branch
    size_ += termsPerName * static_cast<Size>(assigned_.size());
    checkSize(size_, limit_);
  }

  std::int64_t limit_;
  Size size_ = 0;
  NameMap<bool> isAssigned_;
  std::vector<Name> assigned_;
};

}  // namespace

void checkExpansion(std::span<const Procedure> procedures, const ProcedureTable& table,
                    const DeferredInt& bound, std::int64_t limit) {
  // Whatever the bound, the inlined program holds each loop's body once.
  const std::int64_t copies = std::max<std::int64_t>(bound.peek().value_or(1), 1);
  Expansion expansion{table, static_cast<Size>(copies), {}};
  Size total = 0;
  for (const Procedure& procedure : procedures) {
    total += expansion.ofCall(procedure.name);
    checkSize(total, limit);
  }
}

void checkMerges(Command unwound, std::int64_t limit) { Merges(limit).count(unwound); }

}  // namespace unspool
