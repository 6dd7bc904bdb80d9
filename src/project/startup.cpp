/*
 * Runs the start-up checks and rescues working copies an earlier run left behind.
 * runStartupSequence checks the installation marker, opens the debugging file and calls
 * recoverWorkingCopy, which may open the rescued backup through the given callback.
 * backUpLeftOverWorkingCopy does the moving for both recoverWorkingCopy and
 * rescueWorkingCopyBeforeReplacing. Its failures are recorded with noteRescueFailed and cleared
 * with forgetRescueFailed, so start-up can skip repeating a failure it already reported.
 */
#include "project/startup.h"
#include "base/translatable.h"
#include "base/file_places.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "project/backup_files.h"
#include "base/ui.h"
#include "session/session.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

// Both the working copy and the intended backup are named, so the person can see which files
// another application may hold; description carries the underlying reason.
void showBackupError(Session& session, const std::string& backupPath, const std::string& description) {
    session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "There has been an error backing up a temporary file."), "",
                                  QT_TRANSLATE_NOOP("Core", "If you have either of the following files open in a"),
                                  QT_TRANSLATE_NOOP("Core", "different application please exit Tarnwick, close the"),
                                  QT_TRANSLATE_NOOP("Core", "other application, and restart Tarnwick."), "",
                                  pathLine(session.paths.workingCopyPath), pathLine(backupPath), "", description}),
                       Icon::Error);
}

// Where the rescued copy went; ending with the question whether to open it when asked.
std::string rescueText(const std::vector<std::string>& kept, bool askToOpen) {
    std::vector<std::string> lines = {"Tarnwick has found a simulation file which was left",
                                      "after Tarnwick exited improperly.  This file has been",
                                      "backed up to the following location:", ""};
    // Each kept file gets its own indented line; a summary line from keptFilesLine is added only
    // when it returns text.
    for (const std::string& file : kept) lines.push_back("   " + file);
    if (const std::string together = keptFilesLine(kept); !together.empty()) lines.insert(lines.end(), {"", together});
    lines.insert(lines.end(), {"", "Please keep this file as it can be useful for delivering",
                               "tech support if Tarnwick is malfunctioning.  Also if you",
                               "get an error try to write down how you got the error,", "and what the error message was."});
    const std::string told = joinLineList(lines);
    // The yes/no question comes only with askToOpen: recoverWorkingCopy asks it,
    // rescueWorkingCopyBeforeReplacing only informs.
    return askToOpen ? joinLines({told, "",
                                  QT_TRANSLATE_NOOP("Core", "Would you like to try to open the backed up file now?")})
                     : told;
}

// Moves the left-over working copy into the first free numbered backup; the files kept, the
// backup first. None when it could not: the working copy stays, and the reason is shown unless
// quietOnRetry and a start before showed it already (it would otherwise greet every start).
std::vector<std::string> backUpLeftOverWorkingCopy(Session& session, bool quietOnRetry) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    const std::string backupPath = firstFreeBackup(session.paths.appDir);
    // An empty path means no free numbered backup was found; nothing is moved and the working copy
    // stays.
    if (backupPath.empty()) {
        session.ui.message(
            joinLines({QT_TRANSLATE_NOOP("Core", "There was a temporary file located in your application"),
                       QT_TRANSLATE_NOOP("Core", "directory but Tarnwick was not able to back it up because"),
                       QT_TRANSLATE_NOOP("Core", "You already have 99 backups.  Please exit the program and"),
                       QT_TRANSLATE_NOOP("Core", "rename or delete these backup files (ex. backup01.mdb)")}),
            Icon::Error);
        return {};
    }

    // A copy that another running instance holds is left in place and reported as in use.
    if (WorkingCopyLock::heldElsewhere(workingCopy)) {
        showBackupError(session, backupPath, kInUseDescription);
        return {};
    }
    try {
        // The copy is made before anything is removed, so a failed copy leaves the working copy
        // where it was; the journal goes with it.
        std::vector<std::string> kept = copyLeftWorkingCopy(workingCopy, backupPath);
        fs::remove(workingCopy);
        fs::remove(workingCopy + "-journal");
        // A success clears the recorded failure, so a later failure is shown again even when
        // quietOnRetry is set.
        forgetRescueFailed(workingCopy);
        return kept;
    } catch (const fs::filesystem_error& error) {
        // Shown unless both quietOnRetry is set and a failure was recorded before; the failure is
        // recorded either way.
        if (!quietOnRetry || !rescueFailedBefore(workingCopy))
            showBackupError(session, backupPath, error.code().message());
        noteRescueFailed(workingCopy);
        return {};
    }
}

}  // namespace

bool checkResourceFile(Session& session) {
    const std::string marker = session.paths.resourceMarker();
    if (FileExists(marker)) return true;
    session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "The following file could not be found:"), pathLine(marker),
                                  "", QT_TRANSLATE_NOOP("Core", "This file must be in your application directory."),
                                  QT_TRANSLATE_NOOP("Core", "Reinstall Tarnwick or call tech support if you"),
                                  QT_TRANSLATE_NOOP("Core", "need another copy of this file.")}),
                       Icon::Error);
    return false;
}

// The user's data folder is made on first use; where that fails, so does the debugging file,
// and creating a project later says why.
void openDebugFile(Session& session) {
    std::string ignored;
    createPrivateFolder(session.paths.appDir, ignored);
    session.debug.open(session.paths.debugFile());
}

RecoveryResult recoverWorkingCopy(Session& session) {
    // With no working copy, any recorded rescue failure is out of date, so it is cleared and
    // nothing is offered.
    if (!FileExists(session.paths.workingCopyPath)) {
        forgetRescueFailed(session.paths.workingCopyPath);
        return {};
    }
    // quietOnRetry is true: a copy that could not be rescued before does not repeat its message at
    // every start.
    const std::vector<std::string> kept = backUpLeftOverWorkingCopy(session, true);
    if (kept.empty()) return {};
    const Answer answer = session.ui.message(rescueText(kept, true), Icon::Warning, Buttons::YesNo);
    // kept.front() is the backup itself, the file opened when the person answers Yes.
    return {answer == Answer::Yes, kept.front()};
}

bool rescueWorkingCopyBeforeReplacing(Session& session) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    // There is nothing to rescue when this process holds the copy, none exists, or another
    // instance holds it, so replacing may go on.
    if (session.workingCopyLock.held() || !FileExists(workingCopy) || WorkingCopyLock::heldElsewhere(workingCopy))
        return true;
    // quietOnRetry is false: a New or Open always reports why the rescue failed.
    const std::vector<std::string> kept = backUpLeftOverWorkingCopy(session, false);
    if (kept.empty()) return false;
    session.ui.message(rescueText(kept, false), Icon::Warning);
    return true;
}

FirstWindow runStartupSequence(Session& session, const std::function<int(const std::string&)>& openProject) {
    // None: no window at all, after the missing marker was reported.
    if (!checkResourceFile(session)) return FirstWindow::None;
    openDebugFile(session);
    const RecoveryResult rescue = recoverWorkingCopy(session);
    if (rescue.openIt) {
        const int status = openProject(rescue.backupPath);
        // Only status 0 or 1 counts as opened; any other status, or a No answer, falls back to the
        // splash window.
        if (status == 0 || status == 1) return FirstWindow::Main;
    }
    return FirstWindow::Splash;
}

}  // namespace tarnwick
