#include "writers/latex/escape.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "support/locale.hpp"
#include "support/unicode.hpp"

namespace unspool::Latex {
namespace {

/// The visible characters beyond ASCII that pdflatex can set with the report's preamble.
// clang-format off
constexpr auto settable = std::to_array<CodeRange>({
    {0xA1, 0xAC}, {0xAE, 0xCF}, {0xD1, 0xDD}, {0xDF, 0xEF}, {0xF1, 0xFD}, {0xFF, 0x103},
    {0x106, 0x117}, {0x11A, 0x125}, {0x128, 0x12D}, {0x130, 0x137}, {0x139, 0x13E}, {0x141, 0x148},
    {0x14C, 0x165}, {0x168, 0x171}, {0x174, 0x17E}, {0x192, 0x192}, {0x1C4, 0x1D4}, {0x1E2, 0x1E3},
    {0x1E6, 0x1E9}, {0x1F0, 0x1F0}, {0x1F4, 0x1F5}, {0x218, 0x21B}, {0x232, 0x233}, {0x237, 0x237},
    {0x2010, 0x2016}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026},
    {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2190, 0x2193},
});
// clang-format on

constexpr Among isPlainInHeading(asciiLetters, asciiDigits, "./-");
constexpr Among isPlainInFileName(asciiLetters, asciiDigits, "./-_");

void escapeCharacter(Sink& out, char32_t c) {
  if (isAsciiAlphanumeric(c)) {
    out << static_cast<char>(c);
  } else if (isPrintableAscii(c)) {
    // Only the typewriter font has all of ASCII in its place, but for the two straight quotes.
    const std::int64_t slot = c == '\'' ? 13 : c == '`' ? 18 : std::int64_t{c};
    out << R"(\texttt{\char)" << slot << '}';
  } else if (isInRanges(c, settable)) {
    // TeX's notation for bytes: the preamble expects UTF-8, whatever the locale is.
    out << R"(\textrm{)" << printed(hexBytes, "^^", encodeUtf8(c)) << '}';
  } else {
    out << R"(\texttt{<)" << codePointName(c) << ">}";
  }
}

}  // namespace

void escapeName(Sink& out, std::string_view name) {
  for (const char32_t c : decodeForDisplay(name)) escapeCharacter(out, c);
}

void escapePath(Sink& out, std::string_view path) {
  for (const char32_t c : decodeForDisplay(path)) {
    if (isPlainInHeading(c)) {
      out << static_cast<char>(c);
    } else {
      out << R"(\texorpdfstring{)" << printed(escapeCharacter, c) << "}{";
      out << R"(\unichar{)" << std::int64_t{c} << "}}";
    }
  }
}

void includeFile(Sink& out, std::string_view command, std::string_view path) {
  constexpr std::string_view apology = "The typesetter cannot open this file by its name.";
  if (consistsOf(path, isPlainInFileName)) {
    out << command << '{' << path << '}';
    return;
  }
  if (path.find('"') != std::string_view::npos) {
    out << apology;
    return;
  }

  // Behind "./", a leading "|" is no pipe and a leading "~" no home directory.
  const std::string anchored = toString(path.starts_with('/') ? "" : "./", path);
  out << R"(\edef\includedfile{\string"\pdfunescapehex{)" << printed(hexBytes, "", anchored)
      << R"(}\string"})";
  const auto inclusion = concat(command, R"({\includedfile})");
  if (path.find('$') == std::string_view::npos) {
    out << inclusion;
    return;
  }

  // TeX replaces "$NAME" if it has such a variable, and nothing can stop it. The size tells whether
  // the file that it then finds is ours.
  std::error_code unknown;
  const std::uint64_t size = std::filesystem::file_size(path, unknown);
  out << R"(\ifnum\pdfstrcmp{\pdffilesize{\includedfile}}{)" << size << "}=0 " << inclusion
      << R"(\else )" << apology << R"(\fi)";
}

}  // namespace unspool::Latex
