// Inputs that are deep, huge or both. The address sanitizer cannot run under `ulimit -v`, nor
// follow a stack that is abandoned, so the suite `Exhaustion` runs in the plain build only.
#include <numeric>

#include "helpers.hpp"

namespace unspool {
namespace {

const std::string step = assign("x", term("I_Plus", var("x"), num(1)));

// For depth 2, "(Neg " and ")" around x give (Neg (Neg x)).
std::string nested(std::int64_t depth, std::string_view before, std::string_view core,
                   std::string_view after) {
  return toString(repeated(before, depth), core, repeated(after, depth));
}

/// p0 to p63, each calling the next twice.
std::vector<std::string> doublings(const std::string& last) {
  // Only p63 has last as its body. Fully expanded, p0 holds 2^63 copies of it, one more than the
  // largest std::int64_t, although the text has just 64 lines.
  std::vector<std::string> lines;
  for (std::int64_t i = 0; i < 64; ++i) {
    const std::string call = term("Call", toString('p', i + 1));
    lines.push_back(line(i < 63 ? term("Comp", call, call) : last, toString('p', i)));
  }
  return lines;
}

TEST(Depth, AMillionLevelsWorkFromReadingToWriting) {
#ifdef __SANITIZE_ADDRESS__
  constexpr std::int64_t depth = 200'000;  // The sanitizer makes frames twenty times as large.
#else
  constexpr std::int64_t depth = 1'000'000;
#endif
  // The nesting goes through the second part of a sequence, the first part, an integer, the
  // parentheses around arguments and a condition, so different paths of the code have to bear the
  // depth.
  const std::vector<std::string> bodies{
      nested(depth, "(Comp (Skip) ", step, ")"),
      nested(depth, "(Comp ", step, " (Skip))"),
      assign("x", nested(depth, "(Neg ", var("x"), ")")),
      assign("x", term("Function", "f", nested(depth, "(", "[]", ")"))),
      term("If", nested(depth, "(B_And ", "(B_Top)", " (B_Top))"), step, "(Skip)"),
  };
  const Sandbox box;
  for (const std::string& body : bodies) {
    box.write("p.dsl", line(body));
    // A stack of 8192 KiB leaves about 8 bytes for each of a million levels, so one call frame per
    // level on that stack would not fit.
    EXPECT_EQ(box.run("ulimit -s 8192; unspool -b1 -f p.dsl"), outcome({"p.dsl"}))
        << body.substr(0, 40);
    // The closing lines of both outputs show that the writers came out of the nesting and reached
    // their end.
    EXPECT_EQ(box.run("tail -qn1 p.dsl.smt p.dsl.tex").out, "(exit)\r\n\\end{document}\r\n");
  }
}

TEST(Expansion, ThatCannotFitIsRefusedBeforeItIsTried) {
  const std::string tooLarge = "[error] the program would expand to more than 200000000 terms";
  const auto loops = [](std::int64_t depth) { return nested(depth, "(While (B_Top) ", step, ")"); };
  const auto file = [](auto first, auto last) {
    return std::accumulate(first, last, std::string());
  };
  const std::vector<std::string> doubling = doublings(step);
  const std::vector<std::string> cyclic = doublings("(Call p0)");
  std::vector<std::string> wide;
  for (std::int64_t i = 0; i < 10'000; ++i) wide.push_back(assign(toString('v', i), num(0)));
  wide.push_back(loops(1));

  // Eight nested loops at bound 1000 mean 10^24 copies. The wide program is refused for its
  // merges: 5000 conditionals with 10'000 names and 6 terms for each name make 300 million. The
  // bound x is no number, but that program has no loop to use it. The cyclic one must be reported
  // as recursive, not as too large.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {line(loops(1)), "9223372036854775807", tooLarge},
      {line(loops(8)), "1000", tooLarge},
      {line(sequence(wide)), "5000", tooLarge},
      {file(doubling.begin(), doubling.end()), "0", tooLarge},
      {file(doubling.rbegin(), doubling.rend()), "x", tooLarge},
      {file(cyclic.begin(), cyclic.end()), "1", "[ERROR]: recursive call of procedure [p0]"},
  };
  const Sandbox box;
  for (const auto& [dsl, bound, message] : cases) {
    EXPECT_EQ(box.translate(dsl, bound), outcome({}, message)) << dsl.substr(0, 60);
  }
}

TEST(Exhaustion, OfTheStackIsAMessage) {
  const Sandbox box;
  // These are 300 MB of opened sequences that are not closed. The stack must give out before the
  // end of the text is noticed, since the message is about depth.
  box.write("p.dsl", toString("(Proc p ", repeated("(Comp ", 50'000'000)));
  EXPECT_EQ(box.run("ulimit -v 2097152; unspool -b1 -f p.dsl"),
            outcome({}, "[error] terms are nested too deeply"));
}

TEST(Exhaustion, OfMemoryIsAMessageAndEachFileGivesItsShareBack) {
  const Sandbox box;
  const std::vector<std::string> lines = doublings(step);
  const auto lastLines = [&](std::ptrdiff_t count) {
    return std::accumulate(lines.end() - count, lines.end(), std::string());
  };
  box.write("fits", lastLines(19));  // about 100 MB of terms
  box.write("large", lastLines(23));
  // fits contains 18 doublings and large 22, so large is 16 times the size, about 1.6 GB against a
  // limit of 512 MiB. Five times fits would come to some 500 MB if the terms of finished files
  // were kept.
  EXPECT_EQ(
      box.run("ulimit -v 524288; unspool -b1 -f fits -f fits -f fits -f fits -f fits -f large"),
      outcome(std::vector<std::string>(5, "fits"), "[error] out of memory"));
}

TEST(Exhaustion, OfMemoryDoesNotStopAMessage) {
  const Sandbox box;
  // The name takes 17 MiB and the message repeats it in full. With 100 MiB of data allowed, only a
  // few copies can exist at a time.
  const std::string name(std::size_t{17} << 20, 'q');
  box.write("p.dsl", line(term("Call", name)));
  const Outcome result = box.run("ulimit -d 102400; unspool -b1 -f p.dsl");
  EXPECT_TRUE(result == outcome({}, "[ERROR]: procedure [" + name + "] NOT found"))
      << result.status << ' ' << result.err.substr(0, 200);
}

}  // namespace
}  // namespace unspool
