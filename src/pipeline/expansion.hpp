// The stages can make a short file astronomically large. These checks tell before they try.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/model.hpp"
#include "pipeline/inlining.hpp"

namespace unspool {

/// In terms: commands, conditions and expressions.
constexpr std::int64_t expansionLimit = 200'000'000;

/// Fails if the procedures, inlined and unwound, would together exceed the limit. Takes time linear
/// in their text, and leaves every other fault for its own stage to report.
void checkExpansion(std::span<const Procedure> procedures, const ProcedureTable& table,
                    const DeferredInt& bound, std::int64_t limit = expansionLimit);

/// Fails if the merge assignments that `dSAF` would add to the command exceed the limit.
void checkMerges(Command unwound, std::int64_t limit = expansionLimit);

}  // namespace unspool
