/*
 * Checks the values that the front end builds: how number text becomes a 64-bit integer, when two
 * terms or flags are equal, and how flags are printed. Numbers are kept as text and converted only
 * when needed, so a malformed one can sit unnoticed in a term until a comparison reaches it. The
 * terms come mostly from DSL text through the helpers, and are built directly where a test needs a
 * version other than 0.
 */
#include "frontend/show_flag.hpp"
#include "helpers.hpp"

namespace unspool {
namespace {

// Values are taken modulo 2 to the 64th: 18446744073709551615 is one less than that and gives -1,
// and 18446744073709551617 gives 1. Parentheses and white space, the ideographic space included,
// may surround the number or its minus sign.
TEST(ReadIntText, WrapsAtSixtyFourBits) {
  const std::vector<std::pair<const char*, std::int64_t>> cases{
      {"007", 7},
      {"0x1F", 31},
      {"0O17", 15},
      {"-0", 0},
      {" ( (\u3000-  7 ) ) ", -7},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", INT64_MIN},
      {"-9223372036854775808", INT64_MIN},
      {"18446744073709551615", -1},
      {"18446744073709551617", 1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(readIntText(text), value) << text;
}

// The whole text must be one integer, so a valid start such as the 5 of "5 6" is not enough. A
// minus sign must stand directly before the digits, not before a parenthesis.
TEST(ReadIntText, RejectsAllElse) {
  for (const char* text : {"",
                           "-",
                           "(5",
                           "5)",
                           "-(5)",
                           "--5",
                           "+5",
                           "5 6",
                           "1.0",
                           "1e3",
                           "NaN",
                           "3x",
                           "0x",
                           "0o8",
                           "1f",
                           "5\xFF"}) {
    EXPECT_EQ(failureOf([&] { readIntText(text); }), "Prelude.read: no parse") << text;
  }
}

// Each text is compared with every text of its list, in both orders and with itself. Here a == b
// compares pointers, which tells whether both are the same entry, so a list must not repeat a
// text. Each read builds a new term, so equality cannot rest on shared storage.
TEST(Equality, SeesEveryField) {
  const auto allDiffer = [](auto read, std::initializer_list<const char*> texts) {
    for (const char* a : texts) {
      for (const char* b : texts) EXPECT_EQ(read(a) == read(b), a == b) << a << " and " << b;
    }
  };
  allDiffer(expInt,
            {"(Number 1)",
             "(Number 2)",
             "(Variable x)",
             "(Variable X)",
             "(Array a (Number 1))",
             "(Array b (Number 1))",
             "(Array a (Number 2))",
             "(Function f [])",
             "(Function g [])",
             "(Function f [(Number 1)])",
             "(Function f [(Number 2)])",
             "(Neg (Number 1))",
             "(Neg (Number 2))",
             "(I_Plus (Number 1) (Number 1))",
             "(I_Plus (Number 1) (Number 2))",
             "(I_Plus (Number 2) (Number 1))",
             "(I_Mod (Number 1) (Number 1))"});
  allDiffer(command,
            {"(Skip)",
             "(Call p)",
             "(Call q)",
             "(Assert (B_Top))",
             "(Assert (B_Bottom))",
             "(Assign (x) (Number 1))",
             "(Assign (y) (Number 1))",
             "(Assign (x) (Number 2))",
             "(Comp (Skip) (Skip))",
             "(Comp (Skip) (Call p))",
             "(Comp (Call p) (Skip))",
             "(If (B_Top) (Skip) (Skip))",
             "(If (B_Bottom) (Skip) (Skip))",
             "(If (B_Top) (Call p) (Skip))",
             "(If (B_Top) (Skip) (Call p))",
             "(While (B_Top) (Skip))",
             "(While (B_Bottom) (Skip))",
             "(While (B_Top) (Call p))"});
  allDiffer(procedure, {"(Proc p (Skip))", "(Proc q (Skip))", "(Proc p (Call p))"});

  const ExpInt one = expInt("(Number 1)");
  // The reader gives version 0, so version 1 of the same name must differ.
  EXPECT_TRUE(ExpInt(Variable{1, "x"}) != expInt("(Variable x)"));
  EXPECT_TRUE(ExpInt(Array{1, "a", one}) != expInt("(Array a (Number 1))"));
  EXPECT_TRUE(Command(Assign{1, "x", one}) != command("(Assign (x) (Number 1))"));
  EXPECT_TRUE(Flag(Dsl{"a"}) == Flag(Dsl{"a"}) && Flag(Dsl{"a"}) != Flag(Dsl{"b"}));
  // Bounds are equal by number, not by spelling.
  EXPECT_TRUE(Flag(Bound{DeferredInt("7")}) == Flag(Bound{DeferredInt("0x7")}));
}

// The operands x and y already differ, so abc is not converted. Comparing a term with its own copy
// must still convert it and fail, so there can be no shortcut for shared terms.
TEST(Equality, ConvertsOnlyTheNumbersThatItReaches) {
  const ExpInt bad = expInt("(I_Plus (Variable x) (Number abc))");
  EXPECT_TRUE(bad != expInt("(I_Plus (Variable y) (Number 1))"));
  EXPECT_TRUE(Flag(Bound{DeferredInt("abc")}) != Flag(Version{}));
  const ExpInt shared = bad;
  EXPECT_EQ(failureOf([&] { static_cast<void>(bad == shared); }), "Prelude.read: no parse");
}

TEST(ShowFlag, QuotesPathsAndGroupsOperands) {
  const std::vector<std::tuple<Flag, int, std::string>> cases{
      {Version{}, 11, "Version"},
      {Bound{DeferredInt("07")}, 10, "Bound 7"},
      {Bound{DeferredInt("-7")}, 11, "(Bound (-7))"},
      {Dsl{R"(a"b\)"}, 11, R"((Dsl "a\"b\\"))"},
      {Dsl{"é1éa\x7F\n\x0EH\x0EI\x01"}, 0, R"(Dsl "\233\&1\233a\DEL\n\SO\&H\SOI\SOH")"},
  };
  for (const auto& [flag, precedence, text] : cases) {
    EXPECT_EQ(textOf(showFlag, flag, precedence), text);
  }
  EXPECT_EQ(textOf(showFlags, std::vector<Flag>{}), "[]");
}

}  // namespace
}  // namespace unspool
