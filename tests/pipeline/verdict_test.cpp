// The promise itself: the script is satisfiable exactly when some execution fails.
#include <random>

#include "helpers.hpp"
#include "pipeline/interpreter.hpp"

namespace unspool {
namespace {

// Chosen so that usual spellings clash: x at 10 and x1 at 0, y at 1 and the function y1.
const std::vector<std::string> variables{"x", "x1", "y", "y1", "z'"};
const std::vector<std::string> functions{"f", "y1", "abs"};
// Kept apart from the variables, so that no randomly drawn assignment writes to a counter.
// Commands are drawn with a depth of at most 3 and loops only from depth 1 on, so counters[depth]
// stays in range, and loops nested within one procedure use different names.
const std::vector<std::string> counters{"i", "i1", "i2", "i3"};
constexpr std::int64_t bound = 3;

/// Random DSL text. The fields of a term are drawn inside braces, which fixes their order.
class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  // Both ends are included, and high must not be below low. For -4 and 4 the remainder by 9 is 0
  // to 8, which gives -4 to 4.
  std::int64_t between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(random_() % static_cast<unsigned>(high - low + 1));
  }

  std::string pick(const std::vector<std::string>& choices) {
    return choices[random_() % choices.size()];
  }

  /// May call the procedures p0 to p(callable - 1).
  std::string anyCommand(std::size_t depth, std::int64_t callable) {
    const auto part = [&] { return anyCommand(depth - 1, callable); };
    // Depth 0 draws only from cases 0 to 3, which have no commands as parts, so the recursion
    // ends. Deeper levels draw from 3 to 10: case 3 ends a branch early, and 7 to 10 all fall to
    // the default, which makes half of the draws sequences.
    switch (depth == 0 ? between(0, 3) : between(3, 10)) {
      // One draw in six is an assertion. If it were more frequent, fewer programs would run to
      // their end, and the test below needs more than half of them to do so.
      case 0: return between(0, 5) == 0 ? group({"Assert", anyCondition(1)}) : "(Skip)";
      case 1: return group({"Assign", term(pick(variables)), var(pick(variables))});
      // The remainder by 13 keeps the stored value between 0 and 12, so that repeated assignments
      // in loops cannot make the numbers grow.
      case 2: return group({"Assign", term(pick(variables)), term("I_Mod", anyInt(2), num(13))});
      case 3:
        // Calls lead only to procedures with a lower number, which rules out recursion. For p0
        // callable is 0, and an assignment takes the place of the call.
        if (callable > 0) return term("Call", toString('p', between(0, callable - 1)));
        return group({"Assign", term(pick(variables)), anyInt(0)});
      case 4:
      case 5: return group({"If", anyCondition(1), part(), part()});
      case 6: return loop(counters[depth], part());
      default: return group({"Comp", part(), part()});
    }
  }

 private:
  static std::string group(const std::vector<std::string>& parts) {
    return term(toString(joined(std::span(parts), " ")));
  }

  std::string loop(const std::string& counter, const std::string& body) {
    // One loop in ten counts to 3, the bound, which is a failure even though its condition would
    // be false by then. The others count to 1 or 2 and have a turn to spare.
    const std::int64_t turns = between(0, 9) == 0 ? bound : between(1, bound - 1);
    return sequence(
        {assign(counter, num(0)),
         term("While",
              term("B_Lt", var(counter), num(turns)),
              sequence({body, assign(counter, term("I_Plus", var(counter), num(1)))}))});
  }

  std::string anyInt(int depth) {
    const auto part = [&] { return anyInt(depth - 1); };
    // Case 3, a variable, is within both ranges, so a deep expression can also end early. The
    // right operand of I_Times, I_Div and I_Mod is 3 or -2: products stay small, and division by
    // zero, whose result SMT-LIB leaves open, does not occur.
    switch (depth == 0 ? between(0, 3) : between(3, 9)) {
      case 0: return num(between(-4, 4));
      case 1:
      case 2:
      case 3: return var(pick(variables));
      case 4: return group({"Neg", part()});
      case 5: return group({pick({"I_Plus", "I_Minus"}), part(), part()});
      case 6: return group({pick({"I_Times", "I_Div", "I_Mod"}), part(), pick({num(3), num(-2)})});
      case 7: return group({"Function", pick(functions), "[]"});
      case 8: return group({"Function", pick(functions), "[", part(), "]"});
      default: return group({"Function", pick(functions), "[", part(), ",", part(), "]"});
    }
  }

  std::string anyCondition(int depth) {
    const auto part = [&] { return anyCondition(depth - 1); };
    // At depth 0, one draw in six is a constant and the rest are comparisons. Deeper levels reach
    // the connectives in cases 6 to 8, whose parts are one level lower.
    switch (depth == 0 ? between(0, 5) : between(3, 9)) {
      case 0: return pick({"(B_Top)", "(B_Bottom)"});
      case 6: return group({"B_Not", part()});
      case 7:
      case 8: return group({pick({"B_And", "B_Or", "B_Then"}), part(), part()});
      default:
        return group(
            {pick({"B_Eq", "B_Neq", "B_Le", "B_Lt", "B_Gt", "B_Ge"}), anyInt(1), anyInt(0)});
    }
  }

