/*
 * Carries out the File menu's New, Open and close commands in one pattern: offer to save, stop
 * with Unchanged on Cancel or a failed save, then replace the project. The openers report failure
 * as status 2, and saveProject returns true when saving failed. A replacement that fails with no
 * project left open goes to recoverPreviousProject, which reopens the project saved before or runs
 * shutDown. Each opened file is recorded in session.state.projectFileName; a new project clears
 * it.
 */
#include "project/file_commands.h"

#include <string>

#include "base/translatable.h"
#include "project/file_dialogs.h"
#include "project/new_project.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "session/session.h"

namespace tarnwick {
namespace {

Answer askToSaveCurrentProject(Session& session) {
    return session.ui.message(QT_TRANSLATE_NOOP("Core", "Would you like to save your current project?"), Icon::Warning,
                              Buttons::YesNoCancel);
}

// After a failed New or Open: the project saved before may be opened again; otherwise the
// program ends.
FileCommandOutcome recoverPreviousProject(Session& session, const std::string& previousFile,
                                          const char* failureFirstLine) {
    // An empty previousFile, meaning no project was saved before, goes straight to shutDown
    // without asking.
    if (!previousFile.empty()) {
        const Answer reopen = session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "Would you like to open the project you previously saved?"),
                       QT_TRANSLATE_NOOP("Core", "(If you choose NO then Tarnwick will shut down.)")}),
            Icon::None, Buttons::YesNo);
        if (reopen == Answer::Yes) {
            const int status = openProject(session, previousFile);
            // Status 2 is a failed open; any other status counts as opened, and only then is the
            // file name recorded.
            if (status != 2) {
                session.state.projectFileName = previousFile;
                return FileCommandOutcome::OpenedProject;
            }
            // failureFirstLine and this line form one two-line message; after it the function
            // still falls through to shutDown.
            session.ui.message(joinLines({failureFirstLine, QT_TRANSLATE_NOOP("Core", "and will shut down.")}),
                               Icon::Error);
        }
    }
    shutDown(session);
    return FileCommandOutcome::ShutDown;
}

}  // namespace

FileCommandOutcome newProjectCommand(Session& session) {
    const Answer save = askToSaveCurrentProject(session);
    if (save == Answer::Cancel) return FileCommandOutcome::Unchanged;
    if (save == Answer::Yes && saveProject(session, false)) {
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "Because there was an error saving the database"),
                                      QT_TRANSLATE_NOOP("Core", "Tarnwick has canceled the New Project command."), "",
                                      QT_TRANSLATE_NOOP("Core", "You may have to quit out of Tarnwick and choose"),
                                      QT_TRANSLATE_NOOP("Core", "not to save your project if the current project"),
                                      QT_TRANSLATE_NOOP("Core", "is corrupted in some way.")}),
                           Icon::Warning);
        return FileCommandOutcome::Unchanged;
    }
    // Taken before newProject runs, because newProject resets the project state and clears
    // projectFileName; this copy is then the only record of which file to offer again.
    const std::string previousFile = session.state.projectFileName;
    session.projectDb.Close();
    if (!newProject(session)) {
        // newProject returns false on success; the new project starts without a file name.
        session.state.projectFileName.clear();
        return FileCommandOutcome::NewProject;
    }
    return recoverPreviousProject(session, previousFile,
                                  QT_TRANSLATE_NOOP("Core", "Tarnwick was unable to open the previously saved file"));
}

FileCommandOutcome openProjectCommand(Session& session) {
    const Answer save = askToSaveCurrentProject(session);
    if (save == Answer::Cancel) return FileCommandOutcome::Unchanged;
    if (save == Answer::Yes && saveProject(session, false)) return FileCommandOutcome::Unchanged;
    const std::string path = askOpenFileName(session);
    if (path.empty()) return FileCommandOutcome::Unchanged;
    return openChosenFile(session, path);
}

FileCommandOutcome openChosenFile(Session& session, const std::string& path) {
    int status = 2;
    {
        // The busy pointer lives only for the open itself, so the pointer is back to normal before
        // any message below is shown.
        BusyPointer busy(session.ui);
        status = openProject(session, path);
    }
    if (status != 2) {
        session.state.projectFileName = path;
        return FileCommandOutcome::OpenedProject;
    }
    // A file refused before the open project was given up leaves that project open.
    if (session.projectDb.isOpen()) return FileCommandOutcome::Unchanged;
    // No project is open any more, so the file last recorded as the project file is the one
    // offered for reopening.
    return recoverPreviousProject(
        session, session.state.projectFileName,
        QT_TRANSLATE_NOOP("Core", "ERROR: Tarnwick was unable to open the previously saved file"));
}

bool closeMainWindow(Session& session, bool openSimulationFile) {
    if (openSimulationFile) {
        const Answer save = session.ui.message(
            QT_TRANSLATE_NOOP("Core", "Would you like to save your current project before quitting?"), Icon::None,
            Buttons::YesNoCancel);
        // Cancel, or a failed save after Yes, keeps the window open and skips shutDown.
        if (save == Answer::Cancel) return false;
        if (save == Answer::Yes && saveProject(session, false)) return false;
    }
    shutDown(session);
    return true;
}

}  // namespace tarnwick
