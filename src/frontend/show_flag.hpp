// The text form of options, for diagnostics.
#pragma once

#include <span>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// As in `Bound (-3)`. From precedence 11 on, a flag that has a field stands in parentheses.
void showFlag(Sink& out, const Flag& flag, int precedence = 0);

/// As in `[Version,Bound 1]`.
void showFlags(Sink& out, std::span<const Flag> flags);

}  // namespace unspool
