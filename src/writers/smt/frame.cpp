#include "writers/smt/frame.hpp"

#include "writers/identity.hpp"

namespace unspool::Smt {

void pp_smt_lib_v2_headers(Sink& out) {
  using namespace identity;
  const auto subItem = [](auto... parts) { return smt_lib_v2_comment("     - ", parts...); };
  out << smt_lib_v2_comment(programme);
  out << smt_lib_v2_comment(workAndYears);
  out << subItem(title);
  out << smt_lib_v2_comment("Realizado por:");
  out << subItem(credit(author));
  out << smt_lib_v2_comment("Professores Orientadores:");
  out << subItem(credit(firstSupervisor));
  out << subItem(credit(secondSupervisor));
  out << smt_lib_v2_comment("Em conformidade com o standard SMT-LIB v2.0");
  out << subItem(R"(\url{)", smtLibAddress, '}');
}

void pp_smt_lib_v2_options(Sink& out) {
  out << nl();
  out << smt_lib_v2_comment("Options:");
  out << nl("(set-option :print-success true)");
}

void pp_smt_lib_v2_footers(Sink& out) {
  out << smt_lib_v2_comment();
  out << smt_lib_v2_comment("Computation:");
  out << smt_lib_v2_comment("    - Check satisfiability");
  out << nl("(check-sat)");
  out << nl("(get-model) ; -- A formula is unsatisfiable if it does not have any model.");
  out << nl("(exit)");
}

}  // namespace unspool::Smt
