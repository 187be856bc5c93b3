/*
 * Runs the program on files from the source tree: the examples must get their known verdicts from
 * both solvers, and the tour must give exactly the stored outputs.
 */
#include <map>

#include "helpers.hpp"

namespace unspool {
namespace {

TEST(Examples, HaveTheVerdictsThatTheReadmeGives) {
  const std::map<std::string, std::string> verdicts{{"absolute.dsl", "sat"},
                                                    {"function.dsl", "unsat"},
                                                    {"sum.dsl", "unsat"},
                                                    {"swap.dsl", "unsat"}};
  const Sandbox box;
  std::string listed;
  for (const auto& [name, expected] : verdicts) {
    ASSERT_EQ(box.run(R"(cp "$SOURCE/examples/$1" p.dsl && unspool -b 3 -f p.dsl)", name),
              outcome({"p.dsl"}));
    EXPECT_EQ(box.verdict(z3), expected) << name;
    EXPECT_EQ(box.verdict(cvc5), expected) << name;
    listed += name + '\n';
  }
  // The map is sorted by name, so listed matches the output of ls, and an example without a
  // verdict here makes the two differ.
  EXPECT_EQ(box.run(R"(cd "$SOURCE/examples" && ls *.dsl)").out, listed);
}

TEST(Outputs, AreByteForByteTheCheckedOnes) {
  // diff fails and prints on a difference, which spoils the expected outcome.
  EXPECT_EQ(Sandbox().run(R"(
      cp "$SOURCE/tests/data/tour.dsl" . && unspool -b 1 -f tour.dsl &&
      diff "$SOURCE/tests/data/tour.dsl.smt" . && diff "$SOURCE/tests/data/tour.dsl.tex" .)"),
            outcome({"tour.dsl"}));
}

}  // namespace
}  // namespace unspool
