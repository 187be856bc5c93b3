// The third stage: every assignment defines a version of its own, and every read names one.
#pragma once

#include "frontend/model.hpp"
#include "support/name_map.hpp"

namespace unspool {

/// The current version of every assigned name, in the order of their first assignments.
using Memory = NameMap<DsaVersion>;
using MemoryEntry = Memory::Entry;

struct DsafResult {
  Memory memory;  ///< After the command.
  Command command;
};

/// Fails if the name has no entry.
DsaVersion memLookup(Name name, const Memory& memory);

/// Records one more assignment to the name.
void memBump(Memory& memory, Name name);

/// Gives every variable that has an entry its version. An array keeps its own.
ExpInt renameExpInt(ExpInt expression, const Memory& memory);
ExpBool renameExpBool(ExpBool condition, const Memory& memory);

/// The command, which must hold neither `While` nor `Call`, in dynamic single assignment form.
/// Both branches of a conditional end by giving every assigned name one common new version.
DsafResult dSAF(Memory memory, Command command);

}  // namespace unspool
