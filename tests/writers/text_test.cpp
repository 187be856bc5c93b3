/*
 * Fixes the exact text of the human-readable writers, from single expressions up to commands,
 * procedures and guarded lists. Terms are built from DSL strings, printed through a show function
 * and compared with the literal result, so blanks and the mix of line ends count too. The
 * expression tests look at where brackets appear. The guard test has no literals: it takes the
 * plain printer as the reference for the caching one.
 */
#include "helpers.hpp"
#include "writers/plain_text.hpp"
#include "writers/text_form.hpp"

namespace unspool {
namespace {

// The right operand of a minus needs its brackets: 1 - 2 - (1 - 2) is 0, but without them it would
// read as -4. A sum to the right of a plus goes bare because the value stays the same. In the
// double negation two of the three signs come from Neg and the third from the number, which wraps
// to the lowest 64-bit value.
TEST(TextForm, GroupsIntegerOperandsOnlyWhereTheReadingWouldChange) {
  const std::string sum = term("I_Minus", num(1), num(2));
  const std::string product = term("I_Mod", num(3), num(4));
  const std::vector<std::pair<std::string, std::string>> cases{
      {term("I_Plus", sum, sum), "1 - 2 + 1 - 2"},
      {term("I_Minus", sum, sum), "1 - 2 - (1 - 2)"},
      {term("I_Minus", product, product), "3 mod 4 - 3 mod 4"},
      {term("I_Times", sum, sum), "(1 - 2) * (1 - 2)"},
      {term("I_Div", product, product), "3 mod 4 div (3 mod 4)"},
      {term("I_Times", term("Neg", sum), term("Neg", product)), "-(1 - 2) * -(3 mod 4)"},
      {"(Neg (Neg (Number 9223372036854775808)))", "---9223372036854775808"},
      {term("Array", "a", sum), "a_{0}[1 - 2]"},
      {"(Function f [(Number 0x1F), (Function g [])])", "f(31, g())"},
  };
  for (const auto& [dsl, text] : cases) EXPECT_EQ(textOf(showExpInt, expInt(dsl)), text) << dsl;
}

TEST(TextForm, GroupsConditionsOnlyWhereTheReadingWouldChange) {
  const auto both = [](const char* op, const std::string& operand) {
    return term(op, operand, operand);
  };
  // In the expected texts below, the letter p stands for the printed form of this comparison. The
  // implication groups to the right, so only its left operand is bracketed when both are
  // implications.
  const std::string p = both("B_Lt", num(1));
  const std::vector<std::pair<std::string, std::string>> cases{
      {both("B_And", both("B_And", p)), R"(p \land p \land p \land p)"},
      {both("B_And", both("B_Or", p)), R"((p \lor p) \land (p \lor p))"},
      {both("B_And", both("B_Then", p)), R"((p \rightarrow p) \land (p \rightarrow p))"},
      {both("B_Or", both("B_And", p)), R"(p \land p \lor p \land p)"},
      {both("B_Or", both("B_Then", p)), R"((p \rightarrow p) \lor (p \rightarrow p))"},
      {both("B_Then", both("B_Or", p)), R"(p \lor p \rightarrow p \lor p)"},
      {both("B_Then", both("B_Then", p)), R"((p \rightarrow p) \rightarrow p \rightarrow p)"},
      {term("B_Not", both("B_Or", p)), R"( \lnot (p \lor p))"},
  };
  for (auto [dsl, text] : cases) {
    // Each search restarts at the beginning and still ends, since the inserted text has no p. The
    // operator spellings must not contain that letter either, or they would be rewritten too.
    for (std::size_t at = 0; (at = text.find('p')) != std::string::npos;) {
      text.replace(at, 1, "1 < 1");
    }
    EXPECT_EQ(textOf(showExpBool, expBool(dsl)), text) << dsl;
  }
}

TEST(GuardText, PrintsWhatThePlainPrinterDoesInAnyOrder) {
  std::vector guards{expBool("(B_Top)"), expBool("(B_Or (B_Top) (B_Bottom))")};
  // Each new guard extends the one at half its index, so many guards share their beginnings; the
  // growing size makes every atom different. Every third atom is an implication, which needs
  // brackets inside the conjunction.
  for (std::size_t i = 0; i < 30; ++i) {
    const std::string atom = term("B_Lt", var("x"), num(std::ssize(guards)));
    guards.emplace_back(
        B_And{guards[i / 2], expBool(i % 3 == 0 ? term("B_Then", atom, atom) : atom)});
  }
  // One cache serves all pairs, so later lookups meet entries left by earlier ones, including
  // pairs where both sides are the same guard.
  GuardText cached = shownGuards();
  for (const ExpBool from : guards) {
    for (const ExpBool to : guards) {
      ASSERT_EQ(toString(cached(from), cached(to)), toString(shown(from), shown(to)));
    }
  }
}

// Depth 1 means four blanks and each nested block adds four more, yet the conditional's closing
// braces start at column zero while the loop's brace keeps its indent.
TEST(PlainText, IndentsBlocksButNotTheBracesOfAConditional) {
  const Command body =
      command("(While (B_Top) (If (B_Bottom) (Comp (Call q) (Skip)) (Assert (B_Top))))");
  EXPECT_EQ(textOf(showCommandAt, 1, body),
            "    while( \\top ){\r\n"
            "        if( \\bot ){\r\n"
            "            call q ; \r\n"
            "            skip\r\n"
            "}else{\r\n"
            "            assert( \\top )\r\n"
            "}\r\n"
            "    }");
  EXPECT_EQ(textOf(showProcedure, procedure("(Proc p (Comp (Skip) (Call q)))")),
            "proc(p){\nskip ; \r\ncall q\n}\n");
  const CNF cnf =
      CNF_Comp{CNF_IF{B_Top{}, Skip{}}, CNF_IF{B_Bottom{}, command(assign("x", num(1)))}};
  EXPECT_EQ(textOf(showCnf, cnf), "if( \\top )[skip];\nif( \\bot )[x_{0} = 1];\n");
}

// The percent sign becomes its decimal character code, 37, in all three roles: procedure, call and
// variable. The version subscript stays outside the escaped part.
TEST(PlainText, EscapesEveryKindOfName) {
  EXPECT_EQ(
      textOf(showProcedure, procedure("(Proc % (Comp (Call %) (Assign (%) (Number 1))))")),
      "proc(\\texttt{\\char37}){\ncall \\texttt{\\char37} ; \r\n\\texttt{\\char37}_{0} = 1\n}\n");
}

}  // namespace
}  // namespace unspool
