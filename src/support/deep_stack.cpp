#include "support/deep_stack.hpp"

#include <ucontext.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <utility>

#include "support/failure.hpp"
#include "support/limits.hpp"
#include "support/pages.hpp"

// The address sanitizer must be told of a change of stacks. Without it, these two are null.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void**, const void*, std::size_t);    // NOLINT
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void*, const void**, std::size_t*);  // NOLINT
}

namespace unspool {
namespace {

constexpr std::size_t largestStack = std::size_t{2560} << 20;   // ten million commands in one chain
constexpr std::size_t roomBelowFloor = std::size_t{256} << 10;  // for calls that have no guard

struct Stack {
  const void* bottom = nullptr;
  std::size_t size = 0;
};

/// One visit to the deep stack. Global, as `makecontext` passes no pointers.
struct {
  const std::function<void()>* work = nullptr;
  ucontext_t caller{};
  Stack callerStack;
  std::exception_ptr exception;
  bool started = false;
  bool abandoned = false;
} visit;

[[noreturn]] void jump(const ucontext_t& context, Stack stack, void** sanitizerState) {
  if (__sanitizer_start_switch_fiber != nullptr) {
    __sanitizer_start_switch_fiber(sanitizerState, stack.bottom, stack.size);
  }
  setcontext(&context);
  std::abort();
}

void land(void* sanitizerState) {
  if (__sanitizer_finish_switch_fiber != nullptr) {
    __sanitizer_finish_switch_fiber(
        sanitizerState, &visit.callerStack.bottom, &visit.callerStack.size);
  }
}

void runWork() {
  land(nullptr);
  try {
    (*visit.work)();
  } catch (...) {
    visit.exception = std::current_exception();
  }
  jump(visit.caller, visit.callerStack, nullptr);
}

/// Returns when `runWork` has ended or was abandoned.
void runWorkOn(const Pages& stack) {
  static ucontext_t deep;
  static void* sanitizerState;
  getcontext(&deep);
  deep.uc_stack.ss_sp = stack.data();
  deep.uc_stack.ss_size = stack.size();
  makecontext(&deep, runWork, 0);

  getcontext(&visit.caller);  // The way back leads here.
  if (!std::exchange(visit.started, true)) {
    jump(deep, {deep.uc_stack.ss_sp, deep.uc_stack.ss_size}, &sanitizerState);
  }
  land(sanitizerState);
}

}  // namespace

void onDeepStack(const std::function<void()>& work) {
  const Pages stack(std::clamp(memoryLimit() / 4, 2 * roomBelowFloor, largestStack));
  visit = {};
  visit.work = &work;
  detail::stackFloor = stack.data() + roomBelowFloor;
  runWorkOn(stack);
  detail::stackFloor = nullptr;
  if (visit.abandoned) fail("[error] terms are nested too deeply");
  if (visit.exception) std::rethrow_exception(visit.exception);
}

// Unwinding tens of millions of frames would take far longer than building them did, and the run
// is about to end, so their destructors are skipped.
void detail::abandonDeepStack() {
  visit.abandoned = true;
  jump(visit.caller, visit.callerStack, nullptr);
}

}  // namespace unspool
