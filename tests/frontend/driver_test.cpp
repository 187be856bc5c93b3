// The built tool, run from a shell: messages, statuses and the order of events.
#include "helpers.hpp"

namespace unspool {
namespace {

// A whole valid program on one line. It ends with a newline, so whatever a case appends to it
// begins a second line.
const std::string good = line("(Assert (B_Top))");
const std::string noParseText = "Prelude.read: no parse";
const std::string badByte = "p.dsl: readFile: invalid argument (invalid byte sequence)";

// Each test gets its own fixture, and so a fresh folder in which a and b hold the same valid
// program.
struct Driver : testing::Test {
  Driver() {
    box.write("a", good);
    box.write("b", good);
  }

  Sandbox box;
};

// Options and paths are all checked before the first translation. Most cases also name the valid
// file a, so a missing a.smt shows that nothing was begun. The empty standard output shows that
// even the banner of -v is held back when the options are at fault.
TEST_F(Driver, FailsBeforeAnyOutput) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"unspool", "[error] please provide a bound"},
      {"unspool -b1 -b1 -f missing", "[error] please provide just one bound"},
      {"unspool -v -b1 x -f a", "unrecognized arguments: x -f a"},
      {"unspool -v -x y",
       "unrecognized option `-x'\nUsage: main [OPTION...]\n"
       "  -v                          --version                       show version number\n"
       "  -b 34                       --bound=34                      BMC unWinding bound limit\n"
       "  -f /Absolute/Path/file.dsl  --file=/Absolute/Path/file.dsl  input DSL file to read\n"},
      {"unspool -b1 -f a -f é", "é: openFile: does not exist (No such file or directory)"},
      {"LC_ALL=C unspool -b1 -f xéy", "xy: openFile: does not exist (No such file or directory)"},
      {"unspool -b1 -f a -f .", ".: openFile: inappropriate type (is a directory)"},
  };
  for (const auto& [script, message] : cases) {
    EXPECT_EQ(box.run(script), outcome({}, message)) << script;
    EXPECT_FALSE(box.has("a.smt")) << script;
  }
}

// The first run succeeds although x is no number: without a file to translate, the bound is not
// converted. In the second the banner comes out before the fault. There exec -a changes the
// program's name, and messages carry its last path component, so outcome(), which expects
// "unspool: ", does not fit.
TEST_F(Driver, PrintsTheBannerOnceAndGoesOn) {
  const std::string banner = "unspool 1.0.0 (2026)\n";
  EXPECT_EQ(box.run("unspool -v -v -b x"), (Outcome{0, banner, ""}));
  EXPECT_EQ(box.run("exec -a /some/where/tool unspool -v"),
            (Outcome{1, banner, "tool: [error] please provide a bound\n"}));
}

// Files are handled strictly in turn: a is finished, p.dsl fails and b is not begun. A script
// exists after the failure only if the fault came late enough. A blank first line leaves no
// p.dsl.smt, while a blank line after a good one does. A bad bound shows up only at p.dsl's loop,
// since a has none.
TEST_F(Driver, AFaultEndsTheRunInItsFilesTurn) {
  const std::string loop = line("(While (B_Top) (Skip))");
  struct Case {
    std::string dsl;
    std::string message;
    bool createsScript;
    std::string bound = "1";
  };
  const std::vector<Case> cases{
      {"\n", noParseText, false},
      {"\uFEFF" + good, noParseText, false},
      {"(Proc p (Skip)) (Proc q (Skip))", noParseText, false},
      {"(Proc p\n(Skip))", noParseText, false},
      {good + "\n", noParseText, true},
      {"(Proc p\xFF (Skip))", badByte, false},
      {"(Proc p (Skip)) x\xC3", badByte, false},
      {"(Proc p (Skip) x\xFF", badByte, false},
      {good + "\xED\xA0\x80", badByte, true},
      {good + "\xF4\x90\x80\x80", badByte, true},
      {"(Proc p (Skop \xFF", noParseText, false},
      {"(Proc p (Skip)))\xFF", noParseText, false},
      {good + "x\n\xFF", noParseText, true},
      {line("(Call q)") + "x", noParseText, true},
      {line("(Call q)"), "[ERROR]: procedure [q] NOT found", true},
      {good + good, "[ERROR]: multiple decalarations of procedure [main]", true},
      {line(assign("x", "(Number 1.5)")), noParseText, true},
      {line(assign("x", "(Function f [(Number y), (Array a (Number 0))])"), "p") + good,
       "smt error",
       true},
      {loop, noParseText, true, "abc"},
      {loop, "[error] the bound must not be negative", true, "-1"},
  };
  // All cases share one folder, so the script first removes the outputs of the case before.
  // Otherwise an old p.dsl.smt would pass for a new one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dsl);
    box.write("p.dsl", c.dsl);
    EXPECT_EQ(box.run(R"(rm -f *.smt *.tex; unspool -b "$1" -f a -f p.dsl -f b)", c.bound),
              outcome({"a"}, c.message));
    EXPECT_EQ(box.has("p.dsl.smt"), c.createsScript);
    EXPECT_FALSE(box.has("p.dsl.tex") || box.has("b.smt"));
    EXPECT_TRUE(box.read("a.tex").ends_with("\\end{document}\r\n"));
  }
}

