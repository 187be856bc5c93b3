// The limits of the process, set so that reaching one is an error that can be reported.
#pragma once

#include <cstddef>

namespace unspool {

/// Caps the memory of the process below what the machine and its control group can give, so that
/// an allocation fails before the kernel would kill; turns the signals of a closed pipe and of an
/// oversized file into failed writes; and allows as many open files as the system does.
void setProcessLimits();

/// How many bytes the process may map in all.
std::size_t memoryLimit();

}  // namespace unspool
