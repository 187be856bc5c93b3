/*
 * Reads a command by matching its keyword once and then taking that production's fields; as the
 * keywords differ, their order is free.
 */
#include "frontend/reader/commands.hpp"

namespace unspool {

Maybe<Command> takeCommand(Text& text) {
  return takeOneOf<Command,
                   readsSkip,
                   readsAssert,
                   readsAssign,
                   readsComp,
                   readsIf,
                   readsWhile,
                   readsCall>(text);
}

}  // namespace unspool
