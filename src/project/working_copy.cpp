/*
 * Manages the working copy file around the session's working-copy lock. It clears an old copy,
 * creates and locks a new one exclusively, opens it as the project database, and removes it on
 * abandon or at the end. Each removal first checks this process's lock or whether another instance
 * holds the file.
 */
#include "project/working_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "db/schema.h"
#include "session/session.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

void removeQuietly(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    fs::remove(path + "-journal", ec);
}

}  // namespace

void clearWorkingCopy(Session& session) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    // This process's own lock is released before the check below.
    session.workingCopyLock.release();
    std::error_code ec;
    if (!fs::exists(workingCopy, ec)) return;
    if (WorkingCopyLock::heldElsewhere(workingCopy)) throw std::runtime_error(kInUseDescription);
    fs::remove(workingCopy);
    // A journal left beside a new database would be rolled into it.
    fs::remove(workingCopy + "-journal");
}

void claimWorkingCopy(Session& session) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    // O_EXCL makes creation fail when the file already exists, so a copy left in place is never
    // reused; errno goes into the thrown system_error.
    const int fd = ::open(workingCopy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category());
    ::close(fd);
    if (!session.workingCopyLock.acquire(workingCopy)) throw std::runtime_error(kInUseDescription);
}

void openWorkingCopy(Session& session) {
    session.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
    ensureIndexes(session.projectDb);
}

void abandonWorkingCopy(Session& session) {
    session.projectDb.Close();
    session.projectLock.release();
    // Without this process's lock the file may belong to another instance, so it is left.
    if (!session.workingCopyLock.held()) return;
    removeQuietly(session.paths.workingCopyPath);
    session.workingCopyLock.release();
}

void deleteWorkingCopyAtEnd(Session& session) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    if (session.workingCopyLock.held()) {
        removeQuietly(workingCopy);
        session.workingCopyLock.release();
    } else if (!WorkingCopyLock::heldElsewhere(workingCopy)) {
        removeQuietly(workingCopy);
    }
}

}  // namespace tarnwick
