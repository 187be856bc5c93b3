/*
 * Reads procedures line by line and computes their results on demand. Asking whether a procedure
 * exists reads just far enough to tell. The first request for a result reads the rest, builds the
 * table that all results share and checks the expansion once. Results are then kept by index until
 * they are discarded.
 */
#include "frontend/dsl_file.hpp"

#include <map>
#include <optional>
#include <vector>

#include "frontend/reader/procedures.hpp"
#include "pipeline/expansion.hpp"
#include "pipeline/procedure_result.hpp"
#include "support/lines.hpp"

namespace unspool {
namespace {

class DslFile final : public DslFileResult {
 public:
  // The base is built before the members, so `dslPath` is set when `lines_` is given it.
  DslFile(std::string_view path, const DeferredInt& bound)
      : DslFileResult(path), bound_(bound), lines_(dslPath) {}

  bool hasProcedure(std::size_t index) override {
    // The size is tested first, so a procedure that was already read costs no further line.
    while (index >= procedures_.size() && readLine()) {
    }
    return index < procedures_.size();
  }

  const ProcedureResult& procedureResults(std::size_t index) override {
    if (!results_.contains(index)) {
      // A statement of its own, since arguments have no fixed order of evaluation: `table` may
      // still add to `procedures_`, which would move the element taken by `at`.
      ProcedureTable& all = table();
      results_.emplace(index, mkProcedureResult(all, bound_, procedures_.at(index)));
    }
    // A map keeps its elements in place, so earlier references survive when further results are
    // added.
    return results_.at(index);
  }

  void discardResults() override {
    results_.clear();
    table_.reset();
    // Assigning an empty vector gives up the capacity as well, which `clear` would keep.
    procedures_ = std::vector<Procedure>();
  }

 private:
  bool readLine() {
    const std::optional<Text> line = lines_.next();
    if (line) procedures_.push_back(readProcedureLine(*line));
    return line.has_value();
  }

  ProcedureTable& table() {
    if (!table_) {
      while (readLine()) {
      }
      table_.emplace(procedures_);
      checkExpansion(procedures_, *table_, bound_);
    }
    return *table_;
  }

  DeferredInt bound_;
  Lines lines_;
  std::vector<Procedure> procedures_;
  std::optional<ProcedureTable> table_;
  std::map<std::size_t, ProcedureResult> results_;
};

}  // namespace

std::unique_ptr<DslFileResult> parseDsl(std::string_view path, const DeferredInt& bound) {
  return std::make_unique<DslFile>(path, bound);
}

}  // namespace unspool