// The input never ends, so the run can finish only if the reader stops at the first character that
// fits nothing, without loading the file first.
TEST_F(Driver, ReadsNoFurtherThanTheFirstFault) {
  EXPECT_EQ(box.run("ln -s /dev/zero z; unspool -b1 -f z"), outcome({}, noParseText));
}

// The text mixes a tab, a CRLF and a last line without an ending, and p calls q before q is
// declared. The script is read back before the second run replaces it, because the empty file must
// give the same one.
TEST_F(Driver, AcceptsAnyLineEndingAndAnEmptyFile) {
  EXPECT_EQ(box.translate("\t(Proc p (Call q))\r\n(Proc q(Skip) )"), outcome({"p.dsl"}));
  const std::string script = box.read("p.dsl.smt");
  EXPECT_EQ(box.translate(""), outcome({"p.dsl"}));
  EXPECT_EQ(box.read("p.dsl.smt"), script);
  EXPECT_TRUE(box.read("p.dsl.tex").ends_with("\\tableofcontents\r\n\\end{document}\r\n"));
}

// What counts is the file itself, not its path: a.smt is a hard link to b, which the command line
// calls ./b, and the next two cases use symbolic links. In the fourth, a.smt is translated as an
// input first, and then a may not replace it. Devices are exempt, so /dev/null serves as input and
// output in one run, and a file may be named twice.
TEST_F(Driver, NeverOverwritesAnInput) {
  const std::string locked = ": openFile: resource busy (file is locked)";
  EXPECT_EQ(box.run("ln b a.smt; unspool -b1 -f a -f ./b"), outcome({}, "a.smt" + locked));
  EXPECT_EQ(box.run("ln -s b b.smt; unspool -b1 -f b"), outcome({}, "b.smt" + locked));
  EXPECT_EQ(box.run("rm *.smt; ln -s b b.tex; unspool -b1 -f b"), outcome({}, "b.tex" + locked));
  EXPECT_EQ(box.run("cp a a.smt; unspool -b1 -f a.smt -f a"), outcome({"a.smt"}, "a.smt" + locked));
  EXPECT_EQ(box.read("b"), good);
  EXPECT_EQ(box.read("a.smt"), good);
  EXPECT_EQ(box.run("ln -s /dev/null n; ln -s /dev/null a.tex; unspool -b1 -f n -f a -f a"),
            outcome({"n", "a", "a"}));
}

