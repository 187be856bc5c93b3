/*
 * Sorts command line arguments into flags, leftovers and errors, and lays out the usage text. The
 * parser eats its way through `rest_`, from which both the main loop and options in need of a
 * value take. Short and long options are looked up in different ways but meet in `accept`, which
 * checks the argument and makes the flag. Trouble is collected rather than thrown, so one run
 * reports all of it.
 */
#include "frontend/options.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "support/locale.hpp"
#include "support/sink.hpp"

namespace unspool {
namespace {

/// How a usage row ends each form of the option.
std::string placeholderAfter(char separator, const OptionSpec& option) {
  // Null for an option that holds its flag directly, which then ends in nothing. The bound's forms
  // are "-b 34" and "--bound=34".
  const auto* required = std::get_if<RequiredArgument>(&option.argument);
  return required != nullptr ? toString(separator, required->placeholder) : "";
}

std::string shortForm(const OptionSpec& option) {
  return toString('-', option.letter, placeholderAfter(' ', option));
}

std::string longForm(const OptionSpec& option) {
  return toString("--", option.name, placeholderAfter('=', option));
}

class OptionParser {
 public:
  OptionParser(std::span<const std::string_view> arguments, std::span<const OptionSpec> table)
      : rest_(arguments), table_(table) {}

  // Moves the result out, so a parser serves once; the `&&` ties the call to a temporary.
  ParsedOptions parse() && {
    // The first argument that is no option ends the options, and all from there on is left over,
    // even a later "-v". A lone "-" and an empty argument count as such; the size test also keeps
    // `[0]` inside the text.
    while (!ended_ && !rest_.empty() && rest_.front().size() > 1 && rest_.front()[0] == '-') {
      // What remains of a group of short options is examined as if it stood behind a dash.
      for (std::string_view text = takeArgument().substr(1); !text.empty();) {
        // In "-vb5", `v` is a plain flag and gives back "b5"; then `b` takes "5" as its value and
        // nothing is left. Likewise "-v-" acts like "-v" followed by "--".
        text = examine(text);
      }
    }
    result_.leftovers.assign(rest_.begin(), rest_.end());
    // Held back until now so that these errors follow the others.
    for (const std::string& option : unrecognized_) error("unrecognized option `", option, "'");
    return std::move(result_);
  }

 private:
  /// Takes the text behind a first dash, and gives what is left of it.
  std::string_view examine(std::string_view text) {
    if (text.front() != '-') return shortOption(text);
    // One dash is already gone, so the "--" that ends the options arrives as "-".
    if (text == "-") {
      ended_ = true;
    } else {
      longOption(text.substr(1));
    }
    return {};
  }

  std::string_view shortOption(std::string_view group) {
    const std::optional<Character> first = decodeFront(group);
    // An unknown character of several bytes is reported whole. Bytes that cannot be decoded go one
    // at a time, so the caller's loop still moves on.
    const std::string_view letter = group.substr(0, first ? first->size : 1);
    const std::string_view remainder = group.substr(letter.size());
    const auto option = std::ranges::find(table_, letter.front(), &OptionSpec::letter);
    if (option == table_.end()) {
      unrecognized_.push_back(toString('-', letter));
      return remainder;
    }
    // Behind an option that takes an argument the rest of the group is its value; behind a plain
    // flag it is more options.
    const bool isValue = !remainder.empty() && !std::holds_alternative<Flag>(option->argument);
    accept(*option, toString('-', letter), isValue ? std::optional(remainder) : std::nullopt);
    return isValue ? std::string_view() : remainder;
  }

