#include "project/project_file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "base/translatable.h"
#include "base/file_places.h"
#include "db/database.h"
#include "session/working_copy_lock.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;
constexpr std::string_view kTemporaryEnd = ".tmp";
// The database engine writes a journal named after the temporary file with this added.
constexpr std::size_t kJournalSuffixLength = std::string_view("-journal").size();
constexpr long kUsualNameLimit = 255;

[[noreturn]] void throwErrno() { throw std::system_error(errno, std::generic_category()); }

// 0, or the errno of the failure.
int syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::size_t nameLimit(const fs::path& folder) {
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return static_cast<std::size_t>(limit > 0 ? limit : kUsualNameLimit);
}

// The first bytes of name, at most length of them, never cutting a UTF-8 character in two.
std::string leadingBytes(const std::string& name, std::size_t length) {
    if (name.size() <= length) return name;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    return name.substr(0, length);
}

// ".farm.mdb.4242.0.tmp": the target's name, cut short when the whole name and its journal's
// would not fit the folder's limit.
std::string temporaryName(const std::string& targetName, std::size_t limit, int attempt) {
    const std::string tail =
        '.' + std::to_string(::getpid()) + '.' + std::to_string(attempt) + std::string(kTemporaryEnd);
    const std::size_t taken = 1 + tail.size() + kJournalSuffixLength;
    return '.' + leadingBytes(targetName, limit > taken ? limit - taken : 1) + tail;
}

// Whether targetPart is what temporaryName keeps of targetName: all of it, or the start of a
// name too long to keep whole.
bool namesTarget(std::string_view targetPart, std::string_view targetName, std::size_t limit) {
    constexpr std::size_t kLongestTail = 32;  // ".pid.attempt.tmp" and a cut UTF-8 character
    if (targetPart == targetName) return true;
    return !targetPart.empty() && targetName.starts_with(targetPart) &&
           targetName.size() + kJournalSuffixLength + kLongestTail > limit;
}

