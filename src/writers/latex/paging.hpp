// A figure cannot break across pages. This is the one place that decides which pairs are too tall
// to be one, and how those are set instead.
#pragma once

#include "support/sink.hpp"
#include "writers/latex/blocks.hpp"

namespace unspool::Latex {

/// If a figure of these halves may not fit a page, writes `opening` and then each half under its
/// caption, as text that flows over pages. Otherwise writes nothing, and gives false.
bool flowIfTall(Sink& out, const Piece& opening, const Captioned& first, const Captioned& second);

}  // namespace unspool::Latex
