// One DSL file, from its path to the results of its procedures.
#pragma once

#include <memory>
#include <string_view>

#include "frontend/model.hpp"

namespace unspool {

/// Opens the file now, and reads it only as its results are asked for.
/// The file stays open, and cannot be an output, as long as the result lives.
std::unique_ptr<DslFileResult> parseDsl(std::string_view path, const DeferredInt& bound);

}  // namespace unspool
