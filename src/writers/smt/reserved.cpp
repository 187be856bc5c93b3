#include "writers/smt/reserved.hpp"

#include <unordered_set>

#include "support/unicode.hpp"

namespace unspool {
namespace {

// No DSL name mixes letters with "-" or ".", so words such as check-sat and str.len are not here.
// clang-format off
const std::unordered_set<std::string_view> reservedWords{
    // The standard's reserved words and commands.
    "!", "_", "as", "BINARY", "DECIMAL", "exists", "forall", "HEXADECIMAL", "lambda", "let",
    "match", "NUMERAL", "par", "STRING", "assert", "echo", "exit", "pop", "push", "reset",
    // The standard's theories.
    "true", "false", "not", "=>", "and", "or", "xor", "=", "distinct", "ite", "is",
    "-", "+", "*", "/", "**", "div", "mod", "abs", "<=", "<", ">=", ">", "divisible", "to_real",
    "to_int", "is_int", "select", "store", "char",
    "concat", "extract", "repeat", "zero_extend", "sign_extend", "rotate_left", "rotate_right",
    "bvnot", "bvand", "bvor", "bvnand", "bvnor", "bvxor", "bvxnor", "bvcomp", "bvneg", "bvadd",
    "bvsub", "bvmul", "bvudiv", "bvurem", "bvsdiv", "bvsrem", "bvsmod", "bvshl", "bvlshr", "bvashr",
    "bvult", "bvule", "bvugt", "bvuge", "bvslt", "bvsle", "bvsgt", "bvsge", "bvnego", "bvuaddo",
    "bvsaddo", "bvusubo", "bvssubo", "bvumulo", "bvsmulo", "bvsdivo", "bv2nat", "nat2bv",
    "ubv_to_int", "sbv_to_int", "int_to_bv",
    "fp", "NaN", "to_fp", "to_fp_unsigned", "RNA", "RNE", "RTN", "RTP", "RTZ",
    "roundNearestTiesToAway", "roundNearestTiesToEven", "roundTowardNegative",
    "roundTowardPositive", "roundTowardZero",
    // Both solvers.
    "^", "sin", "cos", "tan", "bvredand", "bvredor", "int2bv", "const",
    // z3.
    "&&", "~", "if", "if_then_else", "iff", "implies", "equals", "equiv", "rem", "/0", "^0", "div0",
    "mod0", "rem0", "pi", "euler", "asin", "acos", "atan", "sinh", "cosh", "tanh", "asinh", "acosh",
    "atanh", "map", "default", "union", "intersection", "setminus", "complement", "subset", "Char",
    "pbeq", "pbge", "pble", "bit0", "bit1", "bit2bool", "mkbv", "bv2int", "ext_rotate_left",
    "ext_rotate_right", "bvudiv0", "bvurem0", "bvsdiv0", "bvsrem0", "bvsmod0", "bvudiv_i",
    "bvurem_i", "bvsdiv_i", "bvsrem_i", "bvsmod_i", "bvumul_noovfl", "bvsmul_noovfl",
    "bvsmul_noudfl", "to_ieee_bv",
    // cvc5.
    "include", "simplify", "sqrt", "exp", "sec", "csc", "cot", "arcsin", "arccos", "arctan",
    "arcsec", "arccsc", "arccot", "iand", "eqrange", "tuple", "update", "bag", "sep", "pto", "wand",
};
// clang-format on

constexpr Among isSymbolCharacter(asciiLetters, asciiDigits, "~!@$%^&*_-+=<>.?/");

bool startsLikeNumeral(std::string_view symbol) {
  if (symbol.size() > 1 && symbol.front() == '-') symbol.remove_prefix(1);
  return isDigit(static_cast<unsigned char>(symbol.front()));
}

}  // namespace

bool isFreeSymbol(std::string_view symbol) {
  return !symbol.empty() && consistsOf(symbol, isSymbolCharacter) && !startsLikeNumeral(symbol) &&
         !symbol.starts_with('@') && !symbol.starts_with('.') && !reservedWords.contains(symbol);
}

}  // namespace unspool
