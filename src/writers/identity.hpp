// Who and what the header of a script and the title page of a report name.
#pragma once

#include <string_view>

#include "support/sink.hpp"

namespace unspool::identity {

/// A name, and an e-mail address or a department.
struct Person {
  std::string_view name;
  std::string_view detail;
};

constexpr std::string_view title = "unspool";
constexpr std::string_view programme = "n/a";
constexpr std::string_view workAndYears = "unspool";
constexpr std::string_view authorId = "n/a";
constexpr Person author{"The unspool developers", "n/a"};
constexpr Person firstSupervisor{"n/a", "n/a"};
constexpr Person secondSupervisor{"n/a", "n/a"};
constexpr std::string_view smtLibAddress = "https://smt-lib.org/";
constexpr std::string_view latexAddress = "https://www.latex-project.org/";

/// The name in a field of 28 characters, then the detail.
inline auto credit(Person person) { return concat(padded(person.name, 28), "- ", person.detail); }

}  // namespace unspool::identity
