// How each variable and function of one script is spelled, in declarations and terms alike.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frontend/model.hpp"
#include "support/name_map.hpp"
#include "support/sink.hpp"

namespace unspool {

/// A variable is usually spelled as its name and its version, and a function as its name. Where
/// solvers would refuse that, or something declared earlier has it, the spelling is
/// `|var:name:version|`, `|const:name|` or `|fun:name|`. No usual spelling holds a colon, so these
/// meet nothing else. The arities above zero of one function share a spelling. A negative version
/// fails.
class Symbols {
 public:
  // Each settles the spelling, and gives false if this version or arity was declared before.
  bool declare(const Variable& variable);
  bool declare(const Function& function);

  void spell(Sink& out, const Variable& variable) const;
  void spell(Sink& out, const Function& function) const;

  /// The spelling, as a piece.
  auto operator()(const OneOf<Variable, Function> auto& symbol) const {
    return [this, &symbol](Sink& out) { spell(out, symbol); };
  }

 private:
  enum class Spelling : std::uint8_t { undeclared, usual, quoted };

  /// Versions count up from 0, so a million of them are one short array and no table lookups.
  class ByNumber {
   public:
    Spelling operator[](std::size_t number) const {
      return number < spellings_.size() ? spellings_[number] : Spelling::undeclared;
    }
    void set(std::size_t number, Spelling spelling);

   private:
    std::vector<Spelling> spellings_;
  };

  /// All that is declared under one DSL name.
  struct Uses {
    ByNumber versions;
    ByNumber arities;
    Spelling withArguments = Spelling::undeclared;
  };

  const Uses& usesOf(Name name) const;
  Spelling choose(std::string_view usualSpelling) const;
  bool isTaken(std::string_view usualSpelling) const;

  NameMap<Uses> uses_;
};

}  // namespace unspool
