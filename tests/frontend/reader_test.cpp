/*
 * Exercises the DSL reader from single tokens up to whole procedures. A reader takes a source and
 * gives either a value with the place where it stopped, or nothing. The tests therefore check both
 * what was built and how much text was used. Numbers are not judged here: a Number holds its token
 * unconverted.
 */
#include "frontend/reader/procedures.hpp"
#include "helpers.hpp"

namespace unspool {
namespace {

/// The bytes that the reader takes from the front of the text, or "none".
std::string taken(auto reader, std::string_view text) {
  Source source(text);
  const auto reading = reader(source);
  // The text from the start up to where the reader stopped, with any white space that it skipped
  // in front.
  return reading ? std::string(Text(source).upTo(reading->rest)) : "none";
}

// A token goes on as long as the text still fits, and gives back a tail that does not complete. In
// "1e+" no digit follows the exponent, so only 1 is taken. In "0o8" the 8 is not octal, so the
// token is 0.
TEST(Tokens, AreCutAtTheirLongest) {
  // The token, then what must stay behind it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {"(", "("},
      {"`", "a"},
      {"x1'", " y"},
      {"_1", "-b"},
      {"x", ".y"},
      {"--", "5"},
      {R"(!@#$%&*+./<=>?\^|:-~)", "("},
      {"NaN", "x"},
      {"Infinity", "2"},
      {"Inf", ""},
      {"12", "abc"},
      {"1", "."},
      {"1.5", ".2"},
      {"1", "e+"},
      {"1E-5", ")"},
      {"1.5e3", "x"},
      {"0", "xg"},
      {"0X1f", ".5"},
      {"0O17", "8"},
      {"0", "o8"},
      {"0", "b1"},
      {"x²", "§"},
      {"é1", ""},
      {"e\u0301日本", "\u3000"},
      {"x", "\U0001F600"},
      {"x", "\u08A0"},  // a letter only since Unicode 6.1
      {"'a'", ")"},
      {"'\"'", ""},
      {"'é'", ""},
      {R"('\'')", ""},
      {R"('\SOH')", ""},
      {R"('\SO')", ""},
      {R"('\DEL')", ""},
      {R"('\^\')", ""},
      {R"('\X10FFFF')", ""},
      {R"('\O17')", ""},
      {R"('\1114111')", ""},
      {R"("a b")", " x"},
      {R"("\"\&\   \\SP")", "\""},
  };
  for (const auto& [token, rest] : cases) {
    // Five kinds of white space stand in front. They must be skipped and kept out of the value,
    // but they count as taken.
    const std::string text = toString(" \t\r\u00A0\u180E", token, rest);
    Source source(text);
    const auto reading = nextToken(source);
    ASSERT_TRUE(reading) << text;
    EXPECT_EQ(reading->value, token) << text;
    EXPECT_EQ(taken(nextToken, text) + rest, text);
  }
}

// 1114112 is one past the last code point. 4294967297 is 2 to the 32nd plus 1, which would pass as
// 1 if the value were allowed to wrap in 32 bits. '\&' stands for no character at all, so it
// cannot be a character literal.
TEST(Tokens, CannotStartEverywhere) {
  for (const char* text : {"\x01",
                           "²",
                           "\u0085",
                           "\u2028",
                           "\uFEFF",
                           "§",
                           "'",
                           "''",
                           "'''",
                           "'ab'",
                           R"('\')",
                           R"('\&')",
                           R"('\1114112')",
                           R"('\4294967297')",
                           R"('\x')",
                           R"('\^a')",
                           "\"a",
                           R"("\q")",
                           R"("\ a")",
                           "\"\xFF\""}) {
    EXPECT_EQ(taken(nextToken, text), "none") << text;
  }
}

