// The fixed pieces of a report: preamble, title page and the document around them.
#pragma once

#include <span>

#include "support/sink.hpp"

namespace unspool::Latex {

enum class TitleForm { standard = 0, credits = 1 };

/// A whole document with the parts as its body.
void pp_latex_2e_document(Sink& out, std::span<const Piece> parts);

/// The preamble.
void pp_latex_2e_packages(Sink& out);

/// Only the standard form shows the subtitle.
void pp_latex_2e_title(Sink& out, TitleForm form, const Piece& subtitle);

}  // namespace unspool::Latex
