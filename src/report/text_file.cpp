#include "report/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "base/file_places.h"
#include "base/translatable.h"
#include "base/ui.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// A pipe or a device takes the text as it comes; there is nothing there to keep whole.
bool writeInPlace(const std::string& path, const std::string& text, std::string& errorDescription) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        errorDescription = std::generic_category().message(errno);
        return false;
    }
    bool complete = writeAll(fd, text);
    int error = errno;
    if (::close(fd) != 0 && complete) {
        complete = false;
        error = errno;
    }
    if (!complete) errorDescription = std::generic_category().message(error);
    return complete;
}

// The permissions a new file gets from open(): those of the file it replaces, when there is one.
mode_t permissionsFor(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr std::string_view kPartialStart = ".tarnwick-";

// ".tarnwick-PID-N" in folder: the writer's process id lets a later run tell a partial file
// whose writer was killed.
std::string partialName(const fs::path& folder, int attempt) {
    const std::string name = std::string(kPartialStart) + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    return (folder / name).string();
}

// The writer's process id in a partial file's name, when the name is one.
std::optional<pid_t> partialWriter(const std::string& name) {
    if (!name.starts_with(kPartialStart)) return std::nullopt;
    const char* digits = name.c_str() + kPartialStart.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Partial files that killed writers left in folder: nothing else would ever remove them.
void removeLeftPartials(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::optional<pid_t> writer = partialWriter(entry->path().filename().string());
        std::error_code ignored;
        if (writer && processIsGone(*writer) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

// An open file with no name yet in folder, so that a kill while it is written leaves nothing; a
// named partial file where the file system has no unnamed ones. Its name stays empty until it
// has one. -1 with errno set on failure.
int openPartial(const fs::path& folder, mode_t mode, std::string& name) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    for (int attempt = 0;; ++attempt) {
        name = partialName(folder, attempt);
        const int named = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (named >= 0 || errno != EEXIST) return named;
    }
}

// Gives the unnamed file a name beside the target, to be renamed over it.
bool namePartial(int fd, const fs::path& folder, std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0;; ++attempt) {
        name = partialName(folder, attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) {
            name.clear();
            return false;
        }
    }
}

// Written into a file beside the target that has a name only once it is complete, then renamed
// over the target: a reader never sees half a file, and no file of the person's is overwritten.
bool replaceWhole(const fs::path& target, const std::string& text, std::string& errorDescription) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    removeLeftPartials(folder);
    const mode_t mode = permissionsFor(target);
    std::string partial;
    const int fd = openPartial(folder, mode, partial);
    if (fd < 0) {
        errorDescription = std::generic_category().message(errno);
        return false;
    }
    // The mode open() gives is narrowed by the umask; the replaced file's is kept whole.
    bool complete = ::fchmod(fd, mode) == 0 && writeAll(fd, text) &&
                    (!partial.empty() || namePartial(fd, folder, partial));
    int error = errno;
    if (::close(fd) != 0 && complete) {
        complete = false;
        error = errno;
    }
    std::error_code renameError;
    if (complete) {
        fs::rename(partial, target, renameError);
        if (!renameError) return true;
    }
    errorDescription = renameError ? renameError.message() : std::generic_category().message(error);
    std::error_code ignored;
    if (!partial.empty()) fs::remove(partial, ignored);
    return false;
}

}  // namespace

bool writeTextFile(const std::string& path, const std::string& text, std::string& errorDescription) {
    if (isStreamFile(path)) return writeInPlace(path, text, errorDescription);
    try {
        return replaceWhole(followLinks(path), text, errorDescription);
    } catch (const fs::filesystem_error& error) {
        errorDescription = error.code().message();
        return false;
    }
}

std::string textFileFilter() { return fileFilter(QT_TRANSLATE_NOOP("Core", "Text Files (*.txt)"), "*.txt"); }

}  // namespace tarnwick
