/*
 * Runs the checks made at program start. A missing resource marker stops startup with no window;
 * otherwise the debugging file is opened and a working copy left by an earlier run is copied to
 * the first free numbered backup and removed. The user may then open that backup as a project, and
 * runStartupSequence picks the first window from the outcome. Each recovery failure shows a
 * message and falls back to the splash window.
 */
#include "app/startup.h"

#include <filesystem>
#include <system_error>

#include "base/ui.h"
#include "session/session.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxBackups = 99;

void showBackupError(Session& session, const std::string& backupPath, const std::string& description) {
    session.ui.message(joinLines({"There has been an error backing up a temporary file.", "",
                                  "If you have either of the following files open in a",
                                  "different application please exit Tarnwick, close the",
                                  "other application, and restart Tarnwick.", "",
                                  pathLine(session.paths.workingCopyPath), pathLine(backupPath), "", description}),
                       Icon::Error);
}

// The working copy is opened with SQLite, which rolls back a hot journal left by a write
// that never finished, and copied with the backup API: a plain byte copy would rescue a
// half-written database. A file that is no database at all is copied as it stands.
void copyWorkingCopy(const std::string& workingCopy, const std::string& backupPath) {
    // Any file already at the backup path goes first; fs::remove throws filesystem_error on
    // failure, and recoverWorkingCopy catches and reports it.
    fs::remove(backupPath);
    try {
        Database rescued = Database::OpenDatabase(workingCopy);
        rescued.backupTo(backupPath);
    } catch (const DbError& error) {
        // Only the "not a database" error falls back to a byte copy; any other database error is
        // rethrown for recoverWorkingCopy to report.
        if (error.description().find("not a database") == std::string::npos) throw;
        fs::copy_file(workingCopy, backupPath, fs::copy_options::overwrite_existing);
    }
}

}  // namespace

bool FileExists(const std::string& path) {
    // The empty path is false without asking the file system; an empty file, a missing file or any
    // other error from file_size counts as absent.
    if (path.empty()) return false;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return !ec && size != 0;
}

bool checkResourceFile(Session& session) {
    const std::string marker = session.paths.resourceMarker();
    if (FileExists(marker)) return true;
    session.ui.message(joinLines({"The following file could not be found:", pathLine(marker), "",
                                  "This file must be in your application directory.",
                                  "Reinstall Tarnwick or call tech support if you",
                                  "need another copy of this file."}),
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
    const std::string& workingCopy = session.paths.workingCopyPath;
    if (!FileExists(workingCopy)) return {};

    // Finds the first free backup number from 1: with backups 1 and 2 present it gives 3, and with
    // 1 to 99 all present the loop stops at 100, past kMaxBackups.
    int number = 1;
    while (number < 100 && FileExists(session.paths.backup(number))) ++number;
    if (number > kMaxBackups) {
        session.ui.message(joinLines({"There was a temporary file located in your application",
                                      "directory but Tarnwick was not able to back it up because",
                                      "You already have 99 backups.  Please exit the program and",
                                      "rename or delete these backup files (ex. backup01.mdb)"}),
                           Icon::Error);
        return {};
    }

    const std::string backupPath = session.paths.backup(number);
    // A working copy whose lock is held elsewhere is neither copied nor removed; the message says
    // it is in use.
    if (WorkingCopyLock::heldElsewhere(workingCopy)) {
        showBackupError(session, backupPath, kInUseDescription);
        return {};
    }
    try {
        copyWorkingCopy(workingCopy, backupPath);
        // The working copy and its SQLite journal are removed only after the copy succeeded; if a
        // removal throws, the backup already made stays.
        fs::remove(workingCopy);
        fs::remove(workingCopy + "-journal");
    } catch (const DbError& error) {
        showBackupError(session, backupPath, error.description());
        return {};
    } catch (const fs::filesystem_error& error) {
        showBackupError(session, backupPath, error.code().message());
        return {};
    }

    const Answer answer = session.ui.message(
        joinLines({"Tarnwick has found a simulation file which was left",
                   "after Tarnwick exited improperly.  This file has been", "backed up to the following location:",
                   "", "   " + backupPath, "", "Please keep this file as it can be useful for delivering",
                   "tech support if Tarnwick is malfunctioning.  Also if you",
                   "get an error try to write down how you got the error,", "and what the error message was.", "",
                   "Would you like to try to open the backed up file now?"}),
        Icon::Warning, Buttons::YesNo);
    // openIt is true only for Yes; the backup path goes back so the caller can open that file.
    return {answer == Answer::Yes, backupPath};
}

FirstWindow runStartupSequence(Session& session, const std::function<int(const std::string&)>& openProject) {
    if (!checkResourceFile(session)) return FirstWindow::None;
    openDebugFile(session);
    const RecoveryResult rescue = recoverWorkingCopy(session);
    if (rescue.openIt) {
        const int status = openProject(rescue.backupPath);
        // Only statuses 0 and 1 lead to the main window; any other status falls back to the splash
        // window.
        if (status == 0 || status == 1) return FirstWindow::Main;
    }
    return FirstWindow::Splash;
}

}  // namespace tarnwick
