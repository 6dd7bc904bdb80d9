#pragma once
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

struct CliCommandHelp;

// Exit statuses of tarnwick-cli.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsageError = 2;

// The arguments after a command word, checked against the switches the command takes; what
// the values mean is for the command to read.
struct CliArguments {
    std::string file;                // the first file named
    std::vector<std::string> files;  // every file named, for a command that takes several
    std::map<std::string, std::vector<std::string>, std::less<>> given;  // by switch name, in the order given

    bool has(std::string_view name) const { return given.contains(name); }
    // The last value given to the switch (a later one overrides an earlier one).
    std::optional<std::string> value(std::string_view name) const;
    // Every value given to a switch that may be repeated.
    std::vector<std::string> values(std::string_view name) const;
};

struct CliParse {
    std::optional<CliArguments> arguments;
    std::string usageProblem;  // why the command line is unusable, when arguments is empty
    bool help = false;         // --help or -h was given after the command word
};

// Reads the arguments that follow the command word: one FILE (several for a command whose
// syntax says "FILE...") and the command's switches,
// written "--name value" or "--name=value" (a switch whose syntax has no value word is
// written alone).
CliParse parseCliArguments(const CliCommandHelp& command, const std::vector<std::string>& args);

// A switch's value read as a whole number: digits only, and within Number's range.
template <typename Number>
std::optional<Number> parseWholeNumber(const std::string& text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace tarnwick
