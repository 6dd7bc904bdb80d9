/*
 * Asks the person to confirm, then tries each backup number from 1 to 99, removing every backup
 * that FileExists finds along with its journal. Files that could not be removed are collected and
 * reported together, or a single message confirms that all were deleted.
 */
#include "app/backup_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The highest backup number tried; numbering starts at 1, so 99 paths are checked.
constexpr int kLastBackup = 99;

}  // namespace

void deleteBackupFiles(Session& session) {
    const Answer answer = session.ui.message(
        joinLines({"Are you sure you want to delete all files in the",
                   "Tarnwick application directory which are marked as:",
                   "backupXX.mdb - where XX is a two character number?"}),
        Icon::Warning, Buttons::YesNo);
    if (answer != Answer::Yes) return;

    std::vector<std::string> kept;
    std::string description;
    for (int number = 1; number <= kLastBackup; ++number) {
        const std::string backup = session.paths.backup(number);
        if (!FileExists(backup)) continue;
        std::error_code ec;
        // With an error_code, remove reports failure instead of throwing, so one locked file does
        // not stop the loop; only the last failure's reason is kept for the report.
        if (!std::filesystem::remove(backup, ec)) {
            kept.push_back(pathLine(backup));
            description = ec.message();
            continue;
        }
        // A rescued copy's journal would otherwise be rolled into the next backup of its name.
        std::filesystem::remove(backup + "-journal", ec);
    }
    if (kept.empty()) {
        session.ui.message("All Tarnwick backup files in the application directory have been deleted.");
        return;
    }
    std::string text = "The following backup files could not be deleted:";
    for (const std::string& line : kept) text += "\n" + line;
    session.ui.message(text + "\n\n" + description, Icon::Error);
}

}  // namespace tarnwick