// One background process fills p and then q. It opens q only once p has taken everything, so a
// tool that opened both pipes before reading would wait for ever. The long name alone is 300,000
// bytes.
TEST_F(Driver, ReadsPipesThatOneWriterFillsInTurn) {
  // Long enough to fill the pipe, and for reads to end inside characters.
  box.write("long", good + line(assign(toString(repeated("日", 100'000)), num(1)), "q"));
  EXPECT_EQ(box.run("mkfifo p q; (cat long >p; cat a >q) & unspool -b1 -f p -f q -f long"),
            outcome({"p", "q", "long"}));
  // Compared as a truth value, so that a failure does not print both long scripts.
  EXPECT_TRUE(box.read("p.smt") == box.read("long.smt"));
}

TEST_F(Driver, AClosedPipeIsSilentAndTheRunGoesOn) {
  // Opening the pipe for reading and writing does not block, and lets descriptor 4 open for
  // writing. Closing descriptor 3 then leaves no reader, so each write to standard output fails
  // with a broken pipe.
  const std::string closed = "mkfifo f; exec 3<>f 4>f 3<&-; rm f; unspool -v -b1 >&4 ";
  EXPECT_EQ(box.run(closed + "-f a -f b"), outcome({}));
  EXPECT_TRUE(box.has("b.tex"));
  box.write("b", "x");
  EXPECT_EQ(box.run(closed + "-f a -f b"), outcome({}, noParseText));
}

// Writes to /dev/full fail as if the disk were full. With ulimit the script still fits and the
// LaTeX file does not, and the tool must report this rather than die of the signal. No case may
// announce a.tex as generated.
TEST_F(Driver, EveryFailedWriteIsAFailure) {
  const std::string full = ": writeFile: resource exhausted (No space left on device)";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"ln -s /dev/full a.smt; unspool -b1 -f a", "a.smt" + full},
      {"ln -s /dev/full a.tex; unspool -b1 -f a", "a.tex" + full},
      {"unspool -b1 -f a >/dev/full", "<stdout>" + full},
      {"unspool -b1 -f a >&-", "<stdout>: writeFile: invalid argument (Bad file descriptor)"},
      {"ulimit -f 1; unspool -b1 -f a", "a.tex: writeFile: resource exhausted (File too large)"},
      {"mkdir a.tex; unspool -b1 -f a", "a.tex: openFile: inappropriate type (Is a directory)"},
  };
  for (const auto& [script, message] : cases) {
    // The links and the folder a.tex of earlier cases must go first; removing a link leaves its
    // device alone.
    EXPECT_EQ(box.run("rm -rf a.*; " + script), outcome({}, message)) << script;
  }
}

TEST_F(Driver, ReadsAndWritesInTheLocalesEncoding) {
  // The locale is built inside the sandbox and found through LOCPATH, so the test does not depend
  // on which locales are installed.
  ASSERT_EQ(box.run("localedef -i en_US -f ISO-8859-1 ./latin1").status, 0);
  const std::string latin1 = "LOCPATH=$PWD LC_ALL=latin1 unspool -b1 -f p.dsl";
  box.write("p.dsl", line(assign("\xE9", num(1))));
  // Byte E9 is é in Latin-1, so the script spells it {U+00E9}. The LaTeX file's fixed text stays
  // UTF-8, while the message below returns the name as the byte it came in.
  EXPECT_EQ(box.run(latin1), outcome({"p.dsl"}));
  EXPECT_NE(box.read("p.dsl.smt").find("|var:{U+00E9}:1|"), std::string::npos);
  EXPECT_NE(box.read("p.dsl.tex").find("Semântica"), std::string::npos);
  box.write("p.dsl", line("(Call \xE9)"));
  EXPECT_EQ(box.run(latin1), outcome({}, "[ERROR]: procedure [\xE9] NOT found"));

  box.write("p.dsl", line(assign("é", num(1))));
  box.write("é\xFF", good);
  // In the C locale, and in one that does not exist, é in a file's content is a bad byte. A path
  // is not decoded that strictly: the first file's name is not even valid UTF-8, yet it is opened
  // and echoed byte for byte.
  for (const char* locale : {"C", "xx_XX.UTF-8"}) {
    EXPECT_EQ(box.run(R"(env LC_ALL=$1 unspool -b1 -f $'é\xFF' -f p.dsl)", locale),
              outcome({"é\xFF"}, badByte));
    EXPECT_NE(box.read("é\xFF.tex").find("Semântica"), std::string::npos);
  }
}

// Two variables that differ in bytes must differ in the script. In BIG5, A2CC and A451 both decode
// to U+5341, so the first name has its bytes added: {U+5341}{0xa2cc} against {U+5341}.
TEST_F(Driver, KeepsTwoNamesApartInEveryEncoding) {
  struct Case {
    std::string locale;
    std::string a, b;
    std::string aSpelled, bSpelled;
    std::string trailingSpace = " ";
  };
  const std::vector<Case> cases{
      // These two converters hold a character back, to see whether an accent follows.
      {"yi_US.CP1255", "\xE0", "\xE1", "{U+05D0}", "{U+05D1}"},
      {"vi_VN.CP1258", "\xE2", "\xEA\xEC", "{U+00E2}", "{U+00EA}{U+0301}", "\xA0"},
      // Two characters for one sequence, and two sequences for one character.
      {"zh_HK.BIG5-HKSCS", "\x88\x66", "\x88\x62", "{U+00CA}", "{U+00CA}{U+0304}"},
      {"zh_TW.BIG5", "\xA2\xCC", "\xA4\x51", "{U+5341}{0xa2cc}", "{U+5341}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // The file ends in the case's space character instead of a newline, so the last character read
    // may be one that the converter holds back.
    box.write(
        "p.dsl",
        term("Proc", "p", term("Assert", term("B_Eq", var(c.a), var(c.b)))) + c.trailingSpace);
    // The shell splits the locale's name at its dot: zh_TW.BIG5 gives the source zh_TW and the
    // character set BIG5.
    ASSERT_EQ(box.run(R"(localedef -i "${1%.*}" -f "${1#*.}" "./$1" &&
                         env LOCPATH="$PWD" LC_ALL="$1" unspool -b1 -f p.dsl)",
                      c.locale),
              outcome({"p.dsl"}));
    const std::string script = box.read("p.dsl.smt");
    const std::string equation = "(=  |var:" + c.aSpelled + ":0|  |var:" + c.bSpelled + ":0| )";
    EXPECT_NE(script.find(equation), std::string::npos) << script;
    EXPECT_EQ(box.verdict(z3), "sat");
  }
}

}  // namespace
}  // namespace unspool
