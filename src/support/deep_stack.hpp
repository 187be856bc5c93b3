// Depth, solved once: a stack that holds millions of frames, and a guard at its end.
// Everything above this file is plain recursion. Where a function there is `[[gnu::noinline]]`,
// that keeps its variables out of the frames of a recursion, which a long sequence pays for at
// every step.
#pragma once

#include <functional>

namespace unspool {

/// Runs the work, in the calling thread, on a stack of its own that is given back afterwards.
/// Exceptions pass through. Calls do not nest.
void onDeepStack(const std::function<void()>& work);

namespace detail {
inline const void* stackFloor = nullptr;
[[noreturn]] void abandonDeepStack();
}  // namespace detail

/// Makes `onDeepStack` fail if its stack is nearly used up; does nothing on any other stack.
/// `match` and the readers call this, so every recursion over terms or text is guarded.
inline void checkDepth() {
  if (std::less<const void*>{}(__builtin_dwarf_cfa(), detail::stackFloor)) {
    detail::abandonDeepStack();
  }
}

}  // namespace unspool
