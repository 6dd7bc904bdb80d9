#pragma once
#include <string>

namespace tarnwick {

// Replaces a project file all at once: the copy is written to a temporary file in the
// target's folder, flushed to disk, and only then renamed over the target. Whatever goes
// wrong before the rename, the old file stays as it was. A target that is a symbolic link
// is followed: the file it leads to is replaced and the link stays.
class ProjectFileWriter {
public:
    explicit ProjectFileWriter(std::string target) : target_(std::move(target)) {}
    ~ProjectFileWriter();  // removes a temporary file that was never committed
    ProjectFileWriter(const ProjectFileWriter&) = delete;
    ProjectFileWriter& operator=(const ProjectFileWriter&) = delete;

    // Refuses a target that is not a regular file (a device, pipe, socket or folder) with a
    // std::runtime_error saying what it is. Removes what earlier saves of the target left
    // when they were killed, then copies the
    // database file at source into the temporary file (a consistent copy through the
    // database engine) and flushes it. Throws DbError or std::system_error.
    void writeFrom(const std::string& source);
    // Renames the temporary file over the target, removing the journal, write-ahead log and
    // its index the old file had beside it, and flushes the folder. Throws
    // std::system_error.
    void commit();

    const std::string& temporaryPath() const { return temporary_; }

private:
    void createTemporary();
    void releaseTemporary();

    std::string target_;
    std::string replaced_;  // the target with its links followed
    std::string temporary_;
    int temporaryFd_ = -1;  // holds a lock that tells other saves this writer is alive
    bool committed_ = false;
};

}  // namespace tarnwick
