#include "session/working_copy_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarnwick {

// flock locks belong to the open file description, so SQLite's own fcntl locks on the same
// file neither see nor disturb them.
bool WorkingCopyLock::acquire(const std::string& path) {
    release();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void WorkingCopyLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool WorkingCopyLock::heldElsewhere(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked) ::flock(fd, LOCK_UN);
    ::close(fd);
    return locked;
}

}  // namespace tarnwick
