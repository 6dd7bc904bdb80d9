#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// Exit statuses of tarnwick-cli.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsageError = 2;

// A command line of tarnwick-cli, read but not yet checked against the project rules.
struct CliRequest {
    enum class Command { Help, New, Status };
    Command command = Command::Help;
    std::string file;
    std::optional<std::string> yearText;
    std::map<int, std::array<std::string, 4>> flockCounts;  // by FlockID: rams, ewes, ram lambs, ewe lambs
    std::optional<std::uint64_t> seed;
    bool force = false;  // new: replace an existing FILE
};

struct CliParse {
    std::optional<CliRequest> request;
    std::string usageProblem;  // why the command line is unusable, when request is empty
};

// Reads the arguments that follow the program name.
CliParse parseCliArguments(const std::vector<std::string>& args);

// The help text, one line for each command and switch.
extern const std::string kCliUsage;

}  // namespace tarnwick
