// A hash map from short texts that keeps its entries in the order of their insertion.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace unspool {

/// Two flat arrays, so it is quick to search and quick to copy. The names' bytes must outlive it.
/// References to values last until the next insertion.
template <class Value>
class NameMap {
 public:
  using Entry = std::pair<std::string_view, Value>;

  /// The values may be changed, the names must not.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// The name's value, or null.
  const Value* find(std::string_view name) const {
    if (slots_.empty() || name.size() > longest_) return nullptr;
    const Slot slot = slots_[probe(name, hashOf(name))];
    return slot.isFree() ? nullptr : &entries_[slot.entry].second;
  }

  Value valueOr(std::string_view name, Value otherwise) const {
    const Value* value = find(name);
    return value != nullptr ? *value : otherwise;
  }

  /// The name's value. A name without an entry gets one at the end, with `Value{}`.
  Value& operator[](std::string_view name) {
    if (entries_.size() >= slots_.size() / 2) grow();
    const std::uint32_t hash = hashOf(name);
    Slot& slot = slots_[probe(name, hash)];
    if (slot.isFree()) {
      entries_.emplace_back(name, Value{});
      longest_ = std::max(longest_, name.size());
      slot = {hash, static_cast<std::uint32_t>(entries_.size() - 1)};
    }
    return entries_[slot.entry].second;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t entry = UINT32_MAX;

    bool isFree() const { return entry == UINT32_MAX; }
  };

  // Names are a few bytes long: in these two, a loop beats a call into the library.
  static std::uint32_t hashOf(std::string_view name) {
    std::uint64_t hash = 1;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x9E3779B97F4A7C15U;
    return static_cast<std::uint32_t>(hash >> 32);
  }

  static bool isSame(std::string_view a, std::string_view b) {
    return std::ranges::mismatch(a, b).in1 == a.end() && a.size() == b.size();
  }

  /// The name's slot, or the free one where it belongs.
  std::size_t probe(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot slot = slots_[at];
      if (slot.isFree() || (slot.hash == hash && isSame(entries_[slot.entry].first, name)))
        return at;
    }
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 8 : 2 * slots_.size());
    old.swap(slots_);
    for (const Slot slot : old) {
      if (!slot.isFree()) slots_[probe(entries_[slot.entry].first, slot.hash)] = slot;
    }
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  ///< Open addressing: a power of two long, at most half full.
  std::size_t longest_ = 0;  ///< No longer name need be hashed.
};

}  // namespace unspool
