// What the tests share: terms from DSL text, and a folder in which to run the tool and its judges.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/model.hpp"
#include "support/sink.hpp"

namespace unspool {

// Each throws unless the whole text is one term.
ExpInt expInt(std::string_view text);
ExpBool expBool(std::string_view text);
Command command(std::string_view text);
Procedure procedure(std::string_view text);

// DSL text.
std::string var(std::string_view name);
std::string num(std::int64_t value);
std::string assign(std::string_view name, std::string_view expr);
std::string sequence(const std::vector<std::string>& commands);
std::string line(std::string_view body, std::string_view name = "main");

/// The DSL text of a term: the keyword and its fields.
std::string term(std::string_view keyword, const auto&... fields) {
  return toString('(', keyword, concat(' ', std::string_view(fields))..., ')');
}

/// What the printer appends.
std::string textOf(auto printer, const auto&... arguments) {
  StringSink sink;
  printer(sink, arguments...);
  return std::string(sink.text());
}

/// The message that the action fails with, or "no failure".
std::string failureOf(const std::function<void()>& action);

struct Outcome {
  int status;
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);
};

/// A run that writes these DSL files' outputs, and then ends with the message if there is one.
Outcome outcome(const std::vector<std::string>& written, std::string_view message = {});

/// An empty folder that goes away with this object.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  void write(const std::string& name, std::string_view content) const;
  std::string read(const std::string& name) const;
  bool has(const std::string& name) const;

  /// Runs the script with bash, here, in a UTF-8 locale. The built tool is on the PATH, and $SOURCE
  /// is the project's folder.
  Outcome run(std::string_view script, std::string_view argument = {}) const;

  /// Writes the DSL text to p.dsl, and runs the tool on it.
  Outcome translate(std::string_view dsl, std::string_view bound = "1") const;

  /// "sat" or "unsat" from the solver on p.dsl.smt; all its output if it did not accept the script.
  std::string verdict(std::string_view solver) const;

 private:
  std::filesystem::path root_;
};

inline constexpr std::string_view z3 = "z3";
inline constexpr std::string_view cvc5 = "cvc5 --lang smt2 --produce-models";

}  // namespace unspool
