#pragma once
#include <string>

namespace tarnwick {

// An exclusive advisory lock on the working copy, held while a project is open, so that a
// second running Tarnwick does not delete or overwrite the first one's working copy.
class WorkingCopyLock {
public:
    WorkingCopyLock() = default;
    ~WorkingCopyLock() { release(); }
    WorkingCopyLock(const WorkingCopyLock&) = delete;
    WorkingCopyLock& operator=(const WorkingCopyLock&) = delete;

    // False when another process holds the file, or it cannot be opened.
    bool acquire(const std::string& path);
    void release();
    bool held() const { return fd_ >= 0; }

    // True when another process holds the lock on the file at path.
    static bool heldElsewhere(const std::string& path);

private:
    int fd_ = -1;
};

// The description given when the working copy belongs to another running Tarnwick.
inline constexpr const char* kInUseDescription = "The file is in use by a different application.";

}  // namespace tarnwick
