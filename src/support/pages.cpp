#include "support/pages.hpp"

#include <sys/mman.h>

#include <new>

namespace unspool {
namespace {

char* map(std::size_t size) {
  void* start = mmap(
      nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (start == MAP_FAILED) throw std::bad_alloc();
  // Only a hint: with small pages, a large run spends most of its time in page faults.
  madvise(start, size, MADV_HUGEPAGE);
  return static_cast<char*>(start);
}

}  // namespace

Pages::Pages(std::size_t size) : start_(map(size), Unmap{size}) {}

void Pages::Unmap::operator()(char* start) const { munmap(start, size); }

}  // namespace unspool
