#include "report/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/file_places.h"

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

// Written under a short unique name beside the target, then renamed over it: a reader never
// sees half a file, a long target name still fits, and no file of the person's is overwritten.
bool replaceWhole(const fs::path& target, const std::string& text, std::string& errorDescription) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string partial = (folder / ".tarnwick-XXXXXX").string();
    const int fd = ::mkstemp(partial.data());
    if (fd < 0) {
        errorDescription = std::generic_category().message(errno);
        return false;
    }
    bool complete = ::fchmod(fd, permissionsFor(target)) == 0 && writeAll(fd, text);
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
    fs::remove(partial, ignored);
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

}  // namespace tarnwick
