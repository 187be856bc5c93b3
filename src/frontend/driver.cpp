/*
 * Carries a run from the arguments to the outputs. The arguments become flags, from which the
 * banner, the one bound and the DSL files are taken. The files are opened in one pass and written
 * in a second, each with an arena of its own. Trouble on the way goes through `fail`;
 * `reportFailure` gives such a message its final form.
 */
#include "frontend/driver.hpp"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "frontend/dsl_file.hpp"
#include "frontend/options.hpp"
#include "support/arena.hpp"
#include "support/deep_stack.hpp"
#include "support/failure.hpp"
#include "support/files.hpp"
#include "support/locale.hpp"
#include "writers/outputs.hpp"

namespace unspool {
namespace {

using Flags = std::vector<Flag>;
using FileResults = std::vector<std::unique_ptr<DslFileResult>>;

constexpr std::string_view banner = "unspool " UNSPOOL_VERSION " (2026)";

bool isDsl(const Flag& flag) { return std::holds_alternative<Dsl>(flag); }

bool isBound(const Flag& flag) { return std::holds_alternative<Bound>(flag); }

void printVersion(const Flags& flags) {
  // Counting makes one banner of any number of version flags. Flags are compared by index first,
  // so no bound is converted here.
  if (std::ranges::count(flags, Flag(Version{})) > 0) writeStandardOutput(toString(banner, '\n'));
}

DeferredInt extractBound(const Flags& bounds) { return std::get<Bound>(bounds.front()).bound; }

DeferredInt getBound(const Flags& flags) {
  Flags bounds;
  std::ranges::copy_if(flags, std::back_inserter(bounds), isBound);
  // Options are counted, not values: the same bound given twice is refused too.
  if (bounds.size() > 1) fail("[error] please provide just one bound");
  if (bounds.empty()) fail("[error] please provide a bound");
  return extractBound(bounds);
}

void writeResults(const FileResults& files) {
  for (const auto& file : files) {
    // All that a file needed, terms, stack and results, is given back before the next one's turn.
    // The file itself stays open, so that no later output can replace it.
    const Arena arena;
    onDeepStack([&] { writeDslFileResult(*file); });
    // This has to happen before the loop body ends and takes the arena with it, as the results
    // refer to terms kept there.
    file->discardResults();
  }
}

void runFiles(const Flags& flags, const DeferredInt& bound) {
  FileResults files;
  // Files keep the order of the command line, and a path given twice gets two results.
  for (const Flag& flag : flags) {
    if (isDsl(flag)) files.push_back(parseDsl(std::get<Dsl>(flag).path, bound));
  }
  writeResults(files);
}

}  // namespace

void handleArgs(std::span<const std::string_view> arguments) {
  const auto [flags, leftovers, errors] = parseOptions(arguments, cmdOptions);
  // Option errors win over leftovers, and either ends the run before the banner is printed.
  if (!errors.empty()) {
    fail(toString(joined(std::span(errors), "")), usageText("Usage: main [OPTION...]", cmdOptions));
  }
  if (!leftovers.empty()) {
    fail("unrecognized arguments: ", toString(joined(std::span(leftovers), " ")));
  }
  // The banner comes before the search for a bound, so a version flag alone prints it and then
  // fails for want of a bound.
  printVersion(flags);
  runFiles(flags, getBound(flags));
}

void reportFailure(std::string_view programPath, std::string_view message) {
  // In "/usr/bin/unspool" the last slash is at 8, so the name starts at 9. Without a slash `rfind`
  // gives `npos`, and adding 1 wraps to 0: the whole path is the name.
  const std::string_view program = programPath.substr(programPath.rfind('/') + 1);
  StandardError out;
  out << printed(dropUnrepresentable, program) << ": " << printed(dropUnrepresentable, message)
      << '\n';
  out.flush();
}

}  // namespace unspool
