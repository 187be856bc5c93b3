/*
 * Checks the solver input that the SMT writers produce, first as exact text and then by what
 * solvers make of it. Small expressions go through textOf or failureOf and are compared character
 * by character, blanks and line ends included. The naming table shares one Declarations among its
 * rows, so a row's result depends on the rows before it. The last test translates whole programs
 * in a Sandbox and leaves the spelling open, asking for plain ASCII and for the expected verdict
 * from both Z3 and cvc5.
 */
#include "helpers.hpp"
#include "writers/smt/declarations.hpp"
#include "writers/smt/frame.hpp"
#include "writers/smt/terms.hpp"

namespace unspool {
namespace {

// Numbers end up as signed 64-bit values: 18446744073709551611 is 2^64 - 5 and comes out as minus
// five. A negative value is written as a subtraction from zero. The lowest one is the edge case,
// since its magnitude 9223372036854775808 does not fit the signed type and still has to be
// printed.
TEST(SmtTerms, AtomsCarryTheirOwnBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"(Function g [])", " g "},
      {"(Function f [(Number 007), (Variable y)])", " (f 7  y0 ) "},
      {"(Number 18446744073709551611)", " (- 0 5 ) "},
      {"(Number 9223372036854775808)", " (- 0 9223372036854775808 ) "},
  };
  for (const auto& [dsl, text] : cases) {
    EXPECT_EQ(textOf(ppSmtExpInt, Symbols(), expInt(dsl)), text) << dsl;
  }
  EXPECT_EQ(failureOf([] { textOf(ppSmtExpInt, Symbols(), expInt("(Array a (Number 0))")); }),
            "smt error");
}

TEST(SmtTerms, SetsNestToTheRight) {
  const auto set = [](const std::vector<ExpBool>& items) {
    return textOf(ppSmtSet, Symbols(), 1, listToSC(items));
  };
  EXPECT_EQ(set({}), "         true \n");
  // Three items give two nested pairs: the last item ends the chain itself, with no closing true
  // after it, and the brackets gather at the end.
  EXPECT_EQ(set({B_Bottom{}, B_Top{}, B_Bottom{}}),
            "     (and \n         false \n     (and \n         true \n         false \n))");
  EXPECT_EQ(toString(Smt::nl2("x")), "x\r\n");
}

