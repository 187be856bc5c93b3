/*
 * Checks the LaTeX writer from single blocks up to whole reports. The Typesetting tests run
 * pdflatex on a document and search the text extracted from the PDF, so they judge what a reader
 * sees, and some also search the log for complaints by TeX. The Latex tests look at the emitted
 * source alone.
 */
#include "helpers.hpp"
#include "support/locale.hpp"
#include "writers/latex/blocks.hpp"
#include "writers/latex/escape.hpp"
#include "writers/latex/frame.hpp"
#include "writers/latex/listings.hpp"

namespace unspool {
namespace {

using namespace Latex;

/// The text of the typeset report of that DSL file. The second pass reads the table of contents.
std::string typeset(const Sandbox& box, const std::string& dslPath) {
  // Under set -e a failing step ends the script with its status, which is checked below. The copy
  // to report.tex keeps unusual file names away from the command line of pdflatex, whose own
  // output goes to stderr so that stdout has only the extracted text.
  const Outcome result = box.run(R"(
      set -e
      cp -- "$1.tex" report.tex
      for pass in 1 2; do
        pdflatex -interaction=nonstopmode -halt-on-error report.tex >&2
      done
      pdftotext report.pdf -)",
                                 dslPath);
  EXPECT_EQ(result.status, 0) << result.err;
  return result.out;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

TEST(Latex, BlocksThatNoReportUses) {
  EXPECT_EQ(toString(nl_block("", "x")), "{\\normalsize x}~\\\\\r\n");
  EXPECT_EQ(textOf(pp_latex_2e_landscape, "ignored", "x"),
            "\\begin{landscape}\r\nx\\end{landscape}\r\n");
  EXPECT_EQ(textOf(pp_latex_2e_title, TitleForm::standard, "x"),
            "\\title{unspool}\r\n\\date{\\today}\r\n\\author{The unspool developers, n/a}\r\n"
            "\\maketitle\r\n\\vspace{.5cm}\r\n{\\Huge x}\r\n");
  EXPECT_EQ(textOf(ppLatexCommand, 1, command("(Call p)")),
            R"({\phantom{XXXX}} \textbf{call}($p$) )");
}

TEST(Latex, AnOrdinaryPathIsIncludedAsItStands) {
  EXPECT_EQ(textOf(includeFile, "\\in", "../my_dir/a-1.smt"), "\\in{../my_dir/a-1.smt}");
}

std::string step(std::string_view name) { return assign(name, term("I_Plus", var(name), num(1))); }

std::string steps(std::size_t count, std::string_view name) {
  return sequence(std::vector(count, step(name)));
}

std::string loop(std::string_view counter, const std::string& body) {
  return term("While", term("B_Lt", var(counter), var("n")), sequence({body, step(counter)}));
}

TEST(Latex, FiguresOfHalfAPageStayFigures) {
  const Sandbox box;
  for (const std::string& body :
       {steps(50, "x"), steps(50, "a_b_c_d_e"), steps(50, "é"), steps(15, std::string(300, 'x'))}) {
    ASSERT_EQ(box.translate(line(body)), outcome({"p.dsl"}));
    // grep counts the lines that open a figure, so a listing that is set in some other way lowers
    // the number.
    EXPECT_EQ(box.run("grep -c 'begin{figure}' p.dsl.tex").out, "3\n") << body.substr(0, 40);
  }
}

TEST(Typesetting, EveryStageIsShownToItsEndAndInOrder) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {steps(140, "x"), "1"},
      {steps(3000, "x"), "1"},
      {steps(94, "É"), "1"},
      {steps(60, std::string(15, 'W')), "1"},
      {steps(60, "日本語日本"), "1"},
      {loop("i", step("x")), "10"},
      {loop("i", steps(140, "x")), "0"},
      {loop("j", loop("i", step("x"))), "12"},
      {loop("k", loop("j", loop("i", step("x")))), "5"},
  };
  // The number marks the end of the program. Wherever it appears in the report, a stage has been
  // shown up to its last command.
  const std::string last = term("Assert", term("B_Lt", var("x"), num(987654)));
  for (const auto& [body, bound] : cases) {
    SCOPED_TRACE(body.substr(0, 80) + " at bound " + bound);
    const Sandbox box;
    ASSERT_EQ(box.translate(line(sequence({body, last})), bound), outcome({"p.dsl"}));
    typeset(box, "p.dsl");
    // TeX logs this when a figure is taller than the page.
    EXPECT_FALSE(contains(box.read("report.log"), "Float too large"));
    // A figure's captions stand under its halves, and the others above.
    const Outcome order = box.run(R"(
        pdftotext -raw report.pdf - | grep -oE '987654|Procedimento|Dynamic|Set ?C|SMT-LIB2' |
        cut -c1-2 | tr -d '\n' | tee /dev/stderr | grep -xE '(Pr98|98Pr)98(Dy98|98Dy)98Se98SM98')");
    // Each match is cut to its first two bytes and all are joined, for example to
    // Pr9898Dy9898Se98SM98. grep -x wants the whole line to fit, so a stage that is missing, cut
    // short or out of place makes the status nonzero.
    EXPECT_EQ(order.status, 0) << order.err;
  }
}

