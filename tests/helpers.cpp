/*
 * Builds terms from DSL text, composes such text, and runs the tool in a temporary folder. Most
 * runs go from Sandbox::write through bash to an Outcome, which tests compare with the one that
 * outcome() predicts. The main function prepares what all of this relies on: the PATH, the locale
 * and an arena that lives as long as the tests.
 */
#include "helpers.hpp"

#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "frontend/reader/procedures.hpp"
#include "support/arena.hpp"
#include "support/failure.hpp"

namespace unspool {
namespace {

// The reader works on a copy in the arena, so a term can outlive the caller's string. Text left
// over after the term is refused.
auto readWhole(auto reader, std::string_view text) {
  const std::span<char> kept = Arena::allocate<char>(text.size());
  Source source({kept.data(), text.copy(kept.data(), kept.size())});
  const auto reading = reader(source);
  if (!reading || reading->rest.front() != endOfText) {
    throw std::invalid_argument(toString("not one term: ", text));
  }
  return reading->value;
}

}  // namespace

ExpInt expInt(std::string_view text) { return readWhole(readsExpInt, text); }
ExpBool expBool(std::string_view text) { return readWhole(readsExpBool, text); }
Command command(std::string_view text) { return readWhole(readsCommand, text); }
Procedure procedure(std::string_view text) { return readWhole(readsProc, text); }

std::string var(std::string_view name) { return term("Variable", name); }

// The DSL has no negative literal, so -3 becomes (Neg (Number 3)).
std::string num(std::int64_t value) {
  const std::string magnitude = term("Number", toString(std::abs(value)));
  return value < 0 ? term("Neg", magnitude) : magnitude;
}

std::string assign(std::string_view name, std::string_view expr) {
  return term("Assign", term(name), expr);
}

// Nests to the right: a, b and c give (Comp a (Comp b c)), with one closing parenthesis for each
// command but the last. A single command comes back unchanged. The list must not be empty.
std::string sequence(const std::vector<std::string>& commands) {
  std::string text;
  for (const std::string& part : std::span(commands).first(commands.size() - 1)) {
    text += "(Comp " + part + ' ';
  }
  return text + commands.back() + std::string(commands.size() - 1, ')');
}

std::string line(std::string_view body, std::string_view name) {
  return term("Proc", name, body) + '\n';
}

// Catches only Failure. The exception of readWhole for a mistyped term passes through and fails
// the test.
std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.message;
  }
  return "no failure";
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << "\nstdout: " << outcome.out
                << "\nstderr: " << outcome.err;
}

// Success lines come first, even before a failure. A message means status 1, and its prefix
// assumes that the tool was started as unspool.
Outcome outcome(const std::vector<std::string>& written, std::string_view message) {
  std::string out;
  for (const std::string& path : written) {
    out += "Successfully generated tex file: " + path + ".tex\n";
  }
  if (message.empty()) return {0, out, ""};
  return {1, out, toString("unspool: ", message, '\n')};
}

// The tests' files go into work. The script and the captured output lie beside it, out of reach of
// patterns such as *.smt.
Sandbox::Sandbox() {
  std::string path = std::filesystem::temp_directory_path() / "unspool-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
  root_ = path;
  std::filesystem::create_directory(root_ / "work");
}

Sandbox::~Sandbox() { std::filesystem::remove_all(root_); }

void Sandbox::write(const std::string& name, std::string_view content) const {
  std::ofstream(root_ / "work" / name, std::ios::binary) << content;
}

std::string Sandbox::read(const std::string& name) const {
  const std::ifstream file(root_ / "work" / name, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + name);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

bool Sandbox::has(const std::string& name) const { return exists(root_ / "work" / name); }

// The folder and the argument travel as environment variables, so they need no quoting for the
// shell. The script sees the argument as $1. A shell that did not exit normally gives status -1.
Outcome Sandbox::run(std::string_view script, std::string_view argument) const {
  write("../script", script);
  setenv("ROOT", root_.c_str(), 1);
  setenv("ARGUMENT", std::string(argument).c_str(), 1);
  const int status =
      std::system(R"(cd "$ROOT/work" && bash ../script "$ARGUMENT" </dev/null >../out 2>../err)");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("../out"), read("../err")};
}

Outcome Sandbox::translate(std::string_view dsl, std::string_view bound) const {
  write("p.dsl", dsl);
  return run(R"(unspool -b "$1" -f p.dsl)", bound);
}

// A solver drops what it cannot read and answers all the same, so every command before the question
// must have had "success".
std::string Sandbox::verdict(std::string_view solver) const {
  const Outcome answer = run(toString(solver, " p.dsl.smt"));
  std::istringstream lines(answer.out);
  std::string first;
  while (std::getline(lines, first) && first == "success") {
  }
  // After sat, an error anywhere in the output spoils the answer. After unsat it is accepted,
  // since there is no model to show.
  const bool hasModel = first == "sat" && answer.out.find("(error") == std::string::npos;
  return hasModel || first == "unsat" ? first : answer.out + answer.err;
}

}  // namespace unspool

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const char* path = std::getenv("PATH");
  setenv("PATH", unspool::toString(TOOL_DIR ":", path != nullptr ? path : "/usr/bin").c_str(), 1);
  setenv("SOURCE", SOURCE_DIR, 1);
  // Must come before setlocale, which takes the locale from the environment. Shells started by the
  // tests inherit it too.
  setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_CTYPE, "");
  const unspool::Arena arena;
  return RUN_ALL_TESTS();
}
