#include "project/backup_files.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/translatable.h"
#include "base/file_places.h"
#include "db/database.h"
#include "project/startup.h"
#include "session/session.h"

namespace tarnwick {
void deleteBackupFiles(Session& session) {
    const Answer answer =
        session.ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "Are you sure you want to delete all files in the"),
                                      QT_TRANSLATE_NOOP("Core", "Tarnwick application directory which are marked as:"),
                                      QT_TRANSLATE_NOOP("Core", "backupXX.mdb - where XX is a two character number?")}),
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
        session.ui.message(
            QT_TRANSLATE_NOOP("Core", "All Tarnwick backup files in the application directory have been deleted."));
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

constexpr const char* kJournal = "-journal";

void removeWithJournal(const std::string& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(file + kJournal, ignored);
}

[[noreturn]] void throwFileError(const std::string& path, int error) {
    throw fs::filesystem_error("rescue", path, std::error_code(error, std::generic_category()));
}

std::uintmax_t sizeOr0(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// A folder without room for the copy is told at once, before anything is written, so that a
// full disk is not filled again on every run that tries the rescue.
void checkRoom(const std::string& workingCopy, const fs::path& folder) {
    struct statvfs space {};
    if (::statvfs(folder.c_str(), &space) != 0) return;
    const std::uintmax_t needed = sizeOr0(workingCopy) + sizeOr0(workingCopy + kJournal);
    if (std::uintmax_t(space.f_bavail) * space.f_frsize < needed) throwFileError(folder.string(), ENOSPC);
}

void flush(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwFileError(path, errno);
    const int failed = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (failed != 0) throwFileError(path, error);
}

// Copies a database file with its journal, when it has one, byte for byte.
void copyWithJournal(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    if (fs::exists(from + kJournal)) fs::copy_file(from + kJournal, to + kJournal, fs::copy_options::overwrite_existing);
}

// Lets SQLite roll the journal into the copy at path; whether it did and no journal is left.
bool rollJournalIn(const std::string& path) {
    try {
        Database db = Database::OpenDatabase(path);
        db.scalar("PRAGMA schema_version");
        db.Close();
    } catch (const DbError&) {
        return false;
    }
    return !fs::exists(path + kJournal);
}

// ".backup01.mdb.rescue-4242" beside the backup.
std::string stagingPath(const std::string& backup) {
    std::string name = ".";
    name += fs::path(backup).filename().string();
    name += ".rescue-";
    name += std::to_string(::getpid());
    return (fs::path(backup).parent_path() / name).string();
}

// The copy is made under a hidden name beside the backup and renamed only once whole, so that
// a folder that fills up or a kill leaves no broken backup.
class StagedRescue {
public:
    explicit StagedRescue(const std::string& backup) : path_(stagingPath(backup)) {}
    ~StagedRescue() { removeWithJournal(path_); }
    StagedRescue(const StagedRescue&) = delete;
    StagedRescue& operator=(const StagedRescue&) = delete;

    // The files that must stay together: the copy alone when its journal could be rolled in
    // (or it had none), else the byte copy with its journal.
    std::vector<std::string> copy(const std::string& workingCopy) {
        copyWithJournal(workingCopy, path_);
        if (!fs::exists(path_ + kJournal) || rollJournalIn(path_)) return {path_};
        removeWithJournal(path_);
        copyWithJournal(workingCopy, path_);
        return {path_, path_ + kJournal};
    }

    // The journal is put in place first: until the backup itself is there, a journal alone
    // under its name is never read.
    std::vector<std::string> moveTo(const std::string& backup, bool withJournal) {
        std::vector<std::string> kept{backup};
        if (withJournal) {
            flush(path_ + kJournal);
            if (::rename((path_ + kJournal).c_str(), (backup + kJournal).c_str()) != 0) throwFileError(backup, errno);
            kept.push_back(backup + kJournal);
        }
        flush(path_);
        if (::rename(path_.c_str(), backup.c_str()) != 0) throwFileError(backup, errno);
        return kept;
    }

private:
    std::string path_;
};

}  // namespace

std::vector<std::string> copyLeftWorkingCopy(const std::string& workingCopy, const std::string& backup) {
    checkRoom(workingCopy, fs::path(backup).parent_path());
    removeWithJournal(backup);
    StagedRescue staged(backup);
    const bool withJournal = staged.copy(workingCopy).size() > 1;
    return staged.moveTo(backup, withJournal);
}

namespace {

std::string rescueFailedNote(const std::string& workingCopy) { return workingCopy + ".rescue-failed"; }

}  // namespace

bool rescueFailedBefore(const std::string& workingCopy) {
    std::error_code ec;
    return fs::exists(rescueFailedNote(workingCopy), ec);
}

void noteRescueFailed(const std::string& workingCopy) {
    const int fd = ::open(rescueFailedNote(workingCopy).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
}

void forgetRescueFailed(const std::string& workingCopy) {
    std::error_code ignored;
    fs::remove(rescueFailedNote(workingCopy), ignored);
}

std::string keptFilesLine(const std::vector<std::string>& files) {
    if (files.size() < 2) return {};
    return "These " + std::to_string(files.size()) + " files belong together: keep, copy and move them as one.";
}

}  // namespace tarnwick