TEST(Typesetting, NoNameActsAsACommand) {
  std::vector<std::string> commands;
  for (const char* name : {"a_b",
                           "x'",
                           "é",
                           "日本",
                           "{",
                           "}",
                           "%",
                           "$",
                           "#",
                           "&",
                           "~",
                           "^^",
                           "\\",
                           R"("^^5cinput secret ")",
                           R"("\\input{secret}")",
                           "\"\r\x01\x7F\""}) {
    // Each name appears as the assigned variable, as a function and as an argument, so it passes
    // through all three uses.
    commands.push_back(assign(name, term("Function", name, '[' + var(name) + ']')));
  }
  const Sandbox box;
  // A bait: if a name were carried out as an input command, this word would appear in the typeset
  // text.
  box.write("secret.tex", "LEAKED");
  ASSERT_EQ(box.translate(line(sequence(commands), R"("a_%}\"$é\\input secret")")),
            outcome({"p.dsl"}));
  const std::string text = typeset(box, "p.dsl");
  EXPECT_FALSE(contains(text, "LEAKED"));
  // The first part is the procedure's own name, set literally. U+65E5 is 日 and U+0001 the control
  // byte, both shown by code point, and (check-sat) comes from the included script.
  for (const char* part : {R"(Procedimento("a_%}\"$)", "U+65E5", "U+0001", "(check-sat)"}) {
    EXPECT_TRUE(contains(text, part)) << part << " is not in:\n" << text;
  }
}

TEST(Typesetting, EveryCharacterIsSetOrShownByItsCodePoint) {
  std::vector<Piece> parts;
  // After 0x2FF the loop jumps to 0x2000, so it covers 0 to 0x2FF and 0x2000 to 0x21FF, 1280 code
  // points in all. Each is set both as a name with a subscript and as a path.
  for (char32_t c = 0; c < 0x2200; c = c == 0x2FF ? 0x2000 : c + 1) {
    const std::string name = encodeUtf8(c);
    parts.emplace_back(
        nl("{\\tiny$", textOf(escapeName, name), "_{0}$} ", textOf(escapePath, name)));
  }
  const Sandbox box;
  box.write("all.tex", textOf(pp_latex_2e_document, parts));
  const std::string text = typeset(box, "all");
  // One example of each kind: ð is shown by its code point and ß as itself. TeX logs "Missing
  // character" when a font lacks a glyph, which would otherwise leave a silent gap.
  EXPECT_TRUE(contains(text, "U+00F0") && contains(text, "ß")) << text;
  EXPECT_FALSE(contains(box.read("report.log"), "Missing character"));
}

TEST(Typesetting, TheReportIncludesItsOwnScriptOrSaysThatItCannot) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"my_prog.dsl", true},
      {" 100%  #1 ~&{a}}\\input secret ^^5c", true},
      {"|touch ran", true},
      {"~é日\xFF\n", true},
      {"a$b", true},
      {"$DECOY", false},
      {"se\"cret", false},
  };
  for (const auto& [path, isIncluded] : cases) {
    SCOPED_TRACE(path);
    const Sandbox box;
    // If $DECOY were expanded while the report is typeset, the path would lead to secret.smt, and
    // its text would show up in place of the script.
    setenv("DECOY", "secret", 1);
    box.write("secret.tex", "LEAKED");
    box.write("secret.smt", "LEAKED");
    box.write(path, line("(Skip)"));
    ASSERT_EQ(box.run(R"(unspool -b1 -f "$1")", path), outcome({path}));
    const std::string text = typeset(box, path);
    EXPECT_EQ(contains(text, "(check-sat)"), isIncluded);
    EXPECT_EQ(contains(text, "cannot open"), !isIncluded);
    // ran.smt would exist if the path with the leading bar had been run as a shell command.
    EXPECT_FALSE(contains(text, "LEAKED") || box.has("ran.smt"));
  }
}

}  // namespace
}  // namespace unspool
