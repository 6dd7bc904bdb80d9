#include "cli/cli_arguments.h"

#include <charconv>

namespace tarnwick {

const char* const kCliUsage =
    "usage: tarnwick-cli new FILE [--year YYYY] [--flock ID=RAMS,EWES,RAMLAMBS,EWELAMBS]... [--seed N]\n"
    "       tarnwick-cli status FILE\n"
    "       tarnwick-cli report FILE [--out PATH]\n"
    "       tarnwick-cli export-archive FILE --out PATH\n"
    "       tarnwick-cli simulate FILE [--periods N] [--auto-mate on|off] [--archive-sheep on|off]\n"
    "                             [--archive-reports on|off] [--seed N]\n"
    "\n"
    "  new     makes a new project with the founder flocks and saves it as FILE\n"
    "          --year   the start year, 1900 to 2100 (default: this year)\n"
    "          --flock  founder counts of flock ID 1 to 6 (1 Dorset, 2 Finnsheep, 3 F1,\n"
    "                   4 F2, 5 F3, 6 Suffolk, rams only); other flocks keep the defaults\n"
    "          --seed   seeds the random numbers, so that the same seed makes the same flock\n"
    "  status  prints the date and the head counts of the project in FILE\n"
    "  report  prints the annual report of the project in FILE for its current date,\n"
    "          or writes it to PATH\n"
    "  export-archive  writes every report archived in FILE to PATH, in the order stored\n"
    "  simulate  runs N periods of 73 days (default 1) on the project in FILE, saves it and\n"
    "          prints its new date; the switches given are set first and saved with it\n"
    "          --seed   seeds the random numbers, so that the same seed gives the same runs\n";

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
