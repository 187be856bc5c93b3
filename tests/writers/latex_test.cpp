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
    commands.push_back(assign(name, term("Function", name, '[' + var(name) + ']')));
  }
  const Sandbox box;
  box.write("secret.tex", "LEAKED");
  ASSERT_EQ(box.translate(line(sequence(commands), R"("a_%}\"$é\\input secret")")),
            outcome({"p.dsl"}));
  const std::string text = typeset(box, "p.dsl");
  EXPECT_FALSE(contains(text, "LEAKED"));
  for (const char* part : {R"(Procedimento("a_%}\"$)", "U+65E5", "U+0001", "(check-sat)"}) {
    EXPECT_TRUE(contains(text, part)) << part << " is not in:\n" << text;
  }
}

TEST(Typesetting, EveryCharacterIsSetOrShownByItsCodePoint) {
  std::vector<Piece> parts;
  for (char32_t c = 0; c < 0x2200; c = c == 0x2FF ? 0x2000 : c + 1) {
    const std::string name = encodeUtf8(c);
    parts.emplace_back(
        nl("{\\tiny$", textOf(escapeName, name), "_{0}$} ", textOf(escapePath, name)));
  }
  const Sandbox box;
  box.write("all.tex", textOf(pp_latex_2e_document, parts));
  const std::string text = typeset(box, "all");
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
    setenv("DECOY", "secret", 1);
    box.write("secret.tex", "LEAKED");
    box.write("secret.smt", "LEAKED");
    box.write(path, line("(Skip)"));
    ASSERT_EQ(box.run(R"(unspool -b1 -f "$1")", path), outcome({path}));
    const std::string text = typeset(box, path);
    EXPECT_EQ(contains(text, "(check-sat)"), isIncluded);
    EXPECT_EQ(contains(text, "cannot open"), !isIncluded);
    EXPECT_FALSE(contains(text, "LEAKED") || box.has("ran.smt"));
  }
}

}  // namespace
}  // namespace unspool
