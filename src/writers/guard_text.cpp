/*
 * Turns a requested guard into edits of the text left by the previous one: `moveTo` walks down
 * left operands to one that is still kept, cuts back to it and appends the rest.
 */
#include "writers/guard_text.hpp"

#include <utility>

#include "support/deep_stack.hpp"

namespace unspool {

GuardText::GuardText(Printer whole, std::string_view opening, Printer closing)
    : whole_(std::move(whole)), opening_(opening), closing_(std::move(closing)) {}

void GuardText::print(Sink& out, ExpBool guard) {
  moveTo(guard);
  // Level 0 comes whole, and each later one adds an opening: `(a && b) && c` has two levels, so
  // one opening.
  out << repeated(opening_, std::ssize(levels_) - 1) << text_.text();
}

void GuardText::moveTo(ExpBool guard) {
  checkDepth();
  if (const auto known = levelOf_.find(guard.identity()); known != levelOf_.end()) {
    keepLevels(known->second + 1);
    return;
  }
  if (guard.is<B_And>() && guard.as<B_And>().left.is<B_And>()) {
    moveTo(guard.as<B_And>().left);
    closing_(text_, guard.as<B_And>().right);
  } else {
    keepLevels(0);
    whole_(text_, guard);
  }
  // Before the push, so that the stored value is the level's index.
  levelOf_.emplace(guard.identity(), levels_.size());
  levels_.push_back({guard, text_.text().size()});
}

void GuardText::keepLevels(std::size_t count) {
  for (; levels_.size() > count; levels_.pop_back())
    levelOf_.erase(levels_.back().guard.identity());
  text_.truncate(levels_.empty() ? 0 : levels_.back().textSize);
}

}  // namespace unspool
