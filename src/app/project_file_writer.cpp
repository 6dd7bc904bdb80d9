#include "app/project_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "db/database.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;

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

}  // namespace

ProjectFileWriter::~ProjectFileWriter() {
    if (committed_ || temporary_.empty()) return;
    std::error_code ec;
    fs::remove(temporary_, ec);
    fs::remove(temporary_ + "-journal", ec);
}

// A hidden name beside the target; created exclusively so that two saves never share it.
// The new file gets the target's permissions, or the usual ones for a new file.
void ProjectFileWriter::createTemporary() {
    const fs::path target(target_);
    const fs::path folder = folderOf(target);
    std::string stem(1, '.');
    stem += target.filename().string();
    stem += '.';
    stem += std::to_string(::getpid());
    stem += '.';
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = (folder / (stem + std::to_string(attempt) + ".tmp")).string();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throwErrno();
        }
        temporary_ = candidate;
        struct stat existing {};
        if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        return;
    }
    throw std::system_error(EEXIST, std::generic_category());
}

void ProjectFileWriter::writeFrom(const std::string& source) {
    createTemporary();
    Database::OpenReadOnly(source).backupTo(temporary_);
    if (const int error = syncPath(temporary_, O_RDONLY)) throw std::system_error(error, std::generic_category());
}

void ProjectFileWriter::commit() {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) throwErrno();
    committed_ = true;
    // Flushing the folder makes the rename itself durable. The target is already replaced
    // whole at this point, so a folder that cannot be flushed is no reason to call the save
    // failed.
    syncPath(folderOf(target_).string(), O_RDONLY | O_DIRECTORY);
}

}  // namespace tarnwick
