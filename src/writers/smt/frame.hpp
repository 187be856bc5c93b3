// The fixed pieces of a script.
#pragma once

#include "support/sink.hpp"
#include "writers/layout.hpp"

namespace unspool::Smt {

/// The same as `nl`.
auto nl2(auto... parts) { return nl(parts...); }

/// The parts as one comment line.
auto smt_lib_v2_comment(auto... parts) { return nl("; * ", parts...); }

void pp_smt_lib_v2_headers(Sink& out);
void pp_smt_lib_v2_options(Sink& out);
void pp_smt_lib_v2_footers(Sink& out);

}  // namespace unspool::Smt
