#include "writers/latex/report.hpp"

#include <array>

#include "writers/latex/blocks.hpp"
#include "writers/latex/escape.hpp"
#include "writers/latex/frame.hpp"
#include "writers/latex/listings.hpp"
#include "writers/latex/paging.hpp"
#include "writers/layout.hpp"
#include "writers/smt/script.hpp"
#include "writers/text_form.hpp"

namespace unspool {

using namespace Latex;

void latexSetList(Sink& out, std::span<const ExpBool> conditions, std::string_view lineEnd) {
  if (conditions.empty()) out << R"($\emptyset$)";
  GuardText guards = shownGuards();
  for (const ExpBool condition : conditions) {
    out << R"($\bullet$ $)" << printed(showGuarded, std::ref(guards), condition) << R"($~\\)";
    out << lineEnd;
  }
}

void latexSection(Sink& out, std::string_view dslPath, const ProcedureResult& result) {
  constexpr std::string_view verbatimInput =
      R"(\VerbatimInput[frame=lines,fontfamily=courier,fontshape=sl,fontsize=\tiny])";
  const auto program = [](Command command) { return printed(ppLatexProgram, 0, command); };
  const auto set = [](char name, std::span<const ExpBool> items, std::string_view lineEnd) {
    return Captioned{concat(R"(Set $\mathcal{)", name, "}$"),
                     printed(latexSetList, items, lineEnd)};
  };
  const Captioned inlined{concat("Procedimento(", escaped(result.name), ')'),
                          program(result.inlined)};
  const Captioned unwound{"unWinding", program(result.unwound)};
  const Captioned dsa{"Dynamic Single Assignment", program(result.dsa)};
  const Captioned cnf{"Conditional Normal Form", printed(ppLatexCnf, result.cnf)};
  // Figures float, so text that follows one could otherwise overtake it.
  const auto afterFigures = nl(R"(\clearpage)");

  out << nl(R"(\newpage)");
  out << nl(R"(\subsection{)", printed(escapePath, dslPath), '}');
  if (!flowIfTall(out, "", inlined, unwound)) pp_latex_2e_pair(out, inlined, unwound);
  out << nl(R"(\vfill)");
  if (!flowIfTall(out, afterFigures, dsa, cnf)) pp_latex_2e_pair(out, dsa, cnf);
  out << nl(R"(\vfill)");
  if (!flowIfTall(out, afterFigures, set('C', result.setC, crlf), set('P', result.setP, crlf))) {
    pp_latex_2e_pair(out, set('C', result.setC, ""), set('P', result.setP, ""));
  }
  pp_latex_2e_block(out, "SMT-LIB2", printed(includeFile, verbatimInput, scriptPath(dslPath)));
}

void texDocument(Sink& out, std::span<const Piece> sections) {
  const std::array<Piece, 3> parts{printed(pp_latex_2e_title, TitleForm::credits, "-delete me-"),
                                   nl(R"(\tableofcontents)"),
                                   joined(sections, "")};
  pp_latex_2e_document(out, parts);
}

}  // namespace unspool
