/*
 * Compares model values by structure. The operators for terms go through `sameTerm`, which
 * compares the tags and then picks the `sameFields` overload for the alternative. Overloads whose
 * fields are terms use the operators again, so the comparison walks down both trees together and
 * stops at the first difference. Flags follow the same pattern with the index of their variant.
 */
#include <algorithm>

#include "frontend/model.hpp"

namespace unspool {
namespace {

// Without fields, the equal tags have already settled it.
template <OneOf<B_Top, B_Bottom, Skip, Version> T>
bool sameFields(const T&, const T&) {
  return true;
}

template <OneOf<Neg, B_Not> T>
bool sameFields(const T& a, const T& b) {
  return a.operand == b.operand;
}

// The alternatives whose fields are `left` and `right`, whatever the type of these operands.
template <class T>
concept Binary = Arithmetic<T> || Connective<T> || Comparison<T>;

template <Binary T>
bool sameFields(const T& a, const T& b) {
  // For (1, 2) against (1, 3) the left sides agree and the right sides decide. A difference on the
  // left leaves the right sides, and any numerals in them, untouched.
  return a.left == b.left && a.right == b.right;
}

// Values count, not spelling: "0x10" equals "16". Text that is no integer makes the comparison
// fail rather than give false.
bool sameFields(const Number& a, const Number& b) { return a.value == b.value; }

bool sameFields(const Variable& a, const Variable& b) {
  return a.dsaVersion == b.dsaVersion && a.name == b.name;
}

bool sameFields(const Array& a, const Array& b) {
  // The index comes last, as it may be a deep tree with numbers: arrays of different names are
  // told apart without converting any.
  return a.dsaVersion == b.dsaVersion && a.name == b.name && a.index == b.index;
}

bool sameFields(const Function& a, const Function& b) {
  // Spans know their sizes, so lists of different lengths differ before any argument is compared.
  return a.name == b.name && std::ranges::equal(a.args, b.args);
}

bool sameFields(const Assert& a, const Assert& b) { return a.condition == b.condition; }

bool sameFields(const Assign& a, const Assign& b) {
  return a.dsaVersion == b.dsaVersion && a.name == b.name && a.expr == b.expr;
}

bool sameFields(const Comp& a, const Comp& b) { return a.first == b.first && a.second == b.second; }

bool sameFields(const If& a, const If& b) {
  return a.condition == b.condition && a.thenBranch == b.thenBranch && a.elseBranch == b.elseBranch;
}

bool sameFields(const While& a, const While& b) {
  return a.condition == b.condition && a.body == b.body;
}

bool sameFields(const Call& a, const Call& b) { return a.name == b.name; }

bool sameFields(const Dsl& a, const Dsl& b) { return a.path == b.path; }

// As with numbers, this converts both texts.
bool sameFields(const Bound& a, const Bound& b) { return a.bound == b.bound; }

bool sameTerm(auto a, auto b) {
  // The tags have to be compared first: `b` may be viewed as a `T` only when it holds the same
  // alternative as `a`.
  return a.tag() == b.tag() &&
         match(a, [&]<class T>(const T& fields) { return sameFields(fields, b.template as<T>()); });
}

}  // namespace

bool operator==(ExpInt a, ExpInt b) { return sameTerm(a, b); }

bool operator==(ExpBool a, ExpBool b) { return sameTerm(a, b); }

bool operator==(Command a, Command b) { return sameTerm(a, b); }

bool operator==(const Procedure& a, const Procedure& b) {
  return a.name == b.name && a.body == b.body;
}

bool operator==(const Flag& a, const Flag& b) {
  const auto isSameAsB = [&]<class T>(const T& fields) {
    return sameFields(fields, std::get<T>(b));
  };
  // The index test guards the `std::get` above, which throws if `b` holds another alternative.
  return a.index() == b.index() && std::visit(isSameAsB, a);
}

}  // namespace unspool
