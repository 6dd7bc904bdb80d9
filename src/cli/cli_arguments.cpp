#include "cli/cli_arguments.h"

#include <charconv>

#include "cli/cli_help.h"

namespace tarnwick {

const std::string kCliUsage = cliUsageText();

namespace {

constexpr int kLastFounderFlock = 6;

std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// "ID=RAMS,EWES,RAMLAMBS,EWELAMBS"; the counts are checked later, as the dialog checks them.
bool parseFlock(const std::string& text, CliRequest& request, std::string& problem) {
    const std::size_t equals = text.find('=');
    const auto flock = parseUnsigned(text.substr(0, equals));
    if (equals == std::string::npos || !flock || *flock < 1 || *flock > kLastFounderFlock) {
        problem = "--flock needs a FlockID from 1 to 6, as in --flock 1=1,10,0,0";
        return false;
    }
    std::array<std::string, 4> counts;
    std::size_t start = equals + 1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i + 1 == counts.size();
        if (last != (comma == std::string::npos)) {
            problem = "--flock needs four counts: RAMS,EWES,RAMLAMBS,EWELAMBS";
            return false;
        }
        counts[i] = text.substr(start, last ? std::string::npos : comma - start);
        start = comma + 1;
    }
    request.flockCounts[static_cast<int>(*flock)] = counts;
    return true;
}

// One option and its value ("--year 2001" or "--year=2001"); false with a problem otherwise.
bool parseOption(const std::string& name, const std::string& value, CliRequest& request, std::string& problem) {
    if (request.command == CliRequest::Command::New && name == "--year") {
        request.yearText = value;
        return true;
    }
    if (request.command == CliRequest::Command::New && name == "--flock") return parseFlock(value, request, problem);
    if (request.command == CliRequest::Command::New && name == "--seed") {
        request.seed = parseUnsigned(value);
        if (!request.seed) problem = "--seed needs a whole number of 0 or more";
        return request.seed.has_value();
    }
    problem = "unknown option " + name;
    return false;
}

CliParse unusable(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

CliParse parseCliArguments(const std::vector<std::string>& args) {
    CliRequest request;
    if (args.empty()) return unusable("a command is needed");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") return {request, {}};
    if (args[0] == "new")
        request.command = CliRequest::Command::New;
    else if (args[0] == "status")
        request.command = CliRequest::Command::Status;
    else
        return unusable("unknown command " + args[0]);

    std::string problem;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return {CliRequest{}, {}};
        if (arg == "--force" && request.command == CliRequest::Command::New) {
            request.force = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            if (!request.file.empty()) return unusable("only one FILE may be given");
            request.file = arg;
            continue;
        }
        const std::size_t equals = arg.find('=');
        std::string name = arg.substr(0, equals);
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            return unusable(name + " needs a value");
        if (!parseOption(name, value, request, problem)) return unusable(problem);
    }
    if (request.file.empty()) return unusable("FILE is missing");
    return {request, {}};
}

}  // namespace tarnwick
