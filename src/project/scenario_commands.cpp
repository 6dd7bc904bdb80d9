/*
 * Turns a project marked as a scenario into a student's own project, and writes the open project
 * out as a new scenario. There are two ways to start from a scenario: the New from Scenario
 * command, and the offer made after an ordinary open. Both read the scenario record from the
 * opened database, clear its scenario flag, store the student's name and clear the project file
 * name, so the first save asks where the student's work goes. Opening a scenario without starting
 * from it makes it read-only.
 */
#include "project/scenario_commands.h"

#include <filesystem>
#include <optional>

#include "base/translatable.h"
#include "base/ui.h"
#include "classroom/option_locks.h"
#include "project/scenario_file.h"
#include "project/file_dialogs.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// A file dialog for a scenario, starting in the folder of the person's files.
FileDialogRequest scenarioFileRequest(Session& session, const char* title) {
    FileDialogRequest request;
    request.title = title;
    request.filter = fileFilter(QT_TRANSLATE_NOOP("Core", "Tarnwick Scenarios (*.mdb)"), "*.mdb");
    request.startPath = session.paths.userFilesDir.string();
    return request;
}

std::optional<ScenarioRecord> readRecord(Session& session) {
    try {
        return readScenarioRecord(session.projectDb);
    } catch (const DbError& error) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "The file's scenario could not be read.\n\n%1"),
                                       {error.description()}),
                           Icon::Error);
        return std::nullopt;
    }
}

// The student's name, asked for until given; nothing when the person cancelled.
std::optional<std::string> askStudentName(Session& session) {
    // An empty answer counts as cancelling. An answer of only spaces and tabs is trimmed to
    // nothing and asked for again, while "  Ann" with a trailing tab becomes "Ann".
    for (;;) {
        std::string name = session.ui.inputBox(QT_TRANSLATE_NOOP("Core", "Your name, which the new project keeps:"),
                                               QT_TRANSLATE_NOOP("Core", "New from Scenario"));
        if (name.empty()) return std::nullopt;
        name.erase(0, name.find_first_not_of(" \t"));
        // When the first erase emptied the name, find_last_not_of returns npos, and npos + 1 wraps
        // to 0, so this erase removes nothing.
        name.erase(name.find_last_not_of(" \t") + 1);
        if (!name.empty()) return name;
    }
}

// Makes the open scenario the named student's new, unsaved project.
bool startFromOpenScenario(Session& session, ScenarioRecord record, const std::string& student) {
    // record is taken by value, so the caller's copy keeps its scenario flag; only the database
    // row changes.
    record.isScenario = false;
    record.studentName = student;
    try {
        writeScenarioRecord(session.projectDb, record);
    } catch (const DbError& error) {
        session.ui.message(
            coreMessage(QT_TRANSLATE_NOOP("Core", "The project could not be started from the scenario.\n\n%1"),
                        {error.description()}),
            Icon::Error);
        return false;
    }
    // Clearing the file name makes the next saveProject ask for a name instead of writing over the
    // scenario file.
    session.state.projectFileName.clear();
    session.state.readOnly = false;
    session.state.readOnlyBecause.clear();
    return true;
}

}  // namespace

FileCommandOutcome newFromScenarioCommand(Session& session) {
    const Answer save = session.ui.message(QT_TRANSLATE_NOOP("Core", "Would you like to save your current project?"),
                                           Icon::Warning, Buttons::YesNoCancel);
    // Cancel stops at once. A save that failed or was cancelled also stops the command, so unsaved
    // work is not dropped.
    if (save == Answer::Cancel) return FileCommandOutcome::Unchanged;
    if (save == Answer::Yes && saveProject(session, false)) return FileCommandOutcome::Unchanged;
    FileDialogRequest request = scenarioFileRequest(session, QT_TRANSLATE_NOOP("Core", "New from Scenario"));
    request.mustExist = true;
    const std::string path = session.ui.openFileName(request);
    if (path.empty()) return FileCommandOutcome::Unchanged;
    // The name is asked for before the file is opened, so cancelling here leaves the current
    // project open.
    const std::optional<std::string> student = askStudentName(session);
    if (!student) return FileCommandOutcome::Unchanged;
    const FileCommandOutcome opened = openChosenFile(session, path);
    if (opened != FileCommandOutcome::OpenedProject) return opened;
    const std::optional<ScenarioRecord> record = readRecord(session);
    // A file whose record cannot be read, or that is an ordinary project, stays open as it is and
    // is returned as opened.
    if (!record || !record->isScenario) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                         "The file\n%1\nis a project, not a scenario, so it has been "
                                                         "opened as it is."),
                                       {pathLine(path)}),
                           Icon::Information);
        return opened;
    }
    return startFromOpenScenario(session, *record, *student) ? FileCommandOutcome::NewProject : opened;
}

