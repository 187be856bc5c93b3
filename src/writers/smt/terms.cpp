#include "writers/smt/terms.hpp"

#include <functional>

#include "support/failure.hpp"
#include "writers/guard_text.hpp"
#include "writers/layout.hpp"

namespace unspool {
namespace {

constexpr std::string_view opening(const I_Plus&) { return " (+ "; }
constexpr std::string_view opening(const I_Minus&) { return " (- "; }
constexpr std::string_view opening(const I_Times&) { return " (* "; }
constexpr std::string_view opening(const I_Div&) { return " (div "; }
constexpr std::string_view opening(const I_Mod&) { return " (mod "; }
constexpr std::string_view opening(const B_Le&) { return " (<= "; }
constexpr std::string_view opening(const B_Lt&) { return " (< "; }
constexpr std::string_view opening(const B_Gt&) { return " (> "; }
constexpr std::string_view opening(const B_Ge&) { return " (>= "; }
constexpr std::string_view andOpening = " (and ";

auto negative(auto e) { return concat(" (- 0 ", e, ") "); }
auto negation(auto p) { return concat(" (not ", p, ") "); }
auto disjunction(auto p, auto q) { return concat(" (or ", p, q, ')'); }
auto implication(auto p, auto q) { return disjunction(negation(p), q); }
auto equation(auto a, auto b) { return concat(" (= ", a, b, ')'); }

/// Gives an expression's text as a piece.
struct SmtText {
  const Symbols& symbols;

  auto operator()(ExpInt e) const { return printed(ppSmtExpInt, std::cref(symbols), e); }
  auto operator()(ExpBool e) const { return printed(ppSmtExpBool, std::cref(symbols), e); }
};

/// SMT-LIB has no negative numerals.
void ppSmtNumber(Sink& out, std::int64_t number) {
  if (number >= 0) {
    out << number << ' ';
  } else {
    out << negative(concat(0 - static_cast<std::uint64_t>(number), ' '));
  }
}

/// `ppSmtExpBool` for an item of set C or set P, whose guard comes from `guards`.
void ppSmtGuarded(Sink& out, SmtText smt, GuardText& guards, ExpBool item) {
  if (item.is<B_Then>()) {
    out << implication(guards(item.as<B_Then>().left), smt(item.as<B_Then>().right));
  } else {
    out << smt(item);
  }
}

}  // namespace

void ppSmtExpInt(Sink& out, const Symbols& symbols, ExpInt expression) {
  const SmtText smt{symbols};
  match(
      expression,
      [&](const Number& e) { ppSmtNumber(out, e.value.value()); },
      [&](const Variable& e) { out << ' ' << symbols(e) << ' '; },
      [&](const Array&) { fail("smt error"); },
      [&](const Function& e) {
        if (e.args.empty()) {
          out << ' ' << symbols(e) << ' ';
        } else {
          out << " (" << symbols(e) << ' ' << joined(e.args, "", smt) << ") ";
        }
      },
      [&](const Neg& e) { out << negative(smt(e.operand)); },
      [&](const Arithmetic auto& e) { out << opening(e) << smt(e.left) << smt(e.right) << ") "; });
}

void ppSmtExpBool(Sink& out, const Symbols& symbols, ExpBool condition) {
  const SmtText smt{symbols};
  match(
      condition,
      [&](const B_Top&) { out << " true "; },
      [&](const B_Bottom&) { out << " false "; },
      [&](const B_Not& e) { out << negation(smt(e.operand)); },
      [&](const B_And& e) { out << andOpening << smt(e.left) << smt(e.right) << ')'; },
      [&](const B_Or& e) { out << disjunction(smt(e.left), smt(e.right)); },
      [&](const B_Then& e) { out << implication(smt(e.left), smt(e.right)); },
      [&](const B_Eq& e) { out << equation(smt(e.left), smt(e.right)); },
      [&](const B_Neq& e) { out << negation(equation(smt(e.left), smt(e.right))); },
      [&](const OneOf<B_Le, B_Lt, B_Gt, B_Ge> auto& e) {
        out << opening(e) << smt(e.left) << smt(e.right) << ')';
      });
}

SC listToSC(std::span<const ExpBool> conditions) {
  if (conditions.empty()) return SC_Item{B_Top{}};
  SC set = SC_Item{conditions.back()};
  for (std::size_t i = conditions.size() - 1; i-- > 0;) set = SC_And{conditions[i], set};
  return set;
}

void ppSmtSet(Sink& out, const Symbols& symbols, std::int64_t level, SC set) {
  const SmtText smt{symbols};
  GuardText guards([=](Sink& text, ExpBool guard) { text << smt(guard); },
                   andOpening,
                   [=](Sink& text, ExpBool conjunct) { text << smt(conjunct) << ')'; });
  const auto line = [&](ExpBool item) {
    return concat(indent(level + 1), printed(ppSmtGuarded, smt, std::ref(guards), item), lf);
  };

  std::int64_t unclosed = 0;
  for (; set.is<SC_And>(); set = set.as<SC_And>().rest, ++unclosed) {
    out << indent(level) << andOpening << lf << line(set.as<SC_And>().item);
  }
  out << line(set.as<SC_Item>().item) << repeated(")", unclosed);
}

}  // namespace unspool
