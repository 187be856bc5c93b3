#include "writers/smt/declarations.hpp"

#include "support/failure.hpp"
#include "writers/layout.hpp"

namespace unspool {

void smtDeclsExpInt(Sink& out, Declarations& declared, ExpInt expression) {
  Symbols& symbols = declared.symbols;
  const auto walk = [&](auto... parts) { (smtDeclsExpInt(out, declared, parts), ...); };
  match(
      expression,
      [&](const Number&) {},
      [&](const Variable& e) {
        if (symbols.declare(e)) out << nl("(declare-const ", symbols(e), " Int)");
      },
      [&](const Array&) { fail("smt error"); },
      [&](const Function& e) {
        const auto sorts = repeated(" Int ", std::ssize(e.args));
        if (symbols.declare(e)) out << nl("(declare-fun ", symbols(e), " (", sorts, ") Int)");
        for (const ExpInt arg : e.args) walk(arg);
      },
      [&](const Neg& e) { walk(e.operand); },
      [&](const Arithmetic auto& e) { walk(e.left, e.right); });
}

void smtDeclsExpBool(Sink& out, Declarations& declared, ExpBool condition) {
  const auto walk = [&](auto... parts) { (smtDeclsExpBool(out, declared, parts), ...); };
  match(
      condition,
      [&](const OneOf<B_Top, B_Bottom> auto&) {},
      [&](const B_Not& e) { walk(e.operand); },
      [&](const B_And& e) {
        if (declared.conjunctions.insert(condition.identity()).second) walk(e.left, e.right);
      },
      [&](const OneOf<B_Or, B_Then> auto& e) { walk(e.left, e.right); },
      [&](const Comparison auto& e) {
        smtDeclsExpInt(out, declared, e.left);
        smtDeclsExpInt(out, declared, e.right);
      });
}

}  // namespace unspool
