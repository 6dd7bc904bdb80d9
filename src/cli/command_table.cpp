/*
 * Holds tarnwick-cli's command table as constexpr data. Each command has its help syntax, one help
 * line, its switches and the handler that runs it. The help walks cliCommands in table order. The
 * parser finds a command with findCliCommand, and it learns each switch's name and whether a value
 * follows from the same syntax strings, through switchName and takesValue. So adding a switch or a
 * command is a matter of adding a line here. QT_TRANSLATE_NOOP only marks the texts in the Cli
 * context; nothing here translates them.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <array>

#include "base/translatable.h"
#include "cli/catalogue_command.h"
#include "cli/classroom_commands.h"
#include "cli/compare_command.h"
#include "cli/evaluation_commands.h"
#include "cli/mate_command.h"
#include "cli/project_commands.h"
#include "cli/replicate_command.h"
#include "cli/report_commands.h"
#include "cli/simulate_command.h"
#include "cli/units_switch.h"

namespace tarnwick {
namespace {

// A new switch is a line here and a reading of its value in the command's function.
constexpr std::array<CliSwitchHelp, 7> kNewSwitches = {{
    {"--year YYYY", QT_TRANSLATE_NOOP("Cli", "the start year, 1900 to 2100 (default: this year)")},
    {"--flock ID=R,E,RL,EL",
     QT_TRANSLATE_NOOP("Cli", "founder rams, ewes, ram lambs, ewe lambs of flock ID (may be repeated)")},
    {"--seed N", QT_TRANSLATE_NOOP("Cli", "seeds the random numbers: the same seed makes the same flock")},
    {"--force", QT_TRANSLATE_NOOP("Cli", "replaces FILE when it exists (without it an existing FILE is refused)")},
    {"--from SCENARIO",
     QT_TRANSLATE_NOOP("Cli",
                       "starts FILE from a teacher's scenario: its founders, date, options and targets (no "
                       "--year, --flock or --seed)")},
    {"--student NAME", QT_TRANSLATE_NOOP("Cli", "the student's name, kept in the project (needed with --from)")},
    {"--units metric|imperial",
     QT_TRANSLATE_NOOP("Cli",
                       "the units the project shows weights, areas and prices in, saved with it "
                       "(default: imperial)")},
}};
// The teacher's password is read, never given as an argument: see teacher_password.h.
constexpr std::string_view kTeacherText = QT_TRANSLATE_NOOP(
    "Cli",
    "includes the true breeding values of a project with a teacher's password; the password is asked for without "
    "echo on a terminal, else read as one line of standard input, never given as an argument");
// Switches of scenario. The first word of each syntax is the switch's name, so "--out SCENARIO" is
// read as --out taking a value. As with every array here, the declared size must be raised with
// each new line: more entries than the size do not compile, and fewer leave empty entries at the
// end.
constexpr std::array<CliSwitchHelp, 5> kScenarioSwitches = {{
    {"--out SCENARIO",
     QT_TRANSLATE_NOOP("Cli",
                       "the scenario file to write (needed); it is given the teacher's password, read as for "
                       "--teacher (typed twice on a terminal), or, when FILE has one, FILE's own")},
    {"--lock NAME,...",
     QT_TRANSLATE_NOOP(
         "Cli",
         "options students may not change: pages of the farm options (Farm, PastureTypes, "
         "Equipment, Buildings, Flocks, Feed, Supplies, Fencing, Expenses), fields by column (PriceFleece), AutoMate, "
         "ArchiveSheep, ArchiveReports")},
    {"--target NAME=V,...",
     QT_TRANSLATE_NOOP("Cli",
                       "goals for the class, any of: years (to run), trend (genetic trend of the index, $ a "
                       "year), inbreeding (% per generation), income (net farm income, $); as years=10,trend=2.5")},
    {"--title TEXT", QT_TRANSLATE_NOOP("Cli", "the scenario's title")},
    {"--force", QT_TRANSLATE_NOOP("Cli", "replaces SCENARIO when it exists")},
}};
// Switches of report. Its --out is optional, and without it the report goes to standard output.
// kUnitsSwitch is one shared entry, so report, export-archive, evaluate, catalogue and trends
// describe --units in the same words.
constexpr std::array<CliSwitchHelp, 2> kReportSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the report to PATH (\"-\": standard output, as without --out)")},
    kUnitsSwitch,
}};
// Switches of export-archive. Its --out is described as needed, unlike the other --out lines,
// which default to standard output.
constexpr std::array<CliSwitchHelp, 2> kExportSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "the text file to write (needed; \"-\": standard output)")},
    kUnitsSwitch,
}};
// Switches of simulate, nine entries. --keep, --by and --delta-f work together: --by picks which
// sheep --keep keeps, and --delta-f only matters with --by plan.
constexpr std::array<CliSwitchHelp, 9> kSimulateSwitches = {{
    {"--periods N", QT_TRANSLATE_NOOP("Cli", "how many periods to run (default 1)")},
    {"--checkpoint K",
     QT_TRANSLATE_NOOP("Cli", "saves the project every K periods as well as at the end (default: only at the end)")},
    {"--keep KIND=N,...",
     QT_TRANSLATE_NOOP("Cli",
                       "after each period sells what each flock has above N of a kind (rams, ewes, ram-lambs, "
                       "ewe-lambs), as the Sell/Buy view sells")},
    {"--by index|random|age|plan",
     QT_TRANSLATE_NOOP(
         "Cli",
         "the sheep --keep keeps: best selection index (default), random, youngest, or "
         "by the mating plan (the adults and the lambs of the best index whose coancestry rises at most at the plan's "
         "rate, then the open ewes mated by the plan)")},
    {"--delta-f RATE",
     QT_TRANSLATE_NOOP("Cli",
                       "with --by plan, the rate of inbreeding a generation it holds to, as 0.01 or 1% (default 1%)")},
    {"--auto-mate on|off", QT_TRANSLATE_NOOP("Cli", "sets automatic mating before the run, saved with the project")},
    {"--archive-sheep on|off",
     QT_TRANSLATE_NOOP("Cli", "sets the archiving of sheep that left the farm, saved with the project")},
    {"--archive-reports on|off",
     QT_TRANSLATE_NOOP("Cli", "sets the archiving of annual reports, saved with the project")},
    {"--seed N", QT_TRANSLATE_NOOP("Cli", "seeds the random numbers: the same seed gives the same runs")},
}};
// Switches of replicate, eleven entries. Several repeat simulate's switches and point back to them
// in their help text. --teacher uses the shared kTeacherText, so replicate, evaluate and trends
// describe it in the same way.
constexpr std::array<CliSwitchHelp, 11> kReplicateSwitches = {{
    {"--seeds A-B",
     QT_TRANSLATE_NOOP("Cli", "runs the project once for each seed from A to B, two at a time (needed)")},
    {"--periods N", QT_TRANSLATE_NOOP("Cli", "how many periods each run simulates (default 1)")},
    {"--keep KIND=N,...", QT_TRANSLATE_NOOP("Cli", "culls each flock after each period, as for simulate")},
    {"--by index|random|age|plan", QT_TRANSLATE_NOOP("Cli", "the sheep --keep keeps, as for simulate")},
    {"--delta-f RATE", QT_TRANSLATE_NOOP("Cli", "with --by plan, its rate of inbreeding, as for simulate")},
    {"--auto-mate on|off", QT_TRANSLATE_NOOP("Cli", "sets automatic mating for the runs")},
    {"--archive-sheep on|off",
     QT_TRANSLATE_NOOP("Cli", "archiving of sheep that left (default on: the figures need their records)")},
    {"--archive-reports on|off",
     QT_TRANSLATE_NOOP("Cli", "archiving of annual reports (default on: the incomes come from them)")},
    {"--out PATH|-",
     QT_TRANSLATE_NOOP("Cli", "the CSV of means and standard deviations over the seeds per year (needed)")},
    {"--keep-runs DIR", QT_TRANSLATE_NOOP("Cli", "saves each run as DIR/seed-N.mdb")},
    {"--teacher", kTeacherText},
}};
// Switches of evaluate. Only evaluate lists --traits, --on-farm and --bands, though inbreeding and
// trends reach the same request reader.
constexpr std::array<CliSwitchHelp, 6> kEvaluateSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the CSV to PATH (\"-\": standard output, as without --out)")},
    {"--traits LIST",
     QT_TRANSLATE_NOOP("Cli", "the traits to evaluate, of birth,weaning,yearling,mature,fleece,litter (default: all)")},
    {"--on-farm", QT_TRANSLATE_NOOP("Cli", "lists only the sheep on the farm")},
    {"--bands PATH|-",
     QT_TRANSLATE_NOOP("Cli",
                       "also writes each birth year's percentile bands (top 5 % to 95 %, EBVs in lb or kg, lambs, "
                       "$)")},
    {"--teacher", kTeacherText},
    kUnitsSwitch,
}};
// Switches of mate. Here --plan takes no value, since its syntax has no space, and --out only adds
// a CSV of the pairs beside what mate prints.
constexpr std::array<CliSwitchHelp, 4> kMateSwitches = {{
    {"--plan",
     QT_TRANSLATE_NOOP("Cli",
                       "plans each flock's matings: the rams' shares that raise the lambs' index most while inbreeding "
                       "rises at most --delta-f a generation, each ewe given the ram least related to her (needed)")},
    {"--delta-f RATE",
     QT_TRANSLATE_NOOP("Cli", "the rate of inbreeding a generation the plan holds to, as 0.01 or 1% (default 1%)")},
    {"--apply", QT_TRANSLATE_NOOP("Cli", "assigns the planned mates as manual mating does and saves the project")},
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "also writes the plan's pairs as CSV (FlockID, EweID, RamID) to PATH")},
}};
// Switches of catalogue. With no --rams, every ram on the farm is listed, best index first.
constexpr std::array<CliSwitchHelp, 3> kCatalogueSwitches = {{
    {"--rams ID,ID,...",
     QT_TRANSLATE_NOOP("Cli",
                       "the rams to list, by SheepID, in that order (default: every ram on the farm, best index "
                       "first)")},
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the page to PATH (\"-\": standard output, as without --out)")},
    kUnitsSwitch,
}};
// The single --out switch of inbreeding. It is kept apart from kReportSwitches because inbreeding
// has no --units.
constexpr std::array<CliSwitchHelp, 1> kCsvOutSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the CSV to PATH (\"-\": standard output, as without --out)")},
}};
// Switches of trends: --out, the shared --teacher text and --units.
constexpr std::array<CliSwitchHelp, 3> kTrendsSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the CSV to PATH (\"-\": standard output, as without --out)")},
    {"--teacher", kTeacherText},
    kUnitsSwitch,
}};

// Switches of compare. Its --teacher has its own text because one password is tried on every
// project named, and a project it does not open shows its true-value cells as locked instead of
// failing.
constexpr std::array<CliSwitchHelp, 2> kCompareSwitches = {{
    {"--out PATH|-", QT_TRANSLATE_NOOP("Cli", "writes the CSV to PATH (\"-\": standard output, as without --out)")},
    {"--teacher",
     QT_TRANSLATE_NOOP(
         "Cli",
         "adds the trend of the true values and the realised accuracy: asks once for the teacher's "
         "password (without echo on a terminal, else one line of standard input), which opens every project it "
         "locks; a project it does not open shows those cells as locked")},
}};

// A new command is a line here and its function.
constexpr std::array<CliCommand, 15> kCommands = {{
    {{"new FILE", QT_TRANSLATE_NOOP("Cli", "makes a new project with the founder flocks and saves it as FILE"),
      kNewSwitches},
     runNewCommand},
    {{"status FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "prints the date and the head counts of the project in FILE, and the student's name or the scenario's title"),
      {}},
     runStatusCommand},
    {{"report FILE", QT_TRANSLATE_NOOP("Cli", "prints the annual report of the project in FILE for its current date"),
      kReportSwitches},
     runReportCommand},
    {{"export-archive FILE", QT_TRANSLATE_NOOP("Cli", "writes every report archived in FILE, in the order stored"),
      kExportSwitches},
     runExportArchiveCommand},
    {{"simulate FILE",
      QT_TRANSLATE_NOOP("Cli", "runs periods of 73 days on the project in FILE, saves it, prints its date"),
      kSimulateSwitches},
     runSimulateCommand},
    {{"replicate FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "runs the project in FILE with many seeds and writes per year the mean and SD of the true and estimated "
          "index, lambs per lambing, inbreeding, flock size and net farm income"),
      kReplicateSwitches},
     runReplicateCommand},
    {{"evaluate FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "prints every sheep's EBVs, accuracies, index and percentiles in its birth year as CSV, and a summary"),
      kEvaluateSwitches},
     runEvaluateCommand},
    {{"inbreeding FILE",
      QT_TRANSLATE_NOOP("Cli", "prints every sheep's inbreeding as CSV, and the figures by birth year"),
      kCsvOutSwitches},
     runInbreedingCommand},
    {{"trends FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "prints the tables behind the Trends charts as one CSV, one value a row, and what history the project no "
          "longer holds"),
      kTrendsSwitches},
     runTrendsCommand},
    {{"lock FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "sets or changes the teacher's password of FILE, which the true breeding values then need "
          "(asked for, or read from standard input: the current one first when FILE has one, then the new)"),
      {}},
     runLockCommand},
    {{"unlock FILE",
      QT_TRANSLATE_NOOP("Cli", "removes the teacher's password of FILE (asked for, or read from standard input)"),
      {}},
     runUnlockCommand},
    {{"scenario FILE",
      QT_TRANSLATE_NOOP("Cli", "turns the project in FILE into a scenario a class starts from (see new --from)"),
      kScenarioSwitches},
     runScenarioCommand},
    {{"mate FILE",
      QT_TRANSLATE_NOOP("Cli",
                        "prints a mating plan that holds inbreeding down, beside the top rams, and can apply it"),
      kMateSwitches},
     runMateCommand},
    {{"catalogue FILE",
      QT_TRANSLATE_NOOP(
          "Cli",
          "writes a ram catalogue to print as HTML: each ram's EBVs with accuracy and band, index, inbreeding, "
          "relationship to the ewes and lambs recorded"),
      kCatalogueSwitches},
     runCatalogueCommand},
    {{"compare FILE...",
      QT_TRANSLATE_NOOP(
          "Cli",
          "prints the class table as CSV: one line per project with its student, date, trend of the index, "
          "inbreeding and net farm income, or why the file gives none"),
      kCompareSwitches},
     runCompareCommand},
}};

// Everything before the first space, or the whole syntax when there is none, because substr with
// npos runs to the end. For example, "--periods N" gives "--periods", "--force" gives "--force"
// and "compare FILE..." gives "compare".
std::string_view firstWord(std::string_view syntax) { return syntax.substr(0, syntax.find(' ')); }

}  // namespace

// The span views the static array, so it stays valid for the whole run and keeps the table's
// order, which is the help's order.
std::span<const CliCommand> cliCommands() { return kCommands; }

// A linear search over the fifteen commands. Only the first word of each syntax is compared, so
// "report" finds "report FILE".
const CliCommand* findCliCommand(std::string_view name) {
    // If two commands shared a first word, only the earlier one could ever be found.
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const CliCommand& command) { return commandName(command) == name; });
    // Unknown words give null, which callers must check before calling run.
    return found == kCommands.end() ? nullptr : &*found;
}

// The switch's name as the parser matches it, such as "--by" for "--by index|random|age|plan".
std::string_view switchName(const CliSwitchHelp& option) { return firstWord(option.syntax); }

// The word typed on the command line to choose the command.
std::string_view commandName(const CliCommandHelp& command) { return firstWord(command.syntax); }

// Any space in the syntax means a value follows. For example, "--seeds A-B" takes one, while
// "--teacher" and "--plan" take none.
bool takesValue(const CliSwitchHelp& option) { return option.syntax.find(' ') != std::string_view::npos; }

}  // namespace tarnwick
