// How a run fails: with one message, thrown where the fault is found and reported by `main`.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace unspool {

/// What `fail` throws.
struct Failure : std::exception {
  explicit Failure(std::string text) : message(std::move(text)) {}
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;  ///< In the locale's encoding. A name may put a NUL into it.
};

/// Ends the run with the concatenation of the parts as its message.
template <class... Parts>
[[noreturn, gnu::cold, gnu::noinline]] void fail(const Parts&... parts) {
  std::string message;
  ((message += parts), ...);
  throw Failure(std::move(message));
}

}  // namespace unspool
