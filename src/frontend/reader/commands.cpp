#include "frontend/reader/commands.hpp"

namespace unspool {

Reading<Command> readsCommand(Text text) {
  return readsOneOf<Command>(
      text, readsSkip, readsAssert, readsAssign, readsComp, readsIf, readsWhile, readsCall);
}

}  // namespace unspool
