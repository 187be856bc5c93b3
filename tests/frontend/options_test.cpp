/*
 * Runs the option parser on argument lists and compares its three results: the flags in order, the
 * arguments left over, and the error texts. Flags are compared in printed form, which also
 * converts their bounds. The last test brings its own table, because the tool's own options have
 * no names that could be confused.
 */
#include "frontend/options.hpp"

#include "frontend/show_flag.hpp"
#include "helpers.hpp"

namespace unspool {
namespace {

TEST(Options, GiveFlagsLeftoversAndErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string flags;
    std::vector<std::string> leftovers = {};
    std::string errors = {};
  };
  // An option that needs an argument takes the rest of its cluster or else the next argument, even
  // "-1" or "--". After -v the rest of a cluster may be a long option: "-v-bound=3" reads as -v
  // --bound=3, and "-v-" as -v --. The first plain argument ends the options. Unrecognized options
  // are reported after other errors, even if they came first.
  const std::vector<Case> cases{
      {{"-vb3", "-vvb", "4"}, "[Version,Bound 3,Version,Version,Bound 4]"},
      {{"-b", "-1", "-f", "--", "-f=a"}, R"([Bound (-1),Dsl "--",Dsl "=a"])"},
      {{"--bound=3", "--b", "4", "--fi=a=b", "--file="}, R"([Bound 3,Bound 4,Dsl "a=b",Dsl ""])"},
      {{"-v-bound=3", "--"}, "[Version,Bound 3]"},
      {{"-v-", "-b", "1"}, "[Version]", {"-b", "1"}},
      {{"-v", "x", "-v"}, "[Version]", {"x", "-v"}},
      {{"-", "-v"}, "[]", {"-", "-v"}},
      {{""}, "[]", {""}},
      {{"-b"}, "[]", {}, "option `-b' requires an argument 34\n"},
      {{"--ver=1"}, "[]", {}, "option `--ver' doesn't allow an argument\n"},
      {{"-xvé", "--bounds=3", "--f"},
       "[Version]",
       {},
       "option `--f' requires an argument /Absolute/Path/file.dsl\nunrecognized option `-x'\n"
       "unrecognized option `-é'\nunrecognized option `--bounds=3'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ParsedOptions parsed = parseOptions(c.arguments, cmdOptions);
    EXPECT_EQ(textOf(showFlags, parsed.flags), c.flags);
    EXPECT_EQ(parsed.leftovers, c.leftovers);
    EXPECT_EQ(toString(joined(std::span(parsed.errors), "")), c.errors);
  }
}

// "--in" is a prefix of inn as well, but names the first option exactly. "--i" fits two, and the
// columns are as wide as those two need, whatever the third would take.
TEST(Options, AnExactNameBeatsAPrefixAndTheAmbiguousAreListed) {
  const std::vector<OptionSpec> table{{'a', "in", Version{}, "one"},
                                      {'b', "inn", RequiredArgument{"N", readBoundArg}, "two"},
                                      {'c', "a-long-name", Version{}, "three"}};
  const ParsedOptions parsed = parseOptions(std::vector<std::string_view>{"--in", "--i"}, table);
  EXPECT_EQ(textOf(showFlags, parsed.flags), "[Version]");
  EXPECT_EQ(parsed.errors,
            std::vector<std::string>{"option `--i' is ambiguous; could be one of:\n"
                                     "  -a    --in     one\n"
                                     "  -b N  --inn=N  two\n"});
}

}  // namespace
}  // namespace unspool