TEST(Readers, BuildEachAlternativeWithItsFieldsInOrder) {
  const ExpInt x = Variable{0, "x"};
  const ExpInt two = Number{DeferredInt("2")};
  const std::vector<ExpInt> args{x, two};
  const ExpBool yes = B_Top{};
  const ExpBool no = B_Bottom{};
  const Command skip = Skip{};
  const Command call = Call{"p"};
  // Reads the term with its own reader and again through the reader of its whole family, which
  // must choose the same alternative. The reader must also stop right behind the closing
  // parenthesis, and refuse the same fields under another keyword.
  const auto check = [](auto member, auto readsAny, const std::string& fields, auto expected) {
    const std::string text = term(member.keyword, fields);
    Source source(text);
    const auto reading = member(source);
    ASSERT_TRUE(reading) << text;
    // The expected value may be a bare alternative such as Neg, so it is first converted to the
    // type that the reader gives.
    EXPECT_TRUE(reading->value == decltype(reading->value)(expected)) << text;
    EXPECT_TRUE(readsAny(text) == reading->value) << text;
    EXPECT_EQ(taken(member, text + " tail"), text);
    EXPECT_EQ(taken(member, term("Other", fields)), "none");
  };
  const std::string ints = "(Variable x)(Number 2)";
  const std::string bools = "(B_Top) (B_Bottom)";

  check(readsNumber, expInt, "0x2", two);
  check(readsVariable, expInt, "x", x);
  check(readsArray, expInt, "a (Variable x)", Array{0, "a", x});
  // The argument list may stand in extra parentheses of its own.
  check(readsFunction, expInt, "f (([(Variable x),(Number 2)]))", Function{"f", args});
  check(readsNeg, expInt, "(Variable x)", Neg{x});
  check(readsI_Plus, expInt, ints, I_Plus{x, two});
  check(readsI_Minus, expInt, ints, I_Minus{x, two});
  check(readsI_Times, expInt, ints, I_Times{x, two});
  check(readsI_Div, expInt, ints, I_Div{x, two});
  check(readsI_Mod, expInt, ints, I_Mod{x, two});
  check(readsB_Top, expBool, "", yes);
  check(readsB_Bottom, expBool, "", no);
  check(readsB_Not, expBool, "(B_Top)", B_Not{yes});
  check(readsB_And, expBool, bools, B_And{yes, no});
  check(readsB_Or, expBool, bools, B_Or{yes, no});
  check(readsB_Then, expBool, bools, B_Then{yes, no});
  check(readsB_Eq, expBool, ints, B_Eq{x, two});
  check(readsB_Neq, expBool, ints, B_Neq{x, two});
  check(readsB_Le, expBool, ints, B_Le{x, two});
  check(readsB_Lt, expBool, ints, B_Lt{x, two});
  check(readsB_Gt, expBool, ints, B_Gt{x, two});
  check(readsB_Ge, expBool, ints, B_Ge{x, two});
  check(readsSkip, command, "", skip);
  check(readsAssert, command, "(B_Top)", Assert{yes});
  check(readsAssign, command, "(y) (Variable x)", Assign{0, "y", x});
  check(readsComp, command, "(Skip) (Call p)", Comp{skip, call});
  check(readsIf, command, "(B_Top) (Skip) (Call p)", If{yes, skip, call});
  check(readsWhile, command, "(B_Top) (Call p)", While{yes, call});
  check(readsCall, command, "p", call);
  check(readsProc, procedure, "q (Skip)", Proc{"q", skip});
}

// Even a parenthesis is a name where a name is due, and a quoted name keeps its quotes. "(Number
// x)" is accepted for the same reason: its token is checked only on conversion.
TEST(Readers, TakeAnyTokenAsAName) {
  for (const char* name : {"(", ")", "42", "<=>", "I_Plus", "x'", R"("my proc")", "'\\n'"}) {
    EXPECT_EQ(expInt(var(name)).as<Variable>().name, name);
    EXPECT_EQ(command(assign(name, "(Number x)")).as<Assign>().name, name);
  }
}

// Some of these fail because of how tokens are cut. In "(Variable )" the parenthesis becomes the
// name, and then none is left to close the term. "(Number5)" is a single word, not a keyword with
// a field. "-5" is two tokens, and so is NaNx, where a term has room for one. "(B_Top)" is well
// formed but belongs to another family.
TEST(Readers, RejectEveryOtherShape) {
  for (const char* text : {"",
                           "Variable x",
                           "((Variable x))",
                           "(Variable )",
                           "(Variable x",
                           "(Variable x y)",
                           "(variable x)",
                           "(Number5)",
                           "(Number -5)",
                           "(Array a b)",
                           "(Function f)",
                           "(Function f ())",
                           "(Function f [,])",
                           "(Function f [(Number 1),])",
                           "(Function f ([])",
                           "(Function f [(Number 1) (Number 2)])",
                           "(Function f [(Number 1))",
                           "(B_Top)"}) {
    EXPECT_EQ(taken(readsExpInt, text), "none") << text;
  }
  for (const char* text : {"B_Top",
                           "(B_Top1)",
                           "(B_Or (B_Top))",
                           "(B_Not (B_Top) (B_Top))",
                           "(B_Eq (B_Top) (B_Top))",
                           "(B_And (Number 1) (B_Top))"}) {
    EXPECT_EQ(taken(readsExpBool, text), "none") << text;
  }
  for (const char* text : {"(Assign x (Number 1))",
                           "(Call (p))",
                           "(Call NaNx)",
                           "(Call)",
                           "(If (B_Top) (Skip))",
                           "(While (B_Top) (Skip) (Skip))"}) {
    EXPECT_EQ(taken(readsCommand, text), "none") << text;
  }
}

}  // namespace
}  // namespace unspool
