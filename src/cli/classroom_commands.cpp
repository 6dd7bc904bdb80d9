/*
 * Runs the classroom commands: setting and removing a teacher's password, making a scenario from a
 * project, making a student's project from a scenario, and deciding whether true breeding values
 * may be written. Lock and unlock go through changeProject, which opens FILE in a fresh session,
 * runs the change and saves over FILE only when the change returns kSucceeded. Scenario and
 * new-from-scenario instead open their source with runGuarded and write a separate target file
 * without saving the source. Each of the four commands runs its body inside guarded, and checks
 * its switches and target file before any project is opened.
 */
#include "cli/classroom_commands.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "base/translatable.h"
#include "base/number_text.h"
#include "cli/cli_text.h"
#include "project/scenario_file.h"
#include "classroom/teacher_lock.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/console_ui.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "cli/teacher_password.h"
#include "farm_options/option_locks.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr const char* kPasswordPrompt = QT_TRANSLATE_NOOP("Cli", "Teacher's password: ");

// The teacher's password of a locked project, checked; false after saying why not.
bool teacherConfirms(Database& db, std::ostream& errors) {
    const std::optional<std::string> password = readTeacherPassword(cliText(kPasswordPrompt), errors, std::cin);
    if (!password) {
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "no teacher's password was given")) << '\n';
        return false;
    }
    if (teacherPasswordMatches(db, *password)) return true;
    // The wrong-password text is the Core one from teacher_lock.h, so it is translated in the Core
    // context, not the Cli one.
    errors << "tarnwick-cli: " << translatedText(kCoreTextContext, kWrongTeacherPassword.data()) << '\n';
    return false;
}

// A new password, read and checked for being there at all.
std::optional<std::string> newPassword(std::string_view prompt, std::ostream& errors) {
    std::optional<std::string> password = readNewTeacherPassword(prompt, errors, std::cin);
    // An empty password is turned down here with its own message, before setTeacherPassword would
    // throw std::invalid_argument on it. A password that could not be read at all gives nullopt
    // and its own message.
    if (password && password->empty()) {
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "the teacher's password cannot be empty"))
               << '\n';
        return std::nullopt;
    }
    if (!password)
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "no teacher's password was given")) << '\n';
    return password;
}

// The command's status, or kFailed after the message when the project's tables cannot be read.
int guarded(Session& session, const std::function<int(Session&)>& command) {
    // Only DbError is caught; any other exception thrown by command passes on to the caller.
    try {
        return command(session);
    } catch (const DbError& error) {
        session.ui.message(
            cliText(QT_TRANSLATE_NOOP("Cli", "The project's teacher's password or scenario could not be read.\n\n%1"),
                    {error.description()}),
            Icon::Error);
        return kFailed;
    }
}

// runOnProject with the command guarded.
int runGuarded(const std::string& file, std::ostream& errors, const std::function<int(Session&)>& command) {
    return runOnProject(file, errors, [&](Session& session) { return guarded(session, command); });
}

// Opens the project in FILE, lets change alter it and, when change succeeds, saves it over FILE.
int changeProject(const CliArguments& arguments, std::ostream& errors, const std::function<int(Session&)>& change) {
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    Session session(ui, directory->path(), clockSeed());
    useFromCommandLine(session);
    const std::string file = absolutePath(arguments.file);
    directory->recordProject(file);
    // Only the result 2 from openProject stops the command here; any other result goes on to the
    // change.
    if (openProject(session, file) == 2) return kFailed;
    // The absolute path is recorded as the project's file name, and saveProject then writes the
    // change over FILE.
    session.state.projectFileName = file;
    int result = guarded(session, change);
    // A true result from saveProject is taken as a failure, so a change that worked but could not
    // be saved exits with kFailed. A failed change is never saved.
    if (result == kSucceeded && saveProject(session, false)) result = kFailed;
    // Once the project is open, shutDown runs whether the change and save worked or not.
    shutDown(session);
    return result;
}

// Shows what, a blank line and the exception's text as an error message; always returns kFailed.
int failure(Session& session, const std::string& what, const std::exception& error) {
    session.ui.message(what + "\n\n" + error.what(), Icon::Error);
    return kFailed;
}

// "years=10,trend=2.5,inbreeding=1,income=25000", any of them.
std::string readTargets(const std::string& text, ScenarioTargets& targets) {
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        // An item with no '=' gets no value and so a usage problem, as does an empty item from
        // ",,". An item such as "=5" gets the empty name and is reported as an unknown target.
        const std::size_t equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const std::optional<double> value =
            equals == std::string::npos ? std::nullopt : parseNumber(item.substr(equals + 1));
        if (!value)
            return cliText(QT_TRANSLATE_NOOP("Cli", "--target needs NAME=NUMBER items, as in years=10,trend=2.5"));
        if (name == "years") {
            // Years must be whole and from 1 to 100: "10" gives 10, "2.5" fails because 2.5
            // differs from 2, and "0" fails the range test. A later item overrides an earlier one,
            // so "years=5,years=8" gives 8. Targets that are not named keep their values, and the
            // empty text changes nothing.
            if (*value < 1 || *value > 100 || *value != static_cast<int>(*value))
                return cliText(QT_TRANSLATE_NOOP("Cli", "--target years needs a whole number of years from 1 to 100"));
            targets.years = static_cast<int>(*value);
        } else if (name == "trend") {
            // Trend, inbreeding and income take any number parseNumber accepts, negatives
            // included.
            targets.indexTrendPerYear = value;
        } else if (name == "inbreeding") {
            targets.inbreedingPercentPerGeneration = value;
        } else if (name == "income") {
            targets.netFarmIncome = value;
        } else {
            return cliText(
                QT_TRANSLATE_NOOP("Cli", "unknown target \"%1\"; the targets are years, trend, inbreeding and income"),
                {name});
        }
    }
    return {};
}

