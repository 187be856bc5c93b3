#include "writers/plain_text.hpp"

#include "writers/latex/escape.hpp"
#include "writers/layout.hpp"
#include "writers/text_form.hpp"

namespace unspool {

void showCommandAt(Sink& out, std::int64_t level, Command command) {
  const auto ind = indent(level);
  const auto next = [&](Command part) { return printed(showCommandAt, level, part); };
  const auto nested = [&](Command part) { return printed(showCommandAt, level + 1, part); };
  match(
      command,
      [&](const Skip&) { out << ind << "skip"; },
      [&](const Assert& c) { out << ind << "assert(" << shown(c.condition) << ')'; },
      [&](const Assign& c) {
        out << ind << printed(showVersioned, c.name, c.dsaVersion) << " = " << shown(c.expr);
      },
      [&](const Comp& c) { out << next(c.first) << " ; " << crlf << next(c.second); },
      [&](const If& c) {
        out << ind << "if(" << shown(c.condition) << "){" << crlf;
        out << nested(c.thenBranch) << crlf << "}else{" << crlf;
        out << nested(c.elseBranch) << crlf << '}';
      },
      [&](const While& c) {
        out << ind << "while(" << shown(c.condition) << "){" << crlf;
        out << nested(c.body) << crlf << ind << '}';
      },
      [&](const Call& c) { out << ind << "call " << Latex::escaped(c.name); });
}

void showCommand(Sink& out, Command command) { showCommandAt(out, 0, command); }

void showProcedure(Sink& out, const Procedure& procedure) {
  out << "proc(" << Latex::escaped(procedure.name) << "){" << lf;
  out << printed(showCommand, procedure.body) << lf << '}' << lf;
}

void showCnf(Sink& out, CNF cnf) {
  match(
      cnf,
      [&](const CNF_Comp& c) { out << printed(showCnf, c.first) << printed(showCnf, c.second); },
      [&](const CNF_IF& c) {
        out << "if(" << shown(c.guard) << ")[" << printed(showCommand, c.command) << "];" << lf;
      });
}

}  // namespace unspool
