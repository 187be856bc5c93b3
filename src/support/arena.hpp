// Where terms, and the text that they were read from, live.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "support/pages.hpp"

namespace unspool {

/// Owns all that is stored while it is the innermost arena alive, and frees it at one stroke.
/// So terms need no reference counts, and freeing the deepest of them needs no recursion.
class Arena {
 public:
  Arena() : outer_(innermost) { innermost = this; }
  ~Arena() { innermost = outer_; }
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  /// Uninitialised room for `count` values in the innermost arena.
  template <class T>
  static std::span<T> allocate(std::size_t count) {
    static_assert(std::is_trivially_destructible_v<T> && alignof(T) <= alignment);
    return {static_cast<T*>(innermost->take(count * sizeof(T))), count};
  }

  /// A copy of the value in the innermost arena.
  template <class T>
  static const T* store(const T& value) {
    return std::construct_at(allocate<T>(1).data(), value);
  }

  /// A copy of the values in the innermost arena.
  template <class T>
  static std::span<const T> storeAll(const std::vector<T>& values) {
    const std::span<T> room = allocate<T>(values.size());
    std::uninitialized_copy(values.begin(), values.end(), room.begin());
    return room;
  }

 private:
  static constexpr std::size_t alignment = 8;

  void* take(std::size_t size) {
    size = (size + alignment - 1) / alignment * alignment;
    if (size > free_.size()) grow(size);
    void* room = free_.data();
    free_ = free_.subspan(size);
    return room;
  }

  void grow(std::size_t atLeast);

  static inline Arena* innermost = nullptr;

  Arena* outer_;
  std::vector<Pages> chunks_;
  std::span<char> free_;
};

}  // namespace unspool
