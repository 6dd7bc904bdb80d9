#include "project/backup_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_places.h"
#include "project/startup.h"
#include "session/session.h"

namespace tarnwick {
void deleteBackupFiles(Session& session) {
    const Answer answer = session.ui.message(
        joinLines({"Are you sure you want to delete all files in the",
                   "Tarnwick application directory which are marked as:",
                   "backupXX.mdb - where XX is a two character number?"}),
        Icon::Warning, Buttons::YesNo);
    if (answer != Answer::Yes) return;

    std::vector<std::string> kept;
    std::string description;
    for (int number = 1; number <= kLastBackupNumber; ++number) {
        const std::string backup = session.paths.backup(number);
        if (!FileExists(backup)) continue;
        std::error_code ec;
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

std::string firstFreeBackup(const std::filesystem::path& folder) {
    for (int number = 1; number <= kLastBackupNumber; ++number) {
        std::string backup = numberedBackup(folder, number);
        if (!FileExists(backup)) return backup;
    }
    return {};
}

namespace {

namespace fs = std::filesystem;

// Copies a database file with its journal, when it has one, byte for byte.
void copyWithJournal(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    if (fs::exists(from + "-journal"))
        fs::copy_file(from + "-journal", to + "-journal", fs::copy_options::overwrite_existing);
}

void removeWithJournal(const std::string& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(file + "-journal", ignored);
}

}  // namespace

void copyLeftWorkingCopy(const std::string& workingCopy, const std::string& backup) {
    removeWithJournal(backup);
    copyWithJournal(workingCopy, backup);
}

}  // namespace tarnwick
