#include "cli/command_table.h"

#include <algorithm>
#include <array>

#include "cli/evaluation_commands.h"
#include "cli/project_commands.h"
#include "cli/report_commands.h"
#include "cli/simulate_command.h"

namespace tarnwick {
namespace {

// A new switch is a line here and a reading of its value in the command's function.
constexpr std::array<CliSwitchHelp, 4> kNewSwitches = {{
    {"--year YYYY", "the start year, 1900 to 2100 (default: this year)"},
    {"--flock ID=R,E,RL,EL", "founder rams, ewes, ram lambs, ewe lambs of flock ID (may be repeated)"},
    {"--seed N", "seeds the random numbers: the same seed makes the same flock"},
    {"--force", "replaces FILE when it exists (without it an existing FILE is refused)"},
}};
constexpr std::array<CliSwitchHelp, 1> kReportSwitches = {{
    {"--out PATH|-", "writes the report to PATH (\"-\": standard output, as without --out)"},
}};
constexpr std::array<CliSwitchHelp, 1> kExportSwitches = {{
    {"--out PATH|-", "the text file to write (needed; \"-\": standard output)"},
}};
constexpr std::array<CliSwitchHelp, 5> kSimulateSwitches = {{
    {"--periods N", "how many periods to run (default 1)"},
    {"--auto-mate on|off", "sets automatic mating before the run, saved with the project"},
    {"--archive-sheep on|off", "sets the archiving of sheep that left the farm, saved with the project"},
    {"--archive-reports on|off", "sets the archiving of annual reports, saved with the project"},
    {"--seed N", "seeds the random numbers: the same seed gives the same runs"},
}};
constexpr std::array<CliSwitchHelp, 3> kEvaluateSwitches = {{
    {"--out PATH|-", "writes the CSV to PATH (\"-\": standard output, as without --out)"},
    {"--traits LIST", "the traits to evaluate, of birth,weaning,yearling,mature,fleece (default: all)"},
    {"--on-farm", "lists only the sheep on the farm"},
}};
constexpr std::array<CliSwitchHelp, 1> kCsvOutSwitches = {{
    {"--out PATH|-", "writes the CSV to PATH (\"-\": standard output, as without --out)"},
}};

// A new command is a line here and its function.
constexpr std::array<CliCommand, 8> kCommands = {{
    {{"new FILE", "makes a new project with the founder flocks and saves it as FILE", kNewSwitches}, runNewCommand},
    {{"status FILE", "prints the date and the head counts of the project in FILE", {}}, runStatusCommand},
    {{"report FILE", "prints the annual report of the project in FILE for its current date", kReportSwitches},
     runReportCommand},
    {{"export-archive FILE", "writes every report archived in FILE, in the order stored", kExportSwitches},
     runExportArchiveCommand},
    {{"simulate FILE", "runs periods of 73 days on the project in FILE, saves it, prints its date",
      kSimulateSwitches},
     runSimulateCommand},
    {{"evaluate FILE", "prints every sheep's EBVs, accuracies and index as CSV, and a summary", kEvaluateSwitches},
     runEvaluateCommand},
    {{"inbreeding FILE", "prints every sheep's inbreeding as CSV, and the figures by birth year", kCsvOutSwitches},
     runInbreedingCommand},
    {{"trends FILE",
      "prints the tables behind the Trends charts as one CSV, one value a row, and what history the project no "
      "longer holds",
      kCsvOutSwitches},
     runTrendsCommand},
}};

std::string_view firstWord(std::string_view syntax) { return syntax.substr(0, syntax.find(' ')); }

}  // namespace

std::span<const CliCommand> cliCommands() { return kCommands; }

const CliCommand* findCliCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const CliCommand& command) { return commandName(command) == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

std::string_view switchName(const CliSwitchHelp& option) { return firstWord(option.syntax); }

std::string_view commandName(const CliCommandHelp& command) { return firstWord(command.syntax); }

bool takesValue(const CliSwitchHelp& option) { return option.syntax.find(' ') != std::string_view::npos; }

}  // namespace tarnwick
