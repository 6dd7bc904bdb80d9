#pragma once
#include <optional>
#include <string>

namespace tarnwick {

// Who holds a project, as its lock file names them.
struct LockHolder {
    std::string program;
    long pid = 0;
    std::string user;
    std::string host;

    // "tarnwick-cli (process 4242, user ann on host barn)".
    std::string describe() const;
    // The lock is this process's own.
    bool isThisProcess() const;
};

// A lock file beside a project file, as office programs lock a document: ".~lock.NAME#" in the
// project's folder, naming the program, process, user and host that hold the project. Another
// Tarnwick that finds it leaves the project alone; a lock whose process is gone from this host
// is stale and taken over.
class ProjectLock {
public:
    explicit ProjectLock(std::string program = "tarnwick") : program_(std::move(program)) {}
    ~ProjectLock() { release(); }
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;

    // Takes the lock of the project file at projectPath (releasing any other this object
    // held). The holder when another live program, or another lock object of this process,
    // holds it; nothing on success. When the lock file cannot be written (a read-only folder, a
    // full disk) the holder is empty too, nothing is held, and writeFailure() says why.
    std::optional<LockHolder> acquire(const std::string& projectPath);
    // The system's cause when the last acquire could not write the lock file; else empty.
    const std::string& writeFailure() const { return writeFailure_; }
    // Removes the lock file, when it is still this object's.
    void release();

    // Whether this object holds the lock of the file at projectPath, in any spelling.
    bool holds(const std::string& projectPath) const;
    const std::string& program() const { return program_; }

    // The holder of the project at projectPath, when a live program other than this object
    // holds it (a stale lock counts as none).
    static std::optional<LockHolder> holderOf(const std::string& projectPath);
    // ".~lock.NAME#" beside the project; a name too long for that keeps its start and gains a
    // hash of the whole, so that every name the file system takes can be locked.
    static std::string lockPathOf(const std::string& projectPath);

private:
    std::string program_;
    std::string projectPath_;
    std::string lockPath_;
    std::string content_;  // what this object wrote, to tell its lock from a successor's
    std::string writeFailure_;
};

}  // namespace tarnwick
