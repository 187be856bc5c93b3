// Files and the standard streams. Paths are bytes. Every failed operation ends the run with
// "path: operation: kind of failure (the system's description)".
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "support/sink.hpp"

namespace unspool {

/// An open file descriptor and the path that it was opened by.
class File {
 public:
  /// Takes the flags of `open`.
  File(std::string filePath, int flags);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  /// Unlike the destructor, fails if the system reports an error.
  void close();

  const std::string path;
  int descriptor;
};

/// A file or pipe that is open for reading. While it lives, no `OutputFile` can replace it.
class InputFile {
 public:
  explicit InputFile(std::string path);
  ~InputFile();

  /// The size when it was opened; 0 for a pipe.
  std::size_t expectedSize() const { return expectedSize_; }

  /// Waits for at least one byte and gives their number, or 0 at the end of the file.
  std::size_t read(std::span<char> buffer);

  /// Ends the run because the file's bytes are not text in the locale's encoding.
  [[noreturn]] void failToDecode() const;

 private:
  File file_;
  std::size_t expectedSize_;
  std::multiset<std::pair<dev_t, ino_t>>::iterator lock_;
};

/// A file that is created, or emptied, and then written through a buffer.
class OutputFile final : public Sink {
 public:
  explicit OutputFile(std::string path);

  /// The file is whole only when this has returned.
  void close();

 private:
  void makeRoom() override;

  File file_;
  std::unique_ptr<char[]> buffer_;  // NOLINT(modernize-avoid-c-arrays): it starts uninitialised
};

/// Writes at once, with no buffer between. A pipe that nobody reads any more is no failure.
void writeStandardOutput(std::string_view text);

/// Allocates nothing and never fails, as there is nowhere left to say so.
class StandardError final : public Sink {
 public:
  StandardError();

  void flush();

 private:
  void makeRoom() override { flush(); }

  std::array<char, 4096> buffer_{};
};

}  // namespace unspool
