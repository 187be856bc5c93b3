/*
 * Prints commands and normal forms by recursion over their terms, with `match` choosing the case.
 * Keywords are LaTeX text, while conditions and expressions stand between `$` signs as
 * mathematics.
 */
#include "writers/latex/listings.hpp"

#include "writers/latex/blocks.hpp"
#include "writers/latex/escape.hpp"
#include "writers/layout.hpp"
#include "writers/text_form.hpp"

namespace unspool {
namespace {

using namespace Latex;

void ppLatexCnf(Sink& out, GuardText& guards, CNF cnf) {
  match(
      cnf,
      [&](const CNF_Comp& c) {
        ppLatexCnf(out, guards, c.first);
        out << R"(;\\)" << lf;
        ppLatexCnf(out, guards, c.second);
      },
      [&](const CNF_IF& c) {
        out << R"( \textbf{if}($)" << guards(c.guard) << R"($)\{)";
        out << printed(ppLatexCommand, 0, c.command) << R"(\} )";
      });
}

}  // namespace

void ppLatexCommand(Sink& out, std::int64_t level, Command command) {
  const auto tab = latex_pp_tab(level);
  // Keeps the level, as the two commands of a sequence are indented alike; they write their own
  // tabs, so `Comp` writes none.
  const auto next = [&](Command part) { return printed(ppLatexCommand, level, part); };
  // A branch in braces: at level 1 its commands get two tabs, and the closing brace, on a line of
  // its own, gets one.
  const auto block = [&](Command part) {
    return concat(
        R"(\{\\)", lf, printed(ppLatexCommand, level + 1, part), R"(\\)", lf, tab, R"(\})");
  };
  match(
      command,
      [&](const Skip&) { out << tab << R"( \textbf{skip} )"; },
      [&](const Assert& c) {
        out << tab << R"( \textbf{assert}($)" << shown(c.condition) << "$) ";
      },
      [&](const Assign& c) {
        out << tab << " $" << printed(showVersioned, c.name, c.dsaVersion);
        out << " $ := $" << shown(c.expr) << "$ ";
      },
      [&](const Comp& c) { out << next(c.first) << R"(;~\\)" << lf << next(c.second); },
      [&](const If& c) {
        out << tab << R"( \textbf{if}($)" << shown(c.condition) << "$)" << block(c.thenBranch);
        // No tab, as `else` follows the closing brace of the first branch on its line.
        out << R"(\textbf{else})" << block(c.elseBranch) << lf << ' ';
      },
      [&](const While& c) {
        out << tab << R"( \textbf{while}($)" << shown(c.condition) << "$) do" << block(c.body);
        out << lf << ' ';
      },
      [&](const Call& c) { out << tab << R"( \textbf{call}($)" << escaped(c.name) << "$) "; });
}

void ppLatexProgram(Sink& out, std::int64_t level, Command command) {
  out << nl(R"(\begin{spacing}{0.5})");
  out << printed(ppLatexCommand, level, command) << nl(R"(\end{spacing})");
}

void ppLatexCnf(Sink& out, CNF cnf) {
  // One for the whole walk, so that a guard can reuse the text of the one before it.
  GuardText guards = shownGuards();
  ppLatexCnf(out, guards, cnf);
}

}  // namespace unspool