  void longOption(std::string_view text) {
    // Without a "=", `find` gives `npos` and the name is the whole text, which is how a missing
    // value is recognised below. In "bound=5" the name has 5 characters and the value starts at 6.
    // "bound=" has a value too, an empty one.
    const std::string_view name = text.substr(0, text.find('='));
    const std::vector<OptionSpec> candidates = candidatesFor(name);
    if (candidates.empty()) {
      unrecognized_.push_back(toString("--", text));
    } else if (candidates.size() > 1) {
      const std::string header = toString("option `--", name, "' is ambiguous; could be one of:");
      result_.errors.push_back(usageText(header, candidates));
    } else {
      accept(candidates.front(),
             toString("--", name),
             name == text ? std::nullopt : std::optional(text.substr(name.size() + 1)));
    }
  }

  std::vector<OptionSpec> candidatesFor(std::string_view name) const {
    // An exact name wins even if longer names start with it; otherwise any beginning will do, so
    // "--b" finds "bound". The empty name in "--=5" begins all names, and is ambiguous in a table
    // of several options.
    const bool isExact = std::ranges::count(table_, name, &OptionSpec::name) > 0;
    std::vector<OptionSpec> candidates;
    std::ranges::copy_if(table_, std::back_inserter(candidates), [&](const OptionSpec& option) {
      return isExact ? option.name == name : option.name.starts_with(name);
    });
    return candidates;
  }

  /// `value` is what was attached to the option as typed.
  void accept(const OptionSpec& option, std::string_view typed,
              std::optional<std::string_view> value) {
    // Null means that the option takes no argument.
    const auto* required = std::get_if<RequiredArgument>(&option.argument);
    if (required == nullptr && value) {
      error("option `", typed, "' doesn't allow an argument");
    } else if (required == nullptr) {
      result_.flags.push_back(std::get<Flag>(option.argument));
    } else if (!value && rest_.empty()) {
      error("option `", typed, "' requires an argument ", required->placeholder);
    } else {
      // An attached value wins, even an empty one. Otherwise the next argument is taken whatever
      // it looks like: in "-b -v" the bound's text is "-v".
      result_.flags.push_back(required->convert(value ? *value : takeArgument()));
    }
  }

  // Gives the first argument and moves `rest_` past it. `rest_` must not be empty, which both
  // callers check beforehand.
  std::string_view takeArgument() { return std::exchange(rest_, rest_.subspan(1)).front(); }

  void error(const auto&... parts) { result_.errors.push_back(toString(parts..., '\n')); }

  std::span<const std::string_view> rest_;
  std::span<const OptionSpec> table_;
  bool ended_ = false;
  std::vector<std::string> unrecognized_;
  ParsedOptions result_;
};

Flag readPathArg(std::string_view text) { return Dsl{text}; }

}  // namespace

Flag readBoundArg(std::string_view text) { return Bound{DeferredInt(text)}; }

// The rows appear in this order in the usage text. A placeholder is for display: "34" is no
// default, and a run without a bound fails.
const std::array<OptionSpec, 3> cmdOptions{{
    {'v', "version", Version{}, "show version number"},
    {'b', "bound", RequiredArgument{"34", readBoundArg}, "BMC unWinding bound limit"},
    {'f',
     "file",
     RequiredArgument{"/Absolute/Path/file.dsl", readPathArg},
     "input DSL file to read"},
}};

ParsedOptions parseOptions(std::span<const std::string_view> arguments,
                           std::span<const OptionSpec> table) {
  return OptionParser(arguments, table).parse();
}

std::string usageText(std::string_view header, std::span<const OptionSpec> table) {
  // A first pass measures the columns and a second one fills them. In the tool's own table the
  // file option sets both widths: 26 for its short form and 30 for its long one.
  std::size_t shortWidth = 0;
  std::size_t longWidth = 0;
  for (const OptionSpec& option : table) {
    shortWidth = std::max(shortWidth, shortForm(option).size());
    longWidth = std::max(longWidth, longForm(option).size());
  }
  std::string text = toString(header, '\n');
  for (const OptionSpec& option : table) {
    text += toString("  ",
                     padded(shortForm(option), shortWidth),
                     "  ",
                     padded(longForm(option), longWidth),
                     "  ",
                     option.help,
                     '\n');
  }
  return text;
}

}  // namespace unspool
