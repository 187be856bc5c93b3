// Memory that comes straight from the operating system and goes straight back to it.
#pragma once

#include <cstddef>
#include <memory>

namespace unspool {

/// A mapping whose pages cost nothing until they are touched.
class Pages {
 public:
  /// Throws `std::bad_alloc` when the system refuses.
  explicit Pages(std::size_t size);

  char* data() const { return start_.get(); }
  std::size_t size() const { return start_.get_deleter().size; }

 private:
  struct Unmap {
    std::size_t size;
    void operator()(char* start) const;
  };

  std::unique_ptr<char, Unmap> start_;
};

}  // namespace unspool
