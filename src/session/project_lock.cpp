#include "session/project_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "base/file_places.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr int kTakeOverAttempts = 3;
constexpr std::size_t kLongestName = NAME_MAX;
constexpr std::size_t kLockNameExtra = 8;  // ".~lock." and "#"

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) return "unknown";
    return name;
}

std::string userName() {
    const passwd* account = ::getpwuid(::geteuid());
    return account && account->pw_name ? account->pw_name : std::to_string(::geteuid());
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "program,pid,user,host" on one line; commas in a name are kept out of the way.
std::string lockLine(const std::string& program) {
    std::string line = program + ',' + std::to_string(::getpid()) + ',' + userName() + ',' + hostName();
    for (char& c : line)
        if (c == '\n') c = ' ';
    return line + '\n';
}

std::optional<LockHolder> parseLock(const std::string& content) {
    std::vector<std::string> fields;
    std::stringstream line(content.substr(0, content.find('\n')));
    for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
    if (fields.size() < 4) return std::nullopt;
    LockHolder holder{fields[0], std::strtol(fields[1].c_str(), nullptr, 10), fields[2], fields[3]};
    for (std::size_t i = 4; i < fields.size(); ++i) holder.host += ',' + fields[i];
    return holder;
}

// A lock that names a process of this host that is gone; an unreadable lock (a program killed
// while writing it) counts as stale too.
bool isStale(const std::string& content) {
    const std::optional<LockHolder> holder = parseLock(content);
    if (!holder) return true;
    return holder->host == hostName() && holder->pid > 0 && processIsGone(static_cast<pid_t>(holder->pid));
}

// Creates the lock file; false with errno set when it is there already (EEXIST) or cannot be
// written.
bool writeExclusive(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const ssize_t count = ::write(fd, content.data(), content.size());
    int error = count < 0 ? errno : ENOSPC;  // a short write: the disk filled
    bool written = count == static_cast<ssize_t>(content.size());
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return true;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

// FNV-1a of text, the same in every build, so that two programs agree on a shortened lock name.
std::uint64_t nameHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

bool sameFile(const std::string& first, const std::string& second) {
    if (first == second) return true;
    std::error_code ec;
    return fs::equivalent(first, second, ec) && !ec;
}

}  // namespace

std::string LockHolder::describe() const {
    return program + " (process " + std::to_string(pid) + ", user " + user + " on host " + host + ")";
}

bool LockHolder::isThisProcess() const { return host == hostName() && pid == ::getpid(); }

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : program_(other.program_),
      projectPath_(std::move(other.projectPath_)),
      lockPath_(std::move(other.lockPath_)),
      content_(std::move(other.content_)) {
    other.lockPath_.clear();
    other.projectPath_.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
    if (this == &other) return *this;
    release();
    program_ = other.program_;
    projectPath_ = std::move(other.projectPath_);
    lockPath_ = std::move(other.lockPath_);
    content_ = std::move(other.content_);
    other.lockPath_.clear();
    other.projectPath_.clear();
    return *this;
}

std::string ProjectLock::lockPathOf(const std::string& projectPath) {
    const fs::path project(projectPath);
    std::string name = project.filename().string();
    if (name.size() + kLockNameExtra > kLongestName) {
        const std::string hash = std::to_string(nameHash(name));
        name = name.substr(0, kLongestName - kLockNameExtra - hash.size() - 1) + "~" + hash;
    }
    return (project.parent_path() / (".~lock." + name + "#")).string();
}

std::optional<LockHolder> ProjectLock::holderOf(const std::string& projectPath) {
    const std::string content = readAll(lockPathOf(projectPath));
    if (content.empty() || isStale(content)) return std::nullopt;
    return parseLock(content);
}

bool ProjectLock::holds(const std::string& projectPath) const {
    return !lockPath_.empty() && sameFile(projectPath, projectPath_);
}

// A stale lock is removed and the lock made anew; should another program do the same at the
// same moment, only one of the two exclusive creations succeeds and the other finds the
// winner's lock.
std::optional<LockHolder> ProjectLock::acquire(const std::string& projectPath) {
    writeFailure_.clear();
    if (holds(projectPath)) return std::nullopt;
    release();
    const std::string lockPath = lockPathOf(projectPath);
    const std::string content = lockLine(program_);
    for (int attempt = 0; attempt < kTakeOverAttempts; ++attempt) {
        if (writeExclusive(lockPath, content)) {
            projectPath_ = projectPath;
            lockPath_ = lockPath;
            content_ = content;
            return std::nullopt;
        }
        if (errno != EEXIST) {
            writeFailure_ = std::generic_category().message(errno);
            return std::nullopt;
        }
        const std::string found = readAll(lockPath);
        if (!isStale(found)) return parseLock(found);
        std::error_code ignored;
        fs::remove(lockPath, ignored);
    }
    return parseLock(readAll(lockPath));
}

void ProjectLock::release() {
    if (lockPath_.empty()) return;
    if (readAll(lockPath_) == content_) {
        std::error_code ignored;
        fs::remove(lockPath_, ignored);
    }
    lockPath_.clear();
    projectPath_.clear();
}

}  // namespace tarnwick
