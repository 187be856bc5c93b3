// Line ends and indentation, for all the writers.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/sink.hpp"

namespace unspool {

constexpr std::string_view crlf = "\r\n";
constexpr char lf = '\n';

/// The parts, then CR LF.
auto nl(auto... parts) { return concat(parts..., crlf); }

/// Four blanks a level.
inline auto indent(std::int64_t level) { return repeated("    ", level); }

}  // namespace unspool
