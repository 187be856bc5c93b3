/*
 * Sets the signal handling and the soft limits in `setProcessLimits`, and reads the resulting
 * memory bound back in `memoryLimit`. The cap starts from the smallest of the kernel's own
 * estimate and the control group limits. RLIM_INFINITY stands for an unknown figure, so a source
 * that cannot be read drops out of each minimum.
 */
#include "support/limits.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace unspool {
namespace {

constexpr std::size_t mostMemory = std::size_t{10} << 30;

/// The value of a line such as "MemAvailable: 1024 kB", in bytes.
std::optional<std::size_t> reportedBytes(const char* path, std::string_view label) {
  std::ifstream file(path);
  std::size_t kilobytes = 0;
  for (std::string word; file >> word;) {
    if (word == label && file >> kilobytes) return kilobytes << 10;
  }
  return std::nullopt;
}

/// The lowest limit on a control group and on the groups above it.
std::size_t groupLimit(const std::string& mount, std::filesystem::path group, const char* file) {
  std::size_t lowest = RLIM_INFINITY;
  // For the group /a/b this looks at /a/b, /a and /, where it stops. A file that holds the word
  // "max" does not parse as a number and so sets no limit.
  for (;; group = group.parent_path()) {
    std::size_t limit = 0;
    if (std::ifstream(mount + (group / file).string()) >> limit) lowest = std::min(lowest, limit);
    if (!group.has_relative_path()) return lowest;
  }
}

std::size_t availableMemory() {
  std::size_t available = reportedBytes("/proc/meminfo", "MemAvailable:").value_or(RLIM_INFINITY);
  std::ifstream groups("/proc/self/cgroup");
  for (std::string id, controllers, group; std::getline(groups, id, ':') &&
                                           std::getline(groups, controllers, ':') &&
                                           std::getline(groups, group);) {
    // A line reads "id:controllers:path". The unified hierarchy leaves the middle field empty,
    // while the older one names its controllers there.
    if (controllers.empty()) {
      available = std::min(available, groupLimit("/sys/fs/cgroup", group, "memory.max"));
    } else if (controllers == "memory") {
      available =
          std::min(available, groupLimit("/sys/fs/cgroup/memory", group, "memory.limit_in_bytes"));
    }
  }
  return available;
}

rlimit limitOf(int resource) {
  rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
  getrlimit(resource, &limit);
  return limit;
}

void setSoftLimit(int resource, rlim_t value) {
  const rlimit limit{value, limitOf(resource).rlim_max};
  setrlimit(resource, &limit);
}

}  // namespace

void setProcessLimits() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  setSoftLimit(RLIMIT_NOFILE, limitOf(RLIMIT_NOFILE).rlim_max);

  const std::size_t mapped = reportedBytes("/proc/self/status", "VmData:").value_or(0);
  // With 8 GiB available this allows 7; with 16 it would be 14, which is cut to 10. Dividing first
  // keeps RLIM_INFINITY from overflowing.
  const std::size_t allowed = std::min(availableMemory() / 8 * 7, mostMemory);
  // The limit counts data that is already mapped, so that is added on top. A lower soft limit that
  // was there before stays.
  setSoftLimit(RLIMIT_DATA, std::min<rlim_t>(limitOf(RLIMIT_DATA).rlim_cur, mapped + allowed));
}

std::size_t memoryLimit() {
  return std::min(limitOf(RLIMIT_DATA).rlim_cur, limitOf(RLIMIT_AS).rlim_cur);
}

}  // namespace unspool
