// Immutable tagged unions that are one word to copy and to share, and case analysis on them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "support/arena.hpp"
#include "support/deep_stack.hpp"

namespace unspool {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// A handle on one of the alternatives, valid as long as the arena that it was built in.
template <class... Alternatives>
class Term {
 public:
  /// Implicit, so that `Comp{a, b}` is a `Command`. An alternative without fields has one instance.
  template <OneOf<Alternatives...> A>
  Term(const A& fields)
      : bits_(reinterpret_cast<std::uintptr_t>(store(fields)) << tagBits | tagOf<A>()) {}

  /// The position of the alternative in the type's list.
  std::size_t tag() const { return bits_ % (1U << tagBits); }

  /// The same for two handles exactly when they share one node.
  std::uintptr_t identity() const { return bits_; }

  template <OneOf<Alternatives...>... Choices>
  bool is() const {
    return ((tag() == tagOf<Choices>()) || ...);
  }

  /// The fields. The term must be an `A`.
  template <OneOf<Alternatives...> A>
  const A& as() const {
    return *reinterpret_cast<const A*>(bits_ >> tagBits);  // NOLINT(performance-no-int-to-ptr)
  }

  /// A term with these fields: this very one if it has them, so that what is unchanged is shared.
  template <OneOf<Alternatives...> A>
  [[gnu::noinline]] Term with(A fields) const {
    static_assert(std::has_unique_object_representations_v<A>);
    return is<A>() && std::memcmp(&as<A>(), &fields, sizeof(A)) == 0 ? *this : Term(fields);
  }

 private:
  static constexpr unsigned tagBits = 4;
  static_assert(sizeof...(Alternatives) <= 1U << tagBits);
  static_assert(sizeof(std::uintptr_t) == 8, "the tag takes bits that addresses leave unused");

  template <class A>
  static consteval std::size_t tagOf() {
    std::size_t tag = 0;
    static_cast<void>(((!std::same_as<A, Alternatives> && ++tag != 0) && ...));
    return tag;
  }

  template <class A>
  static const A* store(const A& fields) {
    if constexpr (std::is_empty_v<A>) {
      static constexpr A instance{};
      return &instance;
    } else {
      return Arena::store(fields);
    }
  }

  std::uintptr_t bits_;
};

/// Several lambdas as one overloaded function.
template <class... Functions>
struct Overloaded : Functions... {
  using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

namespace detail {

template <class Result, class First, class... Others>
[[gnu::always_inline]] inline Result dispatch(auto term, const auto& cases) {
  if constexpr (sizeof...(Others) > 0) {
    if (!term.template is<First>()) return dispatch<Result, Others...>(term, cases);
  }
  return cases(term.template as<First>());
}

}  // namespace detail

/// Calls the case that takes the term's alternative; an alternative without a case does not
/// compile. The result has the type that the case of the first alternative gives.
template <class First, class... Others, class... Cases>
[[gnu::always_inline]] inline auto match(Term<First, Others...> term, Cases... cases) {
  checkDepth();
  using Result = std::invoke_result_t<const Overloaded<Cases...>&, const First&>;
  return detail::dispatch<Result, First, Others...>(term, Overloaded{cases...});
}

}  // namespace unspool
