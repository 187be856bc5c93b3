#include "writers/smt/script.hpp"

#include <functional>

#include "writers/layout.hpp"
#include "writers/smt/declarations.hpp"
#include "writers/smt/frame.hpp"
#include "writers/smt/terms.hpp"

namespace unspool {

void smtScript(Sink& out, std::span<const ExpBool> setC, std::span<const ExpBool> setP) {
  using namespace Smt;
  Declarations declared;
  const auto conjunction = [&](std::span<const ExpBool> set) {
    return printed(ppSmtSet, std::cref(declared.symbols), 1, listToSC(set));
  };

  out << pp_smt_lib_v2_headers << pp_smt_lib_v2_options << nl();
  out << smt_lib_v2_comment("Declarations:");
  for (const ExpBool formula : setC) smtDeclsExpBool(out, declared, formula);
  for (const ExpBool formula : setP) smtDeclsExpBool(out, declared, formula);
  out << nl();
  out << smt_lib_v2_comment("Assertions:");
  out << smt_lib_v2_comment("    set(C) -> set(P) === not_set(C) or set(P)");
  out << smt_lib_v2_comment(
      "    is there a not (set(C)->set(P))? not(not_set(C) or set(P)) === set(C) and not_set(P)");
  out << nl("(assert (and ; set(C), the Codification of the Program");
  out << nl(conjunction(setC));
  out << nl(" (not ; not_set(P) the Codification of the Conditions");
  out << nl(conjunction(setP));
  out << nl(")))");
  out << pp_smt_lib_v2_footers;
}

}  // namespace unspool
