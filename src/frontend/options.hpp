// The command line: the table of options, its parser and its usage text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontend/model.hpp"

namespace unspool {

/// What an option needs to be followed by, and what becomes of that.
struct RequiredArgument {
  std::string_view placeholder;
  Flag (*convert)(std::string_view text);
};

/// One row of an option table.
struct OptionSpec {
  char letter;
  std::string_view name;
  std::variant<Flag, RequiredArgument> argument;  ///< The flag itself if it takes none.
  std::string_view help;
};

/// Each list is in the order of the command line, but unrecognized options are the last errors.
struct ParsedOptions {
  std::vector<Flag> flags;
  std::vector<std::string> leftovers;
  std::vector<std::string> errors;  ///< Each ends with a line feed.
};

/// A `Bound` that holds the text unexamined.
Flag readBoundArg(std::string_view text);

/// The options of the tool.
extern const std::array<OptionSpec, 3> cmdOptions;

/// Never fails. The flags point into the arguments' text.
ParsedOptions parseOptions(std::span<const std::string_view> arguments,
                           std::span<const OptionSpec> table);

/// The header line, then a row for each option.
std::string usageText(std::string_view header, std::span<const OptionSpec> table);

}  // namespace unspool
