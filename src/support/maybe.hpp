// An optional value that, for a term, is still one word.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>

#include "support/term.hpp"

namespace unspool {
namespace detail {

template <class T>
class MaybeTerm {
 public:
  using value_type = T;

  MaybeTerm(std::nullopt_t) {}
  MaybeTerm(const std::convertible_to<T> auto& term) : bits_(T(term).identity()) {}

  explicit operator bool() const { return bits_ != 0; }
  T operator*() const { return std::bit_cast<T>(bits_); }

 private:
  std::uintptr_t bits_ = 0;
};

template <class T>
struct MaybeOf {
  using Type = std::optional<T>;
};

template <class... Alternatives>
struct MaybeOf<Term<Alternatives...>> {
  using Type = MaybeTerm<Term<Alternatives...>>;
};

}  // namespace detail

/// Used like `std::optional`, which compilers pass through the stack: with that, each level of a
/// deep term costs the reader several times the memory.
template <class T>
using Maybe = typename detail::MaybeOf<T>::Type;

}  // namespace unspool