  std::mt19937 random_;
};

// The conjunction starts from B_Top, so that an empty map still gives a valid condition.
std::string describe(const std::map<std::string, std::int64_t>& state) {
  std::string text = "(B_Top)";
  for (const auto& [name, value] : state) {
    text = term("B_And", text, term("B_Eq", var(name), num(value)));
  }
  return text;
}

// Pins the function values that the interpreter made up, since a solver could otherwise choose
// others. The value -1 for f at 2 and 3 becomes an equation between f [2,3] and -1.
std::string describe(const std::map<Interpreter::Application, std::int64_t>& applications) {
  std::string text = "(B_Top)";
  for (const auto& [application, value] : applications) {
    const std::string args = toString('[', joined(std::span(application.second), ",", num), ']');
    text = term("B_And", text, term("B_Eq", term("Function", application.first, args), num(value)));
  }
  return text;
}

// With its inputs pinned, a program has one execution. Asserting the state that it ends in must be
// unsat, unless it fails on the way; asserting any other state must be sat.
TEST(Verdict, AgreesWithTheInterpreterOnRandomPrograms) {
  constexpr unsigned programs = 200;
  const Sandbox box;
  unsigned proofs = 0;
  for (unsigned seed = 0; seed < programs; ++seed) {
    // The seed alone determines the program and its inputs, so the seed in a failure message is
    // enough to draw them again.
    Generator generator(seed);
    Interpreter interpreter;
    interpreter.bound = bound;
    std::string dsl;
    for (std::int64_t i = 0; i < 3; ++i) {
      const std::string text =
          term("Proc", toString('p', i), generator.anyCommand(static_cast<std::size_t>(i) + 1, i));
      const Procedure parsed = procedure(text);
      interpreter.procedures.emplace(parsed.name, parsed.body);
      dsl += text + '\n';
    }
    for (const auto* names : {&variables, &counters}) {
      for (const std::string& name : *names) interpreter.state[name] = generator.between(-5, 5);
    }
    // The inputs have to be described before the run, which overwrites state, and the applications
    // after it, since the run is what fills them.
    const std::string inputs = describe(interpreter.state);
    const std::string body = "(Comp (Call p2) (Call p1))";
    interpreter.run(command(body));
    const std::string pins = term("B_And", inputs, describe(interpreter.applications));

    const auto check = [&](const std::string& expected) {
      const std::string checked = sequence({body, term("Assert", describe(interpreter.state))});
      // With other inputs or function values the program merely skips, so a solver can find a
      // failure only in the execution that the interpreter followed.
      const std::string program = dsl + line(term("If", pins, checked, "(Skip)"));
      // An ASSERT leaves only this lambda, so the loop over the seeds goes on after a mismatch.
      ASSERT_EQ(box.translate(program, toString(bound)), outcome({"p.dsl"})) << program;
      ASSERT_EQ(box.verdict(z3), expected) << "seed " << seed << ":\n" << program;
    };
    check(interpreter.failed ? "sat" : "unsat");
    if (interpreter.failed) continue;
    ++proofs;
    // One variable is now off by one, so the closing assertion must fail. This exposes a script
    // that is unsatisfiable whatever the program does.
    ++interpreter.state[generator.pick(variables)];
    check("sat");
  }
  // Programs that fail on the way are sat for any final state and show little, so more than half
  // have to get through, though at least one has to fail.
  EXPECT_GT(proofs, programs / 2) << "the programs no longer discriminate";
  EXPECT_LT(proofs, programs) << "no program fails";
}

TEST(Verdict, IsRightWhereItIsEasyToGetWrong) {
  const std::string f = "(Function f [(Variable x)])";
  const std::string stepX = assign("x", term("I_Plus", var("x"), num(1)));
  const auto countTo = [&](std::int64_t turns) {
    return sequence(
        {assign("x", num(0)), term("While", term("B_Lt", var("x"), num(turns)), stepX)});
  };
  // After stepX, f is applied to another x and may differ from the saved a, hence sat, while f
  // equals itself for the same x. Counting to 2 stays below the bound and counting to 3 reaches
  // it. The large Number is 2^64 - 5 and has to be read as -5, or its assertion would fail.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"(Skip)", "unsat"},
      {sequence({assign("a", f), stepX, term("Assert", term("B_Eq", var("a"), f))}), "sat"},
      {term("Assert", term("B_Eq", f, f)), "unsat"},
      {sequence(
           {term(
                "If", term("B_Lt", var("x"), num(0)), assign("x", term("Neg", var("x"))), "(Skip)"),
            term("Assert", term("B_Ge", var("x"), num(0)))}),
       "unsat"},
      {countTo(bound - 1), "unsat"},
      {countTo(bound), "sat"},
      {term("Assert", term("B_Eq", "(Number 18446744073709551611)", num(-5))), "unsat"},
  };
  const Sandbox box;
  for (const auto& [body, expected] : cases) {
    ASSERT_EQ(box.translate(line(body), toString(bound)), outcome({"p.dsl"})) << body;
    for (const std::string_view solver : {z3, cvc5}) {
      EXPECT_EQ(box.verdict(solver), expected) << solver << ' ' << body;
    }
  }
}

}  // namespace
}  // namespace unspool
