// The program model: the values that the readers build, the pipeline turns into one another and
// the writers print. All are immutable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontend/deferred_int.hpp"
#include "support/term.hpp"

namespace unspool {

/// One token of the DSL text, verbatim, in the locale's encoding.
using Name = std::string_view;

/// Which value of a variable is meant: 0 is the value on entry, and each assignment makes another.
using DsaVersion = std::int64_t;

// Each term type lists its alternatives in the order of their tags.
// clang-format off

using ExpInt = Term<struct Number, struct Variable, struct Array, struct Function, struct Neg,
                    struct I_Plus, struct I_Minus, struct I_Times, struct I_Div, struct I_Mod>;

struct Number   { DeferredInt value; };
struct Variable { DsaVersion dsaVersion; Name name; };
struct Array    { DsaVersion dsaVersion; Name name; ExpInt index; };
struct Function { Name name; std::span<const ExpInt> args; };
struct Neg      { ExpInt operand; };
struct I_Plus   { ExpInt left, right; };
struct I_Minus  { ExpInt left, right; };
struct I_Times  { ExpInt left, right; };
struct I_Div    { ExpInt left, right; };
struct I_Mod    { ExpInt left, right; };

using ExpBool = Term<struct B_Top, struct B_Bottom, struct B_Not, struct B_And, struct B_Or,
                     struct B_Then, struct B_Eq, struct B_Neq, struct B_Le, struct B_Lt,
                     struct B_Gt, struct B_Ge>;

struct B_Top    {};
struct B_Bottom {};
struct B_Not    { ExpBool operand; };
struct B_And    { ExpBool left, right; };
struct B_Or     { ExpBool left, right; };
struct B_Then   { ExpBool left, right; };  ///< `left` implies `right`.
struct B_Eq     { ExpInt left, right; };
struct B_Neq    { ExpInt left, right; };
struct B_Le     { ExpInt left, right; };
struct B_Lt     { ExpInt left, right; };
struct B_Gt     { ExpInt left, right; };
struct B_Ge     { ExpInt left, right; };

using Command = Term<struct Skip, struct Assert, struct Assign, struct Comp, struct If,
                     struct While, struct Call>;

struct Skip   {};
struct Assert { ExpBool condition; };
struct Assign { DsaVersion dsaVersion; Name name; ExpInt expr; };
struct Comp   { Command first, second; };
struct If     { ExpBool condition; Command thenBranch, elseBranch; };
struct While  { ExpBool condition; Command body; };
struct Call   { Name name; };

struct Proc { Name name; Command body; };
using Procedure = Proc;

/// The conditional normal form.
using CNF = Term<struct CNF_Comp, struct CNF_IF>;

struct CNF_Comp { CNF first, second; };
struct CNF_IF   { ExpBool guard; Command command; };  ///< A `Skip`, an `Assert` or an `Assign`.

struct Version {};
struct Dsl     { std::string_view path; };
struct Bound   { DeferredInt bound; };

/// One option of the command line.
using Flag = std::variant<Version, Dsl, Bound>;

// clang-format on

template <class T>
concept Arithmetic = OneOf<T, I_Plus, I_Minus, I_Times, I_Div, I_Mod>;
template <class T>
concept Connective = OneOf<T, B_And, B_Or, B_Then>;
template <class T>
concept Comparison = OneOf<T, B_Eq, B_Neq, B_Le, B_Lt, B_Gt, B_Ge>;

/// What each stage of the pipeline made of one procedure.
struct ProcedureResult {
  Name name;
  Command inlined;
  Command unwound;
  Command dsa;
  CNF cnf;
  std::vector<ExpBool> setC;  ///< The guarded assignments, as implications.
  std::vector<ExpBool> setP;  ///< The guarded assertions, as implications.
};

/// The results of one DSL file, one for each line, read and computed only when asked for.
class DslFileResult {
 public:
  explicit DslFileResult(std::string_view path) : dslPath(path) {}
  virtual ~DslFileResult() = default;

  /// Whether the file has a procedure at this index. Reads no line beyond it.
  virtual bool hasProcedure(std::size_t index) = 0;

  /// The result of a procedure that the file has; it lasts until `discardResults`.
  /// Reads the whole file, as any procedure may be called.
  virtual const ProcedureResult& procedureResults(std::size_t index) = 0;

  /// Gives back the memory of all the results. None may be asked for afterwards.
  virtual void discardResults() = 0;

  const std::string dslPath;  ///< As typed.
};

// Equality is structural. Fields are compared in order, up to the first difference; comparing two
// numbers is a use of both.
bool operator==(ExpInt a, ExpInt b);
bool operator==(ExpBool a, ExpBool b);
bool operator==(Command a, Command b);
bool operator==(const Procedure& a, const Procedure& b);
bool operator==(const Flag& a, const Flag& b);

}  // namespace unspool
