/*
 * Writes the skeleton of a LaTeX report: `pp_latex_2e_document` puts the preamble and then the
 * caller's parts between its fixed lines, and a title page, made separately, can be one of those
 * parts. Other LaTeX writers rely on the packages loaded here: `subcaption` gives them
 * `subfigure`, `pdflscape` gives `landscape` and `setspace` gives `spacing`.
 */
#include "writers/latex/frame.hpp"

#include "support/locale.hpp"
#include "writers/identity.hpp"
#include "writers/latex/blocks.hpp"

namespace unspool::Latex {
namespace {

using namespace identity;

void standardTitle(Sink& out, const Piece& subtitle) {
  out << nl(R"(\title{)", title, '}');
  out << nl(R"(\date{\today})");
  out << nl(R"(\author{)", author.name, ", ", author.detail, '}');
  // Typesets what `\title`, `\date` and `\author` have stored, so it must follow them.
  out << nl(R"(\maketitle)");
  out << nl(R"(\vspace{.5cm})");
  out << nl(R"({\Huge )", subtitle, '}');
}

void creditsTitle(Sink& out) {
  const auto subItem = [](auto... text) {
    // TeX drops `\hspace` at the start of a line after a break; the invisible comma before it
    // keeps the indentation.
    return nl_block("scriptsize", R"(\phantom{,}\hspace{2cm} - )", text...);
  };
  out << nl(R"(\noindent)");
  out << nl_block("small", programme);
  out << nl_block("small", workAndYears);
  out << nl_block("small", R"(\today)");
  // The equal fills on both sides centre the title.
  out << nl_block("large", R"(\phantom{.}\hfill )", title, R"(\hfill\phantom{.})");
  out << nl_block("footnotesize", "Realizado por:");
  out << subItem(credit(author));
  out << nl_block("footnotesize", "Professores Orientadores:");
  out << subItem(credit(firstSupervisor));
  out << subItem(credit(secondSupervisor));
  out << nl_block("footnotesize", R"(Em conformidade com o standard \LaTeXe)");
  out << subItem(R"(\url{)", latexAddress, '}');
}

}  // namespace

void pp_latex_2e_document(Sink& out, std::span<const Piece> parts) {
  // A comment to LaTeX; programs that honour `%&` look for it in the first line, so nothing may
  // come before it.
  out << nl("%& -output-directory=.web/program.pdf -aux-directory=C:/.web/lol");
  out << nl(R"(\documentclass[6pt,letterpaper]{article})");
  out << pp_latex_2e_packages;
  out << nl(R"(\begin{document})");
  // Nothing is put between the parts, so they must bring their own line ends.
  out << joined(parts, "");
  out << nl(R"(\end{document})");
}

void pp_latex_2e_packages(Sink& out) {
  out << nl(R"(\usepackage[utf8]{inputenc})");
  out << nl(R"(\usepackage[portuguese]{babel})");
  out << nl(R"(\usepackage{amsmath,amssymb})");
  out << nl(R"(\usepackage[pdftex, colorlinks=true,)");
  // These colours are defined further down, which is in time: `hyperref` looks them up when a link
  // is set.
  out << nl("    urlcolor=rltblue,");
  out << nl("    filecolor=rltgreen,");
  out << nl("    linkcolor=rltred,");
  out << nl("    pdftitle={", title, "},");
  out << nl("    pdfauthor={", authorId, " - ", author.name, "},");
  out << nl("    pdfsubject={...},");
  // Encoded as UTF-8 to agree with the `inputenc` option above.
  out << nl("    pdfkeywords={Sem", encodeUtf8(U'â'), "ntica Operacional},");
  out << nl("    pagebackref,");
  out << nl("    pdfpagemode=None,");
  out << nl("    bookmarksopen=true]{hyperref}");
  out << nl(R"(\usepackage{color})");
  out << nl(R"(\definecolor{rltred}{rgb}{0.75,0,0})");
  out << nl(R"(\definecolor{rltgreen}{rgb}{0,0.5,0})");
  out << nl(R"(\definecolor{rltblue}{rgb}{0,0,0.75})");
  out << nl(R"(\definecolor{rltwhite}{rgb}{1,1,1})");
  out << nl();
  out << nl(R"(\usepackage{setspace})");
  out << nl(R"(\usepackage{pdflscape})");
  out << nl(R"(\usepackage{fancyvrb})");
  out << nl(R"(\usepackage[cm]{fullpage})");
  out << nl();
  out << nl(R"(\usepackage{color})");
  out << nl(R"(\usepackage{caption})");
  out << nl(R"(\usepackage{subcaption})");
  out << nl();
}

void pp_latex_2e_title(Sink& out, TitleForm form, const Piece& subtitle) {
  switch (form) {
    case TitleForm::standard: return standardTitle(out, subtitle);
    case TitleForm::credits: return creditsTitle(out);
  }
}

}  // namespace unspool::Latex
