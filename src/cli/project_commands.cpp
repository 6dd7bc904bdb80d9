/*
 * Carries out the new and status commands of the command-line tool. new reads its switches into a
 * NewRequest, refuses a path that already holds something unless --force is given, and then runs a
 * session's new-project flow. The options dialog of that flow is answered by fillDialog through
 * ui.fillStartupOptions, and the project is saved under the given file. status opens the project
 * and prints the date and head counts, plus the student or scenario when a classroom record is
 * stored. Both make a PrivateDirectory first and shut their session down once it has been made or
 * opened.
 */
#include "cli/project_commands.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/classroom_commands.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/console_ui.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "cli/units_switch.h"
#include "classroom/scenario_record.h"
#include "db/failure_cause.h"
#include "flock_views/side_bar.h"
#include "project/new_project.h"
#include "project/open_project.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "project/startup_options.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Highest FlockID that readFlock accepts. The error text names "1 to 6" on its own, so the two
// must change together.
constexpr int kLastFounderFlock = 6;

// The values of new's switches, read but not yet checked against the project rules.
struct NewRequest {
    std::string file;
    std::optional<std::string> yearText;
    // Keyed by FlockID, so a second --flock for the same ID replaces the first. The counts stay as
    // typed text.
    std::map<int, std::array<std::string, 4>> flockCounts;  // by FlockID: rams, ewes, ram lambs, ewe lambs
    // When missing, newProjectFile seeds the session from clockSeed().
    std::optional<std::uint64_t> seed;
    // When missing, the new project gets UnitSystem::Imperial.
    std::optional<UnitSystem> units;
    bool force = false;
};

// "ID=RAMS,EWES,RAMLAMBS,EWELAMBS"; the counts are checked later, as the dialog checks them.
std::string readFlock(const std::string& text, NewRequest& request) {
    // Example "2=1,10,0,0": equals is 1, the FlockID is 2 and the counts are "1", "10", "0" and
    // "0". The parse runs even when there is no '=', but its result is used only once equals was
    // found.
    const std::size_t equals = text.find('=');
    const auto flock = parseWholeNumber<std::uint64_t>(text.substr(0, equals));
    if (equals == std::string::npos || !flock || *flock < 1 || *flock > kLastFounderFlock)
        return cliText(QT_TRANSLATE_NOOP("Cli", "--flock needs a FlockID from 1 to 6, as in --flock 1=1,10,0,0"));
    std::array<std::string, 4> counts;
    std::size_t start = equals + 1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        const bool last = i + 1 == counts.size();
        // The first three counts must end at a comma and the fourth must not. "1,10,0" fails at
        // the third count, which finds no comma, and "1,10,0,0,5" fails at the fourth, which finds
        // one.
        if (last != (comma == std::string::npos))
            return cliText(QT_TRANSLATE_NOOP("Cli", "--flock needs four counts: RAMS,EWES,RAMLAMBS,EWELAMBS"));
        // Empty pieces such as the middle of "1,,0,0" pass through as empty strings; nothing is
        // checked here but the comma layout.
        counts[i] = text.substr(start, last ? std::string::npos : comma - start);
        // On the last count comma is npos, so start wraps round to 0, but the loop ends before
        // start is read again.
        start = comma + 1;
    }
    request.flockCounts[static_cast<int>(*flock)] = counts;
    return {};
}

// The request the switches make; the problem when a value is not usable.
std::string readNewRequest(const CliArguments& arguments, NewRequest& request) {
    request.file = arguments.file;
    // Kept as text so that the dialog reads it as it would read what a person typed.
    request.yearText = arguments.value("--year");
    // The dialog rounds what a person types; a command line that says 2001.5 has a mistake in it.
    if (request.yearText && request.yearText->find_first_of(".,") != std::string::npos)
        return cliText(QT_TRANSLATE_NOOP("Cli", "--year needs a whole year, such as 2001"));
    request.force = arguments.has("--force");
    // Stops at the first --flock that cannot be read, and returns its problem.
    for (const std::string& flock : arguments.values("--flock"))
        if (std::string problem = readFlock(flock, request); !problem.empty()) return problem;
    if (const auto seed = arguments.value("--seed")) {
        request.seed = parseWholeNumber<std::uint64_t>(*seed);
        if (!request.seed) return cliText(QT_TRANSLATE_NOOP("Cli", "--seed needs a whole number of 0 or more"));
    }
    // The units switch's problem, or empty when every value could be used.
    return readUnitsSwitch(arguments, request.units);
}

// Presses "OK" in the new-project options dialog with the values of the command line;
// false when the dialog refused them (its warning has been shown). The dialog is then left
// through "Defaults", as a person would have to.
bool fillDialog(StartupOptions& dialog, const NewRequest& request) {
    // Starts from the dialog's own initial entry, so flocks and fields that the command line
    // leaves out keep their defaults.
    StartupOptions::Entry entry = dialog.initialEntry();
    if (request.yearText) entry.yearText = *request.yearText;
    for (const auto& [flock, counts] : request.flockCounts)
        for (int column = 1; column <= StartupOptions::kCountColumns; ++column)
            entry.cell(flock, column) = StartupOptions::typedCellText(flock, column, counts[column - 1]);
    if (dialog.pressOk(entry)) return true;
    dialog.pressDefaults();
    return false;
}

