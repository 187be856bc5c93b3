// The building blocks of a report. They insert what they are given verbatim.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/sink.hpp"
#include "writers/layout.hpp"

namespace unspool::Latex {

/// One half of a figure.
struct Captioned {
  Piece caption;
  Piece body;
};

/// A line in the named font size; no name is the normal size.
auto nl_block(std::string_view size, auto... text) {
  return nl(R"({\)", size.empty() ? "normalsize" : size, ' ', text..., R"(}~\\)");
}

/// The indentation of a listing.
inline auto latex_pp_tab(std::int64_t count) { return repeated(R"({\phantom{XXXX}})", count); }

/// A framed figure of two halves, side by side.
void pp_latex_2e_pair(Sink& out, const Captioned& first, const Captioned& second);

/// A new page under a bold heading.
void pp_latex_2e_block(Sink& out, const Piece& heading, const Piece& body);

/// The body on pages that are turned sideways.
void pp_latex_2e_landscape(Sink& out, const Piece& ignored, const Piece& body);

}  // namespace unspool::Latex
