// The second stage: every loop becomes as many nested conditionals as the bound.
#pragma once

#include "frontend/model.hpp"

namespace unspool {

/// The command, which must hold no `Call`, without `While`. The innermost copy of a loop's body is
/// followed by an assertion of false. Only a loop uses the bound, and fails if it is negative.
Command step1(const DeferredInt& bound, Command command);

}  // namespace unspool
