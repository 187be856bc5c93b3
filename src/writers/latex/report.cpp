#include "writers/latex/report.hpp"

#include <array>

#include "writers/latex/blocks.hpp"
#include "writers/latex/escape.hpp"
#include "writers/latex/frame.hpp"
#include "writers/latex/listings.hpp"
#include "writers/layout.hpp"
#include "writers/smt/script.hpp"
#include "writers/text_form.hpp"

namespace unspool {

using namespace Latex;

void latexSetList(Sink& out, std::span<const ExpBool> conditions) {
  if (conditions.empty()) out << R"($\emptyset$)";
  GuardText guards = shownGuards();
  for (const ExpBool condition : conditions) {
    out << R"($\bullet$ $)" << printed(showGuarded, std::ref(guards), condition) << R"($~\\)";
  }
}

void latexSection(Sink& out, std::string_view dslPath, const ProcedureResult& result) {
  constexpr std::string_view verbatimInput =
      R"(\VerbatimInput[frame=lines,fontfamily=courier,fontshape=sl,fontsize=\tiny])";
  const auto program = [](Command command) { return printed(ppLatexProgram, 0, command); };
  const auto set = [](std::span<const ExpBool> items) { return printed(latexSetList, items); };

  out << nl(R"(\newpage)");
  out << nl(R"(\subsection{)", printed(escapePath, dslPath), '}');
  pp_latex_2e_pair(out,
                   {concat("Procedimento(", escaped(result.name), ')'), program(result.inlined)},
                   {"unWinding", program(result.unwound)});
  out << nl(R"(\vfill)");
  pp_latex_2e_pair(out,
                   {"Dynamic Single Assignment", program(result.dsa)},
                   {"Conditional Normal Form", printed(ppLatexCnf, result.cnf)});
  out << nl(R"(\vfill)");
  pp_latex_2e_pair(
      out, {R"(Set $\mathcal{C}$)", set(result.setC)}, {R"(Set $\mathcal{P}$)", set(result.setP)});
  pp_latex_2e_block(out, "SMT-LIB2", printed(includeFile, verbatimInput, scriptPath(dslPath)));
}

void texDocument(Sink& out, std::span<const Piece> sections) {
  const std::array<Piece, 3> parts{printed(pp_latex_2e_title, TitleForm::credits, "-delete me-"),
                                   nl(R"(\tableofcontents)"),
                                   joined(sections, "")};
  pp_latex_2e_document(out, parts);
}

}  // namespace unspool