// The order of the rows matters. Variable x1 at version 0 takes x10, so x at version 10 falls back
// to the quoted form; x at version 101 takes x101 before x10 at version 1 can. Functions of
// different arity share a spelling, as f2 shows, but a constant of that name needs its own.
TEST(SmtSymbols, TheFirstKeepsASpellingAndNoOtherChanges) {
  const ExpInt one = expInt(num(1));
  const std::vector<ExpInt> ones{one, one};
  // The arity may be at most two, the size of ones, because first() must stay within the span.
  const auto function = [&](Name name, std::size_t arity) {
    return Function{name, std::span(ones).first(arity)};
  };
  // In the order of their declaration; nothing for one that was declared before.
  const std::vector<std::pair<ExpInt, std::string>> cases{
      {Variable{0, "x1"}, "(declare-const x10 Int)"},
      {Variable{10, "x"}, "(declare-const |var:x:10| Int)"},
      {Variable{10, "x"}, ""},
      {Variable{1, "x"}, "(declare-const x1 Int)"},
      {Variable{1, "x0"}, "(declare-const x01 Int)"},
      {Variable{101, "x"}, "(declare-const x101 Int)"},
      {Variable{1, "x10"}, "(declare-const |var:x10:1| Int)"},
      {function("x1", 1), "(declare-fun |fun:x1| ( Int ) Int)"},
      {function("x1", 2), "(declare-fun |fun:x1| ( Int  Int ) Int)"},
      {function("x1", 0), "(declare-fun |const:x1| () Int)"},
      {function("f2", 2), "(declare-fun f2 ( Int  Int ) Int)"},
      {function("f2", 1), "(declare-fun f2 ( Int ) Int)"},
      {function("f2", 1), ""},
      {function("f2", 0), "(declare-fun |const:f2| () Int)"},
      {Variable{2, "f"}, "(declare-const |var:f:2| Int)"},
      {function("g", 0), "(declare-fun g () Int)"},
      {function("g", 1), "(declare-fun |fun:g| ( Int ) Int)"},
      {Variable{0, "let"}, "(declare-const let0 Int)"},
      {Variable{0, "<=>"}, "(declare-const <=>0 Int)"},
      {Variable{3, R"("é|\\{")"},
       R"((declare-const |var:"{U+00E9}{U+007C}{U+005C}{U+005C}{U+007B}":3| Int))"},
  };
  Declarations declared;
  for (const auto& [expression, text] : cases) {
    // A fresh sink for each row shows just what that row adds, while declared carries the taken
    // spellings on.
    StringSink out;
    smtDeclsExpInt(out, declared, expression);
    EXPECT_EQ(out.text(), text.empty() ? "" : text + "\r\n");
  }
  EXPECT_EQ(failureOf([&] {
              declared.symbols.declare(Variable{-1, "x"});
            }),
            "internal error: a version is negative");
}

// Every name is a variable, a constant and a function at once. If all are apart, each can have a
// value of its own; and if the solver reads them all, it proves what follows from that.
TEST(SmtSymbols, BothSolversAcceptEveryNameAndKeepThemApart) {
  const std::vector<std::string> names{"x",          "x0",       "x'",
                                       "42",         "1e+5",     "é",
                                       "日本",       "(",        ")",
                                       ";",          "`",        "{",
                                       "|",          "\\",       "#",
                                       ":",          "-",        "--",
                                       "@",          ".",        "+",
                                       "=",          "=>",       "!",
                                       "_",          "^",        "~",
                                       "&&",         "'|'",      "'\t'",
                                       R"("a) (b")", R"("\"")",  "\"{U+00E9}\"",
                                       "\"é\"",      "let",      "as",
                                       "par",        "match",    "lambda",
                                       "forall",     "assert",   "exit",
                                       "true",       "and",      "not",
                                       "ite",        "distinct", "div",
                                       "mod",        "abs",      "rem",
                                       "sqrt",       "exp",      "sin",
                                       "select",     "store",    "bvadd",
                                       "bit",        "tuple",    "RNE",
                                       "NaN",        "Int",      "Bool",
                                       "pi",         "is"};
  const Sandbox box;
  // The plain spelling goes to whichever symbol is declared first, so both orders are run to make
  // the constant and the function each give way once.
  for (const bool isConstantFirst : {true, false}) {
    std::string facts = "(B_Top)";
    std::int64_t value = 0;
    for (const std::string& name : names) {
      const std::string constant = term("Function", name, "[]");
      const std::string applied = term("Function", name, "[(Number 1)]");
      for (const std::string& symbol : {isConstantFirst ? constant : applied,
                                        var(name),
                                        isConstantFirst ? applied : constant,
                                        term("Function", name, "[(Number 1),(Number 1)]")}) {
        // No number repeats within a pass. With the constant first, x gives 1 for the constant, 2
        // for the variable, 3 and 4 for the two functions. Symbols merged by mistake would have to
        // equal two numbers at once, and the facts would have no model.
        facts = term("B_And", facts, term("B_Eq", symbol, num(++value)));
      }
    }
    // The verdict is about the negated claim: sat for the first pair means that all facts can hold
    // together, unsat for the second that the implication is proved.
    for (const auto& [claim, expected] : {std::pair(term("B_Not", facts), "sat"),
                                          std::pair(term("B_Then", facts, facts), "unsat")}) {
      ASSERT_EQ(box.translate(line(term("Assert", claim))), outcome({"p.dsl"}));
      // Counts lines holding a byte other than printable ASCII or a carriage return; the C locale
      // makes grep judge single bytes, so an unescaped é or tab would show up.
      EXPECT_EQ(box.run(R"(LC_ALL=C grep -c $'[^ -~\r]' p.dsl.smt)").out, "0\n");
      EXPECT_EQ(box.verdict(z3), expected);
      EXPECT_EQ(box.verdict(cvc5), expected);
    }
  }
}

}  // namespace
}  // namespace unspool
