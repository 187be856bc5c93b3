// The run as a whole: from the arguments to the outputs, or to one message.
#pragma once

#include <span>
#include <string_view>

namespace unspool {

/// Does all that the arguments (those after the program's name) ask for, or fails.
void handleArgs(std::span<const std::string_view> arguments);

/// Writes "program: message" and a line feed to standard error, even if no memory is left.
void reportFailure(std::string_view programPath, std::string_view message);

}  // namespace unspool
