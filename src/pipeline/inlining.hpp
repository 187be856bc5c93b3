// The first stage: every call gives way to the body of the procedure that it names.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "frontend/model.hpp"

namespace unspool {

/// The procedures of one DSL file, by name.
struct ProcedureTable {
  explicit ProcedureTable(std::span<const Procedure> procedures);

  std::unordered_map<Name, std::vector<Command>> bodies;

  /// A body is inlined once and shared by all its calls. It is empty here while that is under way.
  std::unordered_map<Name, std::optional<Command>> inlined;
};

/// The bodies of all the procedures of that name, in file order.
std::span<const Command> findProc(Name name, const ProcedureTable& procedures);

/// The command without `Call`. Fails at the first call, in text order, of a procedure that is
/// missing, declared twice or already being called. The table can be used again after any failure
/// but that of the deep stack, which abandons the work where it stands.
Command step0(ProcedureTable& procedures, Command command);

}  // namespace unspool