// Used after any open: outcomes other than OpenedProject pass through unchanged, and so do files
// that are not scenarios.
FileCommandOutcome offerScenarioStart(Session& session, FileCommandOutcome opened) {
    if (opened != FileCommandOutcome::OpenedProject) return opened;
    const std::optional<ScenarioRecord> record = readRecord(session);
    if (!record || !record->isScenario) return opened;
    const Answer start = session.ui.message(
        QT_TRANSLATE_NOOP("Core",
                          "This file is a scenario, which a class starts from, not a student's project.\n\n"
                          "Start a new project of your own from it?\n"
                          "(No opens the scenario itself to look at; it is saved only under another name.)"),
        Icon::Question, Buttons::YesNo);
    // Answering No keeps the scenario open but read-only. saveProject then asks for another name
    // and refuses the scenario's own path.
    if (start != Answer::Yes) {
        // A student who answers No must not save a term's work over the class's scenario.
        session.state.readOnly = true;
        session.state.readOnlyBecause = coreMessage(QT_TRANSLATE_NOOP("Core", "it is a scenario a class starts from"));
        return opened;
    }
    const std::optional<std::string> student = askStudentName(session);
    if (!student) return opened;
    return startFromOpenScenario(session, *record, *student) ? FileCommandOutcome::NewProject : opened;
}

bool saveAsScenarioCommand(Session& session, const ScenarioRecord& record, std::string_view teacherPassword) {
    FileDialogRequest request = scenarioFileRequest(session, QT_TRANSLATE_NOOP("Core", "Save as Scenario"));
    request.confirmOverwrite = true;
    const std::string path = session.ui.saveFileName(request);
    if (path.empty()) return false;
    std::error_code ec;
    const std::string& project = session.state.projectFileName;
    // equivalent returns false, with ec set, when the chosen path does not exist yet, so a new
    // file passes this check.
    if (!project.empty() && std::filesystem::equivalent(path, project, ec)) {
        session.ui.message(QT_TRANSLATE_NOOP("Core", "A scenario cannot be saved over the project it is made from."),
                           Icon::Warning);
        return false;
    }
    try {
        BusyPointer busy(session.ui);
        ScenarioRecord scenario = record;
        // Each written scenario gets a fresh id, set on a copy so that the caller's record is left
        // untouched.
        scenario.scenarioId = newScenarioId();
        writeScenarioFile(session.projectDb, path, scenario, teacherPassword);
    } catch (const std::exception& error) {
        // Here the exception's what() text is shown as it is, not through describe.
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "The scenario could not be saved to\n%1\n\n%2"),
                                       {pathLine(path), error.what()}),
                           Icon::Error);
        return false;
    }
    session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                     "The scenario has been saved to\n%1\n\n"
                                                     "Students start from it with \"New from Scenario...\" in "
                                                     "the File menu."),
                                   {pathLine(path)}));
    return true;
}

// Returns false only when the scenario could be read and does not fix option. A fixed option is
// warned about and an unreadable scenario is reported; both return true, so the caller refuses the
// change.
bool refuseFixedOption(Session& session, std::string_view option, std::string_view shown) {
    try {
        if (!optionLocked(lockedOptionsOf(session.projectDb), option)) return false;
        session.ui.message(scenarioFixesMessage(shown), Icon::Warning);
    } catch (const DbError& error) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "The project's scenario could not be read.\n\n%1"),
                                       {error.description()}),
                           Icon::Error);
    }
    return true;
}

}  // namespace tarnwick
