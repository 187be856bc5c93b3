// Runs a DSL program directly, as the judge of what its script must say.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/model.hpp"

namespace unspool {

// Executes a command tree by recursion: run changes state and asks holds and value for conditions
// and numbers, which read state and may add to applications. Fill procedures, bound and state
// first, because names are looked up with at, which throws for a missing one. Afterwards state has
// the final values, applications the function values made up on demand, and failed the outcome. A
// failure does not stop the run, so later commands still take effect.
struct Interpreter {
  using Application = std::pair<std::string, std::vector<std::int64_t>>;

  std::map<Name, Command> procedures;
  std::int64_t bound = 0;
  std::map<std::string, std::int64_t> state;

  /// The function values that the run made up, and that the script must be told.
  std::map<Application, std::int64_t> applications;

  /// An assertion was false, or a loop ran as many times as the bound.
  bool failed = false;

  void run(Command command) {
    match(
        command,
        [&](const Skip&) {},
        [&](const Assert& c) { failed = !holds(c.condition) || failed; },
        [&](const Assign& c) { state.at(std::string(c.name)) = value(c.expr); },
        [&](const Comp& c) {
          run(c.first);
          run(c.second);
        },
        [&](const If& c) { run(holds(c.condition) ? c.thenBranch : c.elseBranch); },
        [&](const While& c) {
          // The bound is tested before the condition. With bound 3, a loop that would stop by
          // itself after 3 turns has failed, while one that stops after 2 passes. With bound 0 a
          // loop fails without its condition being looked at.
          std::int64_t turns = 0;
          for (; turns < bound && holds(c.condition); ++turns) run(c.body);
          failed = failed || turns == bound;
        },
        [&](const Call& c) { run(procedures.at(c.name)); });
  }

  bool holds(ExpBool condition) {
    return match(
        condition,
        [&](const B_Top&) { return true; },
        [&](const B_Bottom&) { return false; },
        [&](const B_Not& e) { return !holds(e.operand); },
        [&](const B_And& e) { return holds(e.left) && holds(e.right); },
        [&](const B_Or& e) { return holds(e.left) || holds(e.right); },
        [&](const B_Then& e) { return !holds(e.left) || holds(e.right); },
        [&](const B_Eq& e) { return value(e.left) == value(e.right); },
        [&](const B_Neq& e) { return value(e.left) != value(e.right); },
        [&](const B_Le& e) { return value(e.left) <= value(e.right); },
        [&](const B_Lt& e) { return value(e.left) < value(e.right); },
        [&](const B_Gt& e) { return value(e.left) > value(e.right); },
        [&](const B_Ge& e) { return value(e.left) >= value(e.right); });
  }

  std::int64_t value(ExpInt expression) {
    // SMT-LIB's remainder is never negative.
    const auto mod = [](std::int64_t a, std::int64_t b) { return (a % b + std::abs(b)) % b; };
    return match(
        expression,
        [&](const Number& e) { return e.value.value(); },
        [&](const Variable& e) { return state.at(std::string(e.name)); },
        [&](const Array&) -> std::int64_t { throw std::invalid_argument("an array"); },
        [&](const Function& e) {
          Application application{std::string(e.name), {}};
          for (const ExpInt arg : e.args) application.second.push_back(value(arg));
          // An application seen before keeps its first value, so equal arguments give equal
          // results. A new one gets its value from the map's size: -3 for the first, 3 for the
          // seventh, then -3 again.
          return applications.emplace(application, std::ssize(applications) % 7 - 3).first->second;
        },
        [&](const Neg& e) { return -value(e.operand); },
        [&](const I_Plus& e) { return value(e.left) + value(e.right); },
        [&](const I_Minus& e) { return value(e.left) - value(e.right); },
        [&](const I_Times& e) { return value(e.left) * value(e.right); },
        [&](const I_Div& e) {
          // Taking the remainder off first makes the division exact: -7 by 3 leaves 2, so (-7 - 2)
          // / 3 is -3. The divisor must not be zero.
          return (value(e.left) - mod(value(e.left), value(e.right))) / value(e.right);
        },
        [&](const I_Mod& e) { return mod(value(e.left), value(e.right)); });
  }
};

}  // namespace unspool
