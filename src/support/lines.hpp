// The lines of a file, each a text that is read only as far as it is looked at.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "support/files.hpp"
#include "support/text.hpp"

namespace unspool {

/// Cuts a file at its line feeds. The bytes go straight into the innermost arena and stay there,
/// so names and numerals can point into them. Looking at an invalid byte ends the run.
class Lines final : private Source {
 public:
  /// Opens the file and reads nothing.
  explicit Lines(std::string path) : file_(std::move(path)) {}

  /// The next line without its line feed, valid until the next call; nothing at the file's end.
  std::optional<Text> next();

 private:
  bool fetch() override;
  Character undecodable() const override { file_.failToDecode(); }

  void readMore();

  InputFile file_;
  bool exhausted_ = false;
  bool inLine_ = false;  ///< The current line's line feed has not been met.

  // Adjacent in one block of memory: `known_`, then these two.
  std::string_view unscanned_;
  std::span<char> free_;
};

}  // namespace unspool
