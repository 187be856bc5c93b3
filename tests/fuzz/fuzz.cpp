// For libFuzzer: any bytes, as a DSL file, end in both outputs or in one failure.
// Works in the current folder.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "frontend/driver.hpp"
#include "support/failure.hpp"

namespace {

/// Nested loops are not faults, but at a bound of 2 their outputs are too large to fuzz quickly.
std::string_view boundFor(std::string_view dsl) {
  constexpr std::array<std::string_view, 5> bounds{"2", "1", "0", "-1", "x"};
  const bool hasManyLoops = std::ranges::count(dsl, 'W') > 5;
  return bounds.at(std::max<std::size_t>(dsl.size() % bounds.size(), hasManyLoops ? 1 : 0));
}

/// The parenthesised group that starts at or after the position, or an empty text.
std::string_view groupAt(std::string_view text, std::size_t position) {
  text.remove_prefix(std::min(text.find('(', position), text.size()));
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return text.substr(0, i + 1);
  }
  return text.substr(0, 0);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Most changes of bytes get no further than the reader, so half the time one term replaces another.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  if (size == 0 || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view old = groupAt(text, random() % size);
  std::string mutated(text);
  mutated.replace(static_cast<std::size_t>(old.data() - text.data()),
                  old.size(),
                  groupAt(text, random() % size));
  return mutated.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view dsl(reinterpret_cast<const char*>(data), size);
  std::setlocale(LC_CTYPE, size % 7 == 0 ? "C" : "C.UTF-8");
  for (const char* path : {"fuzz.dsl", "fuzz.dsl.smt", "fuzz.dsl.tex"}) unlink(path);
  std::ofstream("fuzz.dsl", std::ios::binary) << dsl;
  try {
    unspool::handleArgs(std::array<std::string_view, 4>{"-b", boundFor(dsl), "-f", "fuzz.dsl"});
  } catch (const unspool::Failure& failure) {
    if (failure.message.starts_with("internal error")) std::abort();
  }

  // Whatever the names are, a script is printable ASCII.
  std::ifstream script("fuzz.dsl.smt", std::ios::binary);
  for (char c = 0; script.get(c);) {
    if ((c < ' ' || c > '~') && c != '\r' && c != '\n') std::abort();
  }
  return 0;
}