// Whether anything, even an empty file or a dangling link, is at path.
bool somethingAt(const std::string& path) {
    // symlink_status does not follow links, so a dangling link counts as something. When the
    // status cannot be read, the result is false.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

int newProjectFile(const NewRequest& request, ConsoleUi& ui, const PrivateDirectory& directory) {
    // Normalised once, so the existence check, recordProject and the save all use the same path.
    const std::string file = absolutePath(request.file);
    if (!request.force && somethingAt(file)) {
        ui.message(
            cliText(QT_TRANSLATE_NOOP("Cli",
                                      "Nothing was made: the file\n%1\nexists already. Give --force to replace it "
                                      "with the new project."),
                    {pathLine(file)}),
            Icon::Error, Buttons::Ok, kAppTitle);
        return kFailed;
    }
    // Recorded before the session starts working in the directory, so a run killed from here on
    // can have its working copy kept beside this file.
    directory.recordProject(file);
    bool accepted = true;
    // accepted is captured by reference and stays true if newProject never shows the dialog.
    ui.fillStartupOptions = [&](StartupOptions& dialog) { accepted = fillDialog(dialog, request); };
    Session session(ui, directory.path(), request.seed.value_or(clockSeed()));
    useFromCommandLine(session);
    session.newProjectUnits = request.units.value_or(UnitSystem::Imperial);
    // newProject returning true means no project was made, and the run fails at once.
    if (newProject(session)) return kFailed;
    // A refused dialog already showed its warning; nothing is saved, but the session is still shut
    // down.
    bool failed = !accepted;
    if (accepted) {
        session.state.projectFileName = file;
        // saveProject returns true on failure, and that value is taken as the outcome.
        failed = saveProject(session, false);
    }
    shutDown(session);
    return failed ? kFailed : kSucceeded;
}

// The date line first, then one line per head count, each through the translated label.
void printFigures(const SideBarFigures& figures, std::ostream& out) {
    out << dateLine(figures.date) << '\n'
        << cliText(QT_TRANSLATE_NOOP("Cli", "Rams: %1"), {std::to_string(figures.rams)}) << '\n'
        << cliText(QT_TRANSLATE_NOOP("Cli", "Ewes: %1"), {std::to_string(figures.ewes)}) << '\n'
        << cliText(QT_TRANSLATE_NOOP("Cli", "Ram Lambs: %1"), {std::to_string(figures.ramLambs)}) << '\n'
        << cliText(QT_TRANSLATE_NOOP("Cli", "Ewe Lambs: %1"), {std::to_string(figures.eweLambs)}) << '\n'
        << cliText(QT_TRANSLATE_NOOP("Cli", "Ewes that haven't lambed in past year: %1"),
                   {std::to_string(figures.ewesNotLambedInPastYear)})
        << '\n';
}

// Whose farm this is, or which scenario, for a teacher going through a class's files.
void printClassroomRecord(const std::optional<ScenarioRecord>& record, std::ostream& out) {
    // Prints nothing without a record. A scenario shows its title, or "(no title)" when the title
    // is empty; otherwise a student line appears only when the name is not empty.
    if (!record) return;
    if (record->isScenario)
        out << cliText(QT_TRANSLATE_NOOP("Cli", "Scenario: %1"),
                       {record->title.empty() ? cliText(QT_TRANSLATE_NOOP("Cli", "(no title)")) : record->title})
            << '\n';
    else if (!record->studentName.empty())
        out << cliText(QT_TRANSLATE_NOOP("Cli", "Student: %1"), {record->studentName}) << '\n';
}

}  // namespace

int runNewCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    // --from hands the whole command to the scenario variant, with its own switches.
    if (arguments.has("--from")) return runNewFromScenarioCommand(arguments, out, errors);
    // --student only has meaning together with --from.
    if (arguments.has("--student")) return usageError(errors, "--student goes with --from SCENARIO");
    NewRequest request;
    if (const std::string problem = readNewRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    ConsoleUi ui(errors);
    // makePrivateDirectory has already told the person why when it returns none.
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    return newProjectFile(request, ui, *directory);
}

int runStatusCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    // Seeded with a fixed 1 rather than the clock.
    Session session(ui, directory->path(), 1);
    useFromCommandLine(session);
    const std::string file = absolutePath(arguments.file);
    // An openProject result of 2 is taken as the project not being opened, in which case its
    // reason has already been shown.
    if (openProject(session, file) == 2) return kFailed;
    int result = kSucceeded;
    try {
        // A DbError while reading either the figures or the classroom record becomes an error
        // message and status 1, and the session is still shut down after it.
        printFigures(sideBarFigures(session.projectDb, session.state.curDate, session.state.startDate), out);
        printClassroomRecord(readScenarioRecord(session.projectDb), out);
    } catch (const DbError& error) {
        ui.message(readDatabaseMessage(file, describeFailure(error)), Icon::Error, Buttons::Ok, kAppTitle);
        result = kFailed;
    }
    shutDown(session);
    return result;
}

}  // namespace tarnwick
