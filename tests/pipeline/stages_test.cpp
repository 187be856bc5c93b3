/*
 * Checks the stages between parsing and writing: inlining of calls, unwinding of loops, single
 * assignment, the condition sets, and the counts that refuse an expansion that is too large. The
 * tests build commands from DSL text with the helpers, apply a stage, and compare the outcome with
 * an expected term, text or message. Where a stage has nothing to change, identities are compared
 * instead of contents, so that a rebuilt copy does not pass for the shared term.
 */
#include "helpers.hpp"
#include "pipeline/expansion.hpp"
#include "pipeline/inlining.hpp"
#include "pipeline/normal_form.hpp"
#include "pipeline/single_assignment.hpp"
#include "pipeline/unwinding.hpp"
#include "writers/plain_text.hpp"

namespace unspool {
namespace {

std::vector<Procedure> procedures(std::initializer_list<const char*> lines) {
  std::vector<Procedure> all;
  for (const char* text : lines) all.push_back(procedure(text));
  return all;
}

/// The plain text form without its white space.
std::string compact(Command c) {
  std::string text = textOf(showCommand, c);
  std::erase_if(text, [](char byte) { return byte <= ' '; });
  return text;
}

TEST(Inlining, ReplacesCallsEverywhereAndSharesTheRest) {
  const auto all = procedures({"(Proc p (While (B_Top) (If (B_Top) (Call q) (Call r))))",
                               "(Proc q (Comp (Call r) (Call r)))",
                               "(Proc r (Comp (Skip) (Assert (B_Top))))"});
  ProcedureTable table(all);
  const std::string r = "(Comp (Skip) (Assert (B_Top)))";
  // The body of r arrives by two routes: twice through q and once directly. The loop stays as it
  // is, since unwinding belongs to step1.
  EXPECT_TRUE(step0(table, Call{"p"}) ==
              command(term("While", "(B_Top)", term("If", "(B_Top)", term("Comp", r, r), r))));
  // A body without calls must come back as the very term that was parsed.
  EXPECT_EQ(step0(table, Call{"r"}).identity(), all[2].body.identity());
}

TEST(Inlining, ReportsTheFirstFaultyCall) {
  const auto all = procedures({"(Proc self (Call self))",
                               "(Proc a (Call b))",
                               "(Proc b (Call c))",
                               "(Proc c (Call b))",
                               "(Proc two (Skip))",
                               "(Proc two (Skip))"});
  // Calls are followed depth first and from left to right: a leads to b, b to c and c back to b,
  // so b is named and not a, and the missing A behind it is not reached. With A in front, the
  // missing procedure is reported instead. That two is declared twice matters only once it is
  // called.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"(Call self)", "[ERROR]: recursive call of procedure [self]"},
      {"(Comp (Call a) (Call A))", "[ERROR]: recursive call of procedure [b]"},
      {"(Call a)", "[ERROR]: recursive call of procedure [b]"},
      {"(Comp (Call A) (Call a))", "[ERROR]: procedure [A] NOT found"},
      {"(If (B_Top) (Call two) (Call A))", "[ERROR]: multiple decalarations of procedure [two]"},
  };
  ProcedureTable table(all);  // One for all: a failure must leave nothing behind in it.
  for (const auto& c : cases) {
    EXPECT_EQ(failureOf([&] { step0(table, command(c.first)); }), c.second);
  }
}

TEST(Unwinding, GivesEveryLoopTheWholeBound) {
  const std::string stop = "(Assert (B_Bottom))";
  // Spells out two turns around a body. The innermost rest is the false assertion, so an execution
  // that still wants a third turn fails there.
  const auto twice = [&](const std::string& body) {
    const auto copy = [&](const std::string& rest) {
      return term("If", "(B_Top)", term("Comp", body, rest), "(Skip)");
    };
    return copy(copy(stop));
  };
  const Command nested = command("(While (B_Top) (While (B_Top) (Skip)))");
  // The inner loop gets the full bound in each turn of the outer one, so its body occurs 2 * 2 = 4
  // times. With bound 0 nothing but the false assertion is left.
  EXPECT_TRUE(step1(DeferredInt("2"), nested) == command(twice(twice("(Skip)"))));
  EXPECT_TRUE(step1(DeferredInt("0"), nested) == command(stop));

  const Command loopFree = command("(If (B_Top) (Comp (Skip) (Skip)) (Skip))");
  // The bound's text is no number. A command without loops must not fail because of it, and must
  // not be rebuilt either.
  EXPECT_EQ(step1(DeferredInt("unused"), loopFree).identity(), loopFree.identity());
}

TEST(SingleAssignment, NumbersReadsWritesAndMerges) {
  const auto set = [](const char* name) { return assign(name, var(name)); };
  const auto either = [](const std::string& a, const std::string& b) {
    return term("If", term("B_Lt", var("x"), num(2)), a, b);
  };
  // The right side is read before the write takes the next number, so x = x becomes x_{1}=x_{0},
  // and X counts apart from x. The array x stays at 0 although the variable x has reached 1. In
  // the fourth case the branches end with x at 1 and at 2, so both append a write to x_{3}, and
  // the code behind the conditional reads x_{3}. Where neither branch writes, nothing is appended.
  const std::vector<std::pair<std::string, std::string>> cases{
      {sequence({set("x"), set("x"), set("X")}), "x_{1}=x_{0};x_{2}=x_{1};X_{1}=X_{0}"},
      {sequence({set("x"), assign("y", "(Function f [(Array x (Neg (Variable x)))])")}),
       "x_{1}=x_{0};y_{1}=f(x_{0}[-x_{1}])"},
      {either("(Skip)", "(Skip)"), "if(x_{0}<2){skip}else{skip}"},
      {sequence({set("x"), either("(Skip)", set("x")), set("x")}),
       "x_{1}=x_{0};if(x_{1}<2){skip;x_{3}=x_{1}}else{x_{2}=x_{1};x_{3}=x_{2}};x_{4}=x_{3}"},
      // Merges come in the then-branch's order, and untouched names have theirs too.
      {sequence({set("u"), either(set("t"), sequence({set("e"), set("t")}))}),
       "u_{1}=u_{0};if(x_{0}<2){t_{1}=t_{0};u_{2}=u_{1};t_{2}=t_{1};e_{2}=e_{0}}"
       "else{e_{1}=e_{0};t_{1}=t_{0};u_{2}=u_{1};t_{2}=t_{1};e_{2}=e_{1}}"},
  };
  for (const auto& [dsl, expected] : cases) {
    EXPECT_EQ(compact(dSAF({}, command(dsl)).command), expected) << dsl;
  }
}

TEST(SingleAssignment, LeavesTheMergedMemoryAndSharesWhatItDoesNotRename) {
  const Memory memory = dSAF({}, command("(If (B_Top) (Skip) (Assign (x) (Number 1)))")).memory;
  // The then-branch leaves x at 0 and the else-branch at 1, so the merge writes number 2.
  EXPECT_EQ(memLookup("x", memory), 2);
  EXPECT_EQ(failureOf([&] { memLookup("y", memory); }), "not in this memory");
  // The lookup of y fails in this memory, yet renaming an expression over y must leave y alone and
  // return the same term.
  const ExpBool other = expBool("(B_Not (B_Eq (Function f [(Variable y)]) (Number 1)))");
  EXPECT_EQ(renameExpBool(other, memory).identity(), other.identity());
}

TEST(NormalForm, GuardsGrowToTheRightAndEndWithTheirConditional) {
  const std::string a = term("B_Lt", var("a"), num(0));
  const std::string b = term("B_Lt", var("b"), num(0));
  const std::string body =
      sequence({term("If", a, "(Skip)", term("If", b, assign("x", num(1)), "(Assert (B_Bottom))")),
                term("Assert", b)});
  ConditionSets sets;
  skim(step3(command(body), B_Top{}), sets);

  // The guard starts as the B_Top given to step3. The else-branch of the outer conditional adds
  // its negated condition on the right, and the inner conditional then adds b or its negation. The
  // last assertion stands behind both conditionals, so its guard is plain B_Top again.
  const std::string notA = term("B_And", "(B_Top)", term("B_Not", a));
  // Assignments end up as equations in setC and assertions in setP, there in program order. The
  // skipped branch adds to neither.
  const std::vector setC{
      expBool(term("B_Then", term("B_And", notA, b), term("B_Eq", var("x"), num(1))))};
  const std::vector setP{
      expBool(term("B_Then", term("B_And", notA, term("B_Not", b)), "(B_Bottom)")),
      expBool(term("B_Then", "(B_Top)", b))};
  EXPECT_TRUE(sets.setC == setC);
  EXPECT_TRUE(sets.setP == setP);
}

TEST(Expansion, IsCountedExactly) {
  // A check that goes through makes failureOf answer "no failure", so a different text means a
  // refusal.
  const auto isRefused = [](auto check, std::int64_t limit) {
    return failureOf([&] { check(limit); }) != "no failure";
  };

  // q has 5 terms, and p has 3 copies of If, B_Top, Comp, q and Skip around Assert and B_Bottom.
  const auto all = procedures({"(Proc p (While (B_Top) (Call q)))",
                               "(Proc q (Assign (x) (Function f [(Neg (Number 1)),(Number 1)])))"});
  const auto expansion = [&](std::int64_t limit) {
    checkExpansion(all, ProcedureTable(all), DeferredInt("3"), limit);
  };
  // Three copies of 4 + 5 terms and the closing 2 make 29 for p, and q itself adds 5, which gives
  // 34. A count equal to the limit is still accepted.
  EXPECT_FALSE(isRefused(expansion, 34));
  EXPECT_TRUE(isRefused(expansion, 33));

  // The inner conditional merges a and c, and the outer one a, b and c: six terms each.
  const Command nested =
      command(sequence({assign("a", num(0)),
                        term("If",
                             "(B_Top)",
                             assign("b", num(0)),
                             term("If", "(B_Top)", assign("c", num(0)), assign("a", num(0))))}));
  const auto merges = [&](std::int64_t limit) { checkMerges(nested, limit); };
  // Two names at the inner conditional and three at the outer one make 5 * 6 = 30.
  EXPECT_FALSE(isRefused(merges, 30));
  EXPECT_TRUE(isRefused(merges, 29));
}

}  // namespace
}  // namespace unspool
