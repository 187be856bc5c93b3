// The LaTeX report of one DSL file.
#pragma once

#include <span>
#include <string_view>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

/// Set C or set P as a bulleted list. Each condition is followed by `lineEnd`, which may be empty.
void latexSetList(Sink& out, std::span<const ExpBool> conditions, std::string_view lineEnd);

/// Every stage of one procedure, then a page that includes the DSL file's script.
void latexSection(Sink& out, std::string_view dslPath, const ProcedureResult& result);

/// The title page, the table of contents and the sections.
void texDocument(Sink& out, std::span<const Piece> sections);

}  // namespace unspool
