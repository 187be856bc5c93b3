#include "writers/text_form.hpp"

#include "writers/latex/escape.hpp"

namespace unspool {
namespace {

using Latex::escaped;

constexpr std::string_view sign(const I_Times&) { return " * "; }
constexpr std::string_view sign(const I_Div&) { return " div "; }
constexpr std::string_view sign(const I_Mod&) { return " mod "; }
constexpr std::string_view sign(const B_Eq&) { return R"( \equiv )"; }
constexpr std::string_view sign(const B_Neq&) { return R"( {\not\equiv} )"; }
constexpr std::string_view sign(const B_Le&) { return R"( \le )"; }
constexpr std::string_view sign(const B_Lt&) { return " < "; }
constexpr std::string_view sign(const B_Gt&) { return " > "; }
constexpr std::string_view sign(const B_Ge&) { return R"( \ge )"; }

/// The operand, in parentheses if it is one of these.
template <class... Alternatives>
auto grouping(auto operand) {
  return parenthesisedIf(operand.template is<Alternatives...>(), shown(operand));
}

auto groupingSums(ExpInt operand) { return grouping<I_Plus, I_Minus>(operand); }

auto groupingSumsAndProducts(ExpInt operand) {
  return grouping<I_Plus, I_Minus, I_Times, I_Div, I_Mod>(operand);
}

void showNextConjunct(Sink& out, ExpBool conjunct) {
  out << R"( \land )" << grouping<B_Or, B_Then>(conjunct);
}

auto implication(const B_Then& e, auto antecedent) {
  return concat(
      parenthesisedIf(e.left.is<B_Then>(), antecedent), R"( \rightarrow )", shown(e.right));
}

}  // namespace

void showExpInt(Sink& out, ExpInt expression) {
  match(
      expression,
      [&](const Number& e) { out << e.value.value(); },
      [&](const Variable& e) { showVersioned(out, e.name, e.dsaVersion); },
      [&](const Array& e) {
        out << printed(showVersioned, e.name, e.dsaVersion) << '[' << shown(e.index) << ']';
      },
      [&](const Function& e) { out << escaped(e.name) << '(' << printed(showArgs, e.args) << ')'; },
      [&](const Neg& e) { out << '-' << groupingSumsAndProducts(e.operand); },
      [&](const I_Plus& e) { out << shown(e.left) << " + " << shown(e.right); },
      [&](const I_Minus& e) { out << shown(e.left) << " - " << groupingSums(e.right); },
      [&](const OneOf<I_Times, I_Div, I_Mod> auto& e) {
        out << groupingSums(e.left) << sign(e) << groupingSumsAndProducts(e.right);
      });
}

void showExpBool(Sink& out, ExpBool condition) {
  match(
      condition,
      [&](const B_Top&) { out << R"( \top )"; },
      [&](const B_Bottom&) { out << R"( \bot )"; },
      [&](const B_Not& e) { out << R"( \lnot ()" << shown(e.operand) << ')'; },
      [&](const B_And& e) {
        out << grouping<B_Or, B_Then>(e.left) << printed(showNextConjunct, e.right);
      },
      [&](const B_Or& e) {
        out << grouping<B_Then>(e.left) << R"( \lor )" << grouping<B_Then>(e.right);
      },
      [&](const B_Then& e) { out << implication(e, shown(e.left)); },
      [&](const Comparison auto& e) { out << shown(e.left) << sign(e) << shown(e.right); });
}

void showArgs(Sink& out, std::span<const ExpInt> args) {
  out << joined(args, ", ", [](ExpInt arg) { return shown(arg); });
}

void showVersioned(Sink& out, Name name, DsaVersion version) {
  out << escaped(name) << "_{" << version << '}';
}

GuardText shownGuards() { return {showExpBool, "", showNextConjunct}; }

void showGuarded(Sink& out, GuardText& guards, ExpBool item) {
  if (!item.is<B_Then>()) return showExpBool(out, item);
  const auto& e = item.as<B_Then>();
  out << implication(e, guards(e.left));
}

}  // namespace unspool
