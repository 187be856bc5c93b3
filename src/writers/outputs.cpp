#include "writers/outputs.hpp"

#include <functional>
#include <string>
#include <vector>

#include "support/files.hpp"
#include "writers/latex/report.hpp"
#include "writers/smt/script.hpp"

namespace unspool {
namespace {

// The file is emptied before the result is computed, so that a fault in the program leaves no
// older script to be verified in place of this one.
void writeSmtFile(DslFileResult& file, std::size_t index) {
  OutputFile script(scriptPath(file.dslPath));
  const ProcedureResult& result = file.procedureResults(index);
  smtScript(script, result.setC, result.setP);
  script.close();
}

/// Writes the procedure's script, and gives its section of the report.
Piece writeProcedureResult(DslFileResult& file, std::size_t index) {
  writeSmtFile(file, index);
  return printed(
      latexSection, std::string_view(file.dslPath), std::cref(file.procedureResults(index)));
}

void writeTexFile(const std::string& dslPath, const std::vector<Piece>& sections) {
  const std::string path = dslPath + ".tex";
  OutputFile report(path);
  texDocument(report, sections);
  report.close();
  writeStandardOutput("Successfully generated tex file: " + path + '\n');
}

}  // namespace

void writeDslFileResult(DslFileResult& file) {
  std::vector<Piece> sections;
  for (std::size_t index = 0; file.hasProcedure(index); ++index) {
    sections.push_back(writeProcedureResult(file, index));
  }
  writeTexFile(file.dslPath, sections);
}

}  // namespace unspool
