// Names and paths as inert LaTeX: ASCII that typesets, and in which no input acts as a command.
#pragma once

#include <string_view>

#include "support/sink.hpp"
#include "support/unicode.hpp"

namespace unspool::Latex {

/// For text and for mathematics. ASCII letters and digits stand as they are.
void escapeName(Sink& out, std::string_view name);

/// For a heading, which becomes a bookmark too. Here ".", "/" and "-" stand as they are as well.
void escapePath(Sink& out, std::string_view path);

/// `command`, with an argument that names the file for the typesetter to read; or a sentence, where
/// the typesetter cannot name that file.
void includeFile(Sink& out, std::string_view command, std::string_view path);

/// `escapeName` as a piece, which does not decode the usual name that needs nothing.
inline auto escaped(std::string_view name) {
  return [=](Sink& out) {
    if (consistsOf(name, isAsciiAlphanumeric)) {
      out << name;
    } else {
      escapeName(out, name);
    }
  };
}

}  // namespace unspool::Latex