std::string readLocks(const CliArguments& arguments, std::vector<std::string>& locked) {
    // Every --lock value counts, each split at commas. Empty items are skipped, so "Farm,,Feed"
    // and a trailing comma are accepted. The name that lockableOptionName returns is kept, not the
    // item as typed, and a name given twice is kept twice.
    for (const std::string& list : arguments.values("--lock")) {
        std::stringstream items(list);
        std::string item;
        while (std::getline(items, item, ',')) {
            if (item.empty()) continue;
            const std::optional<std::string> name = lockableOptionName(item);
            if (!name)
                return cliText(QT_TRANSLATE_NOOP("Cli",
                                                 "--lock: \"%1\" is neither a page of the farm options (Farm, "
                                                 "PastureTypes, Equipment, Buildings, Flocks, Feed, Supplies, "
                                                 "Fencing, Expenses), nor one of their fields (by its column, as "
                                                 "PriceFleece), nor AutoMate, ArchiveSheep or ArchiveReports"),
                               {item});
            locked.push_back(*name);
        }
    }
    return {};
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Equal absolute paths are caught first; equivalent also catches two paths to one file. With
    // the error code, equivalent gives false instead of throwing when either file is missing.
    return absolutePath(a) == absolutePath(b) || std::filesystem::equivalent(a, b, ec);
}

bool somethingAt(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at the path still counts as
    // something there.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The problem with writing a new file at target from the file at source; the empty text when none.
std::string targetProblem(const std::string& source, const std::string& target, bool force) {
    // Making a file from itself is refused even with --force; an existing target is refused only
    // without it.
    if (sameFile(source, target))
        return cliText(QT_TRANSLATE_NOOP("Cli", "the new file cannot be the file it is made from"));
    if (!force && somethingAt(target)) return target + " exists already; give --force to replace it";
    return {};
}

}  // namespace

// With no lock the values are shown without asking. A lock that cannot be read refuses them rather
// than showing them. Without --teacher they are hidden after a note and no password is read.
TrueValueAccess trueValueAccess(Database& db, bool teacherAsked, std::ostream& errors) {
    try {
        if (!hasTeacherLock(db)) return TrueValueAccess::Shown;
    } catch (const DbError& error) {
        errors << "tarnwick-cli: "
               << cliText(QT_TRANSLATE_NOOP("Cli", "the project's teacher's password could not be read: %1"),
                          {error.description()})
               << '\n';
        return TrueValueAccess::Refused;
    }
    if (!teacherAsked) {
        errors << "tarnwick-cli: "
               << cliText(QT_TRANSLATE_NOOP("Cli", "the true breeding values are left out: the project has a "
                                                   "teacher's password (give --teacher to be asked for it)"))
               << '\n';
        return TrueValueAccess::Hidden;
    }
    return teacherConfirms(db, errors) ? TrueValueAccess::Shown : TrueValueAccess::Refused;
}

int runLockCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return changeProject(arguments, errors, [&](Session& session) {
        Database& db = session.projectDb;
        // A lock that is already set must be confirmed before it is replaced; a project without
        // one asks only for the new password.
        if (hasTeacherLock(db) && !teacherConfirms(db, errors)) return kFailed;
        const std::optional<std::string> password =
            newPassword(cliText(QT_TRANSLATE_NOOP("Cli", "New teacher's password: ")), errors);
        if (!password) return kFailed;
        try {
            setTeacherPassword(db, *password);
        } catch (const std::exception& error) {
            return failure(session, cliText(QT_TRANSLATE_NOOP("Cli", "The teacher's password could not be set.")),
                           error);
        }
        // This is printed before changeProject saves the file.
        out << cliText(QT_TRANSLATE_NOOP("Cli", "The true breeding values of %1 now need the teacher's password."),
                       {arguments.file})
            << '\n';
        return kSucceeded;
    });
}

int runUnlockCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return changeProject(arguments, errors, [&](Session& session) {
        Database& db = session.projectDb;
        // A project without a lock fails at once, without asking for any password.
        if (!hasTeacherLock(db)) {
            errors << "tarnwick-cli: "
                   << cliText(QT_TRANSLATE_NOOP("Cli", "%1 has no teacher's password"), {arguments.file}) << '\n';
            return kFailed;
        }
        if (!teacherConfirms(db, errors)) return kFailed;
        try {
            // Only DbError is caught around the removal.
            removeTeacherLock(db);
        } catch (const DbError& error) {
            return failure(session, cliText(QT_TRANSLATE_NOOP("Cli", "The teacher's password could not be removed.")),
                           error);
        }
        out << cliText(QT_TRANSLATE_NOOP("Cli", "The teacher's password of %1 is removed."), {arguments.file}) << '\n';
        return kSucceeded;
    });
}

int runScenarioCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    const std::optional<std::string> target = arguments.value("--out");
    // The scenario must go to a named file: a missing --out, an empty one and "-" (standard
    // output) are all usage errors.
    if (!target || target->empty() || *target == "-") return usageError(errors, "--out SCENARIO (a file) is needed");
    ScenarioRecord record;
    record.title = arguments.value("--title").value_or("");
    if (const auto targets = arguments.value("--target")) {
        if (std::string problem = readTargets(*targets, record.targets); !problem.empty())
            return usageError(errors, problem);
    }
    if (std::string problem = readLocks(arguments, record.lockedOptions); !problem.empty())
        return usageError(errors, problem);
    // The target is checked before the project is opened, so on a problem nothing is read or
    // written.
    if (std::string problem = targetProblem(arguments.file, *target, arguments.has("--force")); !problem.empty()) {
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "nothing was made: %1"), {problem}) << '\n';
        return kFailed;
    }
    // runGuarded opens the project but never saves it, so the source project is left as it was.
    return runGuarded(arguments.file, errors, [&](Session& session) {
        Database& db = session.projectDb;
        // A locked project's scenario keeps its password, so that no one turns it into a scenario
        // of their own to read the true values.
        std::optional<std::string> password;
        if (hasTeacherLock(db)) {
            password = readTeacherPassword(cliText(kPasswordPrompt), errors, std::cin);
            // A password that is missing and one that does not match both get the same
            // wrong-password message. A matching password is the one written into the scenario.
            if (!password || !teacherPasswordMatches(db, *password)) {
                errors << "tarnwick-cli: " << translatedText(kCoreTextContext, kWrongTeacherPassword.data()) << '\n';
                return kFailed;
            }
        } else {
            // An unlocked project's scenario gets a new password, so both branches end with a
            // password for writeScenarioFile.
            password = newPassword(cliText(QT_TRANSLATE_NOOP("Cli", "Teacher's password for the scenario: ")), errors);
            if (!password) return kFailed;
        }
        try {
            // Each scenario written gets a fresh id from newScenarioId.
            record.scenarioId = newScenarioId();
            writeScenarioFile(db, absolutePath(*target), record, *password);
        } catch (const std::exception& error) {
            return failure(session,
                           cliText(QT_TRANSLATE_NOOP("Cli", "The scenario could not be written to %1."), {*target}),
                           error);
        }
        out << cliText(QT_TRANSLATE_NOOP("Cli", "Scenario written: %1"), {*target}) << '\n';
        return kSucceeded;
    });
}

int runNewFromScenarioCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    // Expects --from to have been given: its value is dereferenced without a check.
    const std::string scenario = *arguments.value("--from");
    std::string student = arguments.value("--student").value_or("");
    // Spaces and tabs are trimmed at both ends, so "  Ann \t" becomes "Ann". A name made only of
    // blanks becomes empty, because both finds give npos: the first erase clears the text and npos
    // + 1 is 0 for the second.
    student.erase(0, student.find_first_not_of(" \t"));
    student.erase(student.find_last_not_of(" \t") + 1);
    if (student.empty()) return usageError(errors, "--from needs --student NAME, the student's name");
    // The switches that would make a farm are refused, since the scenario supplies the farm.
    for (const char* other : {"--year", "--flock", "--seed"})
        if (arguments.has(other))
            return usageError(errors, std::string(other) + " cannot be given with --from: the scenario sets the farm");
    // Here the scenario is the source and FILE the target, the other way round from the scenario
    // command.
    if (std::string problem = targetProblem(scenario, arguments.file, arguments.has("--force")); !problem.empty()) {
        errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "nothing was made: %1"), {problem}) << '\n';
        return kFailed;
    }
    return runGuarded(scenario, errors, [&](Session& session) {
        const std::optional<ScenarioRecord> record = readScenarioRecord(session.projectDb);
        // A project file that is not marked as a scenario is refused, as is a file with no
        // scenario record.
        if (!record || !record->isScenario) {
            errors << "tarnwick-cli: "
                   << cliText(QT_TRANSLATE_NOOP("Cli",
                                                "%1 is not a scenario; a teacher makes one with tarnwick-cli scenario "
                                                "PROJECT --out SCENARIO"),
                              {scenario})
                   << '\n';
            return kFailed;
        }
        try {
            writeProjectFromScenario(session.projectDb, absolutePath(arguments.file), student);
        } catch (const std::exception& error) {
            return failure(
                session, cliText(QT_TRANSLATE_NOOP("Cli", "The project could not be written to %1."), {arguments.file}),
                error);
        }
        out << cliText(QT_TRANSLATE_NOOP("Cli", "Project for %1 written: %2"), {student, arguments.file}) << '\n';
        return kSucceeded;
    });
}

}  // namespace tarnwick
