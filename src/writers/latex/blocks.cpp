/*
 * Wraps the caller's pieces in LaTeX environments and groups; `subfigure` serves both halves of a
 * figure. What a function opens it also closes, so one block's font or alignment does not leak
 * into the next.
 */
#include "writers/latex/blocks.hpp"

namespace unspool::Latex {
namespace {

void subfigure(Sink& out, const Captioned& half) {
  // Two halves take 0.8 of the text width, which lets them stand side by side.
  out << nl(R"(\begin{subfigure}[b]{0.4\textwidth})");
  out << nl(R"(\tiny)");
  out << half.body << nl(R"(\caption{)", half.caption, '}');
  out << nl(R"(\end{subfigure})");
}

}  // namespace

void pp_latex_2e_pair(Sink& out, const Captioned& first, const Captioned& second) {
  out << nl();
  out << nl(R"(\begin{figure}[!htp])");
  out << nl(R"(\centering)");
  out << nl(R"(\fbox{)");
  subfigure(out, first);
  subfigure(out, second);
  out << nl('}');
  out << nl(R"(\end{figure})");
}

void pp_latex_2e_block(Sink& out, const Piece& heading, const Piece& body) {
  out << nl(R"(\newpage)");
  out << nl(R"(\textbf{\Large )", heading, R"(}~\\)");
  out << nl(body);
  // The `~` gives `\\` a line to end; LaTeX reports an error where there is none.
  out << nl(R"(~\\)");
}

void pp_latex_2e_landscape(Sink& out, const Piece& /*ignored*/, const Piece& body) {
  out << nl(R"(\begin{landscape})") << body << nl(R"(\end{landscape})");
}

}  // namespace unspool::Latex
