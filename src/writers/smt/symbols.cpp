#include "writers/smt/symbols.hpp"

#include "support/failure.hpp"
#include "support/locale.hpp"
#include "support/unicode.hpp"
#include "writers/smt/reserved.hpp"

namespace unspool {
namespace {

std::size_t versionOf(const Variable& variable) {
  if (variable.dsaVersion < 0) fail("internal error: a version is negative");
  return static_cast<std::size_t>(variable.dsaVersion);
}

auto nameAndVersion(const Variable& variable) { return concat(variable.name, variable.dsaVersion); }

/// Printable ASCII that may stand between bars. Other characters read as in "{U+00E9}".
void spellInBars(Sink& out, Name name) {
  const std::u32string characters = decodeForDisplay(name);
  for (const char32_t c : characters) {
    if (isPrintableAscii(c) && c != '|' && c != '\\' && c != '{') {
      out << static_cast<char>(c);
    } else {
      out << '{' << codePointName(c) << '}';
    }
  }
  // Several names can be the same characters, but only one is what those encode to. Any other adds
  // its bytes, so a spelling always tells the name.
  if (encode(characters) != name) out << "{0x" << printed(hexBytes, "", name) << '}';
}

}  // namespace

bool Symbols::declare(const Variable& variable) {
  ByNumber& versions = uses_[variable.name].versions;
  if (versions[versionOf(variable)] != Spelling::undeclared) return false;
  versions.set(versionOf(variable), choose(toString(nameAndVersion(variable))));
  return true;
}

bool Symbols::declare(const Function& function) {
  Uses& uses = uses_[function.name];
  const std::size_t arity = function.args.size();
  if (uses.arities[arity] != Spelling::undeclared) return false;
  if (arity > 0 && uses.withArguments == Spelling::undeclared) {
    uses.withArguments = choose(function.name);
  }
  uses.arities.set(arity, arity > 0 ? uses.withArguments : choose(function.name));
  return true;
}

void Symbols::spell(Sink& out, const Variable& variable) const {
  if (usesOf(variable.name).versions[versionOf(variable)] == Spelling::quoted) {
    out << "|var:" << printed(spellInBars, variable.name) << ':' << variable.dsaVersion << '|';
  } else {
    out << nameAndVersion(variable);
  }
}

void Symbols::spell(Sink& out, const Function& function) const {
  if (usesOf(function.name).arities[function.args.size()] == Spelling::quoted) {
    out << (function.args.empty() ? "|const:" : "|fun:");
    out << printed(spellInBars, function.name) << '|';
  } else {
    out << function.name;
  }
}

Symbols::Spelling Symbols::choose(std::string_view usualSpelling) const {
  return isFreeSymbol(usualSpelling) && !isTaken(usualSpelling) ? Spelling::usual
                                                                : Spelling::quoted;
}

// "x10" may be a function, x1 at version 0, or x at version 10.
bool Symbols::isTaken(std::string_view usualSpelling) const {
  const Uses& whole = usesOf(usualSpelling);
  if (whole.arities[0] == Spelling::usual || whole.withArguments == Spelling::usual) return true;

  Name name = usualSpelling;
  std::size_t version = 0;
  for (std::size_t weight = 1; weight <= SIZE_MAX / 10 && name.size() > 1; weight *= 10) {
    const auto digit = static_cast<unsigned char>(name.back());
    if (!isDigit(digit)) break;
    name.remove_suffix(1);
    version += weight * digitValue(digit);
    const bool isLeadingZero = digit == '0' && weight > 1;
    if (!isLeadingZero && usesOf(name).versions[version] == Spelling::usual) return true;
  }
  return false;
}

const Symbols::Uses& Symbols::usesOf(Name name) const {
  static const Uses none;
  const Uses* uses = uses_.find(name);
  return uses != nullptr ? *uses : none;
}

void Symbols::ByNumber::set(std::size_t number, Spelling spelling) {
  if (number >= spellings_.size()) spellings_.resize(number + 1);
  spellings_[number] = spelling;
}

}  // namespace unspool