std::optional<pid_t> digitsValue(std::string_view digits) {
    pid_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The writer's process id when name is a temporary file that temporaryName gave for
// targetName.
std::optional<pid_t> temporaryWriter(std::string_view name, std::string_view targetName, std::size_t limit) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t attemptDot = name.rfind('.');
    if (attemptDot == std::string_view::npos || !digitsValue(name.substr(attemptDot + 1))) return std::nullopt;
    const std::size_t pidDot = name.rfind('.', attemptDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return std::nullopt;
    if (!namesTarget(name.substr(1, pidDot - 1), targetName, limit)) return std::nullopt;
    return digitsValue(name.substr(pidDot + 1, attemptDot - pidDot - 1));
}

bool isOwnRegularFile(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// The files SQLite keeps beside a database of the same name: a rollback journal, a
// write-ahead log and its shared-memory index.
constexpr std::array<const char*, 3> kSideFiles = {"-journal", "-wal", "-shm"};

void removeWithSideFiles(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* suffix : kSideFiles) fs::remove(file.string() + suffix, ignored);
}

// Removes the temporary files that saves of target killed before their rename left beside
// it: hidden files of the writer's own naming for this target, whose writing process is gone
// and which no one holds. Anything else, even of a similar name, is left alone.
void removeStaleTemporaries(const std::string& target) {
    const fs::path file(target);
    const std::string targetName = file.filename().string();
    const std::size_t limit = nameLimit(folderOf(file));
    std::error_code ec;
    for (fs::directory_iterator entry(folderOf(file), ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& path = entry->path();
        const std::optional<pid_t> writer = temporaryWriter(path.filename().string(), targetName, limit);
        if (!writer || !processIsGone(*writer) || !isOwnRegularFile(path) || WorkingCopyLock::heldElsewhere(path))
            continue;
        removeWithSideFiles(path);
    }
}

}  // namespace

ProjectFileWriter::~ProjectFileWriter() {
    if (!committed_ && !temporary_.empty()) removeWithSideFiles(temporary_);
    releaseTemporary();
}

void ProjectFileWriter::releaseTemporary() {
    if (temporaryFd_ < 0) return;
    ::close(temporaryFd_);
    temporaryFd_ = -1;
}

// A hidden name beside the file to replace; created exclusively so that two saves never share
// it, and locked while this writer lives. The new file gets the target's permissions, or the
// usual ones for a new file.
void ProjectFileWriter::createTemporary() {
    const fs::path replaced(replaced_);
    const fs::path folder = folderOf(replaced);
    const std::size_t limit = nameLimit(folder);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = (folder / temporaryName(replaced.filename().string(), limit, attempt)).string();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throwErrno();
        }
        temporary_ = candidate;
        temporaryFd_ = fd;
        ::flock(fd, LOCK_EX | LOCK_NB);
        struct stat existing {};
        if (::stat(replaced_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::fchmod(fd, existing.st_mode & 07777);
        return;
    }
    throw std::system_error(EEXIST, std::generic_category());
}

void ProjectFileWriter::writeFrom(const std::string& source) {
    try {
        replaced_ = followLinks(target_).string();
    } catch (const fs::filesystem_error& error) {
        throw std::system_error(error.code());
    }
    // Whoever runs the program, root included, a device, pipe, socket or folder is never
    // replaced by a project.
    if (const std::string kind = nonRegularKind(replaced_); !kind.empty())
        throw std::runtime_error(
            coreMessage(QT_TRANSLATE_NOOP("Core",
                                          "The file is %1, not a regular file: a project can only be "
                                          "saved to a file."),
                        {kind}));
    removeStaleTemporaries(replaced_);
    createTemporary();
    Database::OpenReadOnly(source).backupTo(temporary_);
    if (const int error = syncPath(temporary_, O_RDONLY)) throw std::system_error(error, std::generic_category());
}

// A journal, log or index left beside the old file (by a program killed while writing it,
// or copied there with a rescued backup) would be applied by SQLite to the new file the next
// time it is opened. They are moved out of the way in this order, each step safe if the
// program dies right after it:
//  1. each side file is renamed to the temporary file's name with its suffix: the old file
//     stands alone, and what it needs to be mended by hand is still on disk beside it;
//  2. the new file is renamed over the old: from this instant the name holds the new file
//     with nothing beside it that belongs to another;
//  3. the set-aside files are removed (ones a killed save leaves go with its temporary file).
// Removing them after the rename would leave an instant in which the new file meets the old
// journal; removing them before it would take from an old file its only way back should the
// rename then fail. When it fails, they are put back.
void ProjectFileWriter::commit() {
    std::vector<std::pair<std::string, std::string>> setAside;
    const auto putBackAndThrow = [&setAside] {
        const int error = errno;
        for (const auto& [side, aside] : setAside) ::rename(aside.c_str(), side.c_str());
        throw std::system_error(error, std::generic_category());
    };
    for (const char* suffix : kSideFiles) {
        const std::string side = replaced_ + suffix;
        const std::string aside = temporary_ + suffix;
        if (::rename(side.c_str(), aside.c_str()) == 0) setAside.emplace_back(side, aside);
        else if (errno != ENOENT && errno != ENAMETOOLONG) putBackAndThrow();  // too long a name: none there
    }
    if (::rename(temporary_.c_str(), replaced_.c_str()) != 0) putBackAndThrow();
    for (const auto& entry : setAside) ::unlink(entry.second.c_str());
    committed_ = true;
    releaseTemporary();
    // Flushing the folder makes the rename itself durable. The target is already replaced
    // whole at this point, so a folder that cannot be flushed is no reason to call the save
    // failed.
    syncPath(folderOf(replaced_).string(), O_RDONLY | O_DIRECTORY);
}

}  // namespace tarnwick
