#include "writers/latex/paging.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "support/unicode.hpp"

namespace unspool::Latex {
namespace {

// Widths are in points, as \tiny sets them, and on the generous side: a row too many loses nothing.
constexpr std::size_t halfWidth = 212;

// A little less than a page holds. Accents make a row taller.
constexpr std::size_t mostPlainRows = 95;
constexpr std::size_t mostAccentedRows = 78;

constexpr Among isSign("+-*<>");
constexpr Among isWide("ABCDEFGHIJKLMNOPQRSTUVWXYZmw");
constexpr Among isInvisible("{}$_\r\n");

/// One character, or one command with its argument.
std::string_view firstToken(std::string_view text) {
  if (!text.starts_with('\\')) return text.substr(0, 1);
  const std::size_t end = std::min(text.find_first_not_of(asciiLetters, 1), text.size());
  if (end == 1) return text.substr(0, 2);
  return text.substr(0, text.substr(end).starts_with('{') ? text.find('}') + 1 : end);
}

bool isOperator(std::string_view token) {
  constexpr std::array<std::string_view, 6> commands{
      R"(\le)", R"(\ge)", R"(\equiv)", R"(\land)", R"(\lor)", R"(\rightarrow)"};
  return consistsOf(token, isSign) || std::ranges::count(commands, token) > 0;
}

bool isAccented(std::string_view token) { return token.starts_with(R"(\textrm)"); }

std::size_t widthOf(std::string_view token, bool isMath) {
  if (token == " ") return isMath ? 0 : 2;
  if (isOperator(token)) return 9;
  if (consistsOf(token, isInvisible)) return 0;
  if (consistsOf(token, isWide)) return 7;
  if (isAccented(token)) return 6;
  if (token.starts_with(R"(\phantom)")) return 20;
  if (token.starts_with(R"(\texttt{\char)")) return 3;
  // A keyword or a code point: as wide as the command's argument is long.
  if (token.size() > 2 && token.ends_with('}')) return 3 * (token.size() - token.find('{') - 2);
  return 4;
}

/// Fills rows as TeX does: it breaks a formula only after an operator, and other text at a blank.
bool isTall(std::string_view body) {
  std::size_t rows = 1;
  std::size_t mostRows = mostPlainRows;
  std::size_t filled = 0;    // of the row, up to the last place where it can break
  std::size_t unbroken = 0;  // since then
  bool isMath = false;
  while (!body.empty() && rows <= mostRows) {
    const std::string_view token = firstToken(body);
    body.remove_prefix(token.size());
    if (token == "$") isMath = !isMath;
    if (isAccented(token)) mostRows = mostAccentedRows;
    unbroken = token == R"(\\)" ? 0 : unbroken + widthOf(token, isMath);
    if (token == R"(\\)" || (filled > 0 && filled + unbroken > halfWidth)) {
      ++rows;
      filled = 0;
    }
    if (isMath ? isOperator(token) : token == " ") filled += std::exchange(unbroken, 0);
  }
  return rows > mostRows;
}

/// Holds text back until it is released, or is more than any figure has. No printer need then be
/// stopped half-way, and no long text is printed twice.
class HeldText final : public Sink {
 public:
  explicit HeldText(Sink& out) : out_(out) {
    next_ = buffer_->data();
    end_ = next_ + buffer_->size();
  }

  std::string_view text() const { return {buffer_->data(), next_}; }
  bool isReleased() const { return isReleased_; }

  void release() {
    out_ << text();
    next_ = buffer_->data();
    isReleased_ = true;
  }

 private:
  // In a figure a set is one line, and TeX reads none of 200,000 bytes.
  using Buffer = std::array<char, std::size_t{192} << 10>;

  void makeRoom() override { release(); }

  Sink& out_;
  std::unique_ptr<Buffer> buffer_{new Buffer};
  bool isReleased_ = false;
};

}  // namespace

bool flowIfTall(Sink& out, const Piece& opening, const Captioned& first, const Captioned& second) {
  HeldText held(out);
  held << opening;
  for (const Captioned* half : {&first, &second}) {
    held << nl(R"(\subsubsection*{)", half->caption, '}') << nl(R"({\tiny\raggedright)");
    const std::size_t start = held.text().size();
    held << half->body << nl(R"(\par})");
    if (held.isReleased() || isTall(held.text().substr(start))) held.release();
  }
  return held.isReleased();
}

}  // namespace unspool::Latex
