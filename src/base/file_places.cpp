/*
 * Asks the file system what stands at a path. followLinks resolves chains of symbolic links step
 * by step, isStreamFile and nonRegularKind sort the target by its stat mode, processIsGone probes
 * a process id with signal 0, and FileExists treats an empty file as absent.
 */
#include "base/file_places.h"
#include "base/translatable.h"

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows when it resolves a path

}  // namespace

fs::path followLinks(const fs::path& path) {
    fs::path file = path;
    // More than 40 links in a chain count as a loop and throw, so a cycle of links cannot run
    // forever.
    for (int link = 0; fs::is_symlink(file); ++link) {
        if (link == kMaxLinks)
            throw fs::filesystem_error("cannot follow the links", path,
                                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const fs::path target = fs::read_symlink(file);
        // A relative target such as ../data.db is joined to the folder holding the link, where the
        // kernel also resolves it.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

bool isStreamFile(const fs::path& path) {
    struct stat status {};
    // stat follows links, and a failure, including a missing file, counts as no stream.
    if (::stat(path.c_str(), &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode);
}

std::string nonRegularKind(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return translatedText(kCoreTextContext, QT_TRANSLATE_NOOP("Core", "a folder"));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return translatedText(kCoreTextContext, QT_TRANSLATE_NOOP("Core", "a device"));
    if (S_ISFIFO(status.st_mode)) return translatedText(kCoreTextContext, QT_TRANSLATE_NOOP("Core", "a named pipe"));
    if (S_ISSOCK(status.st_mode)) return translatedText(kCoreTextContext, QT_TRANSLATE_NOOP("Core", "a socket"));
    return translatedText(kCoreTextContext, QT_TRANSLATE_NOOP("Core", "not a regular file"));
}

// Signal 0 delivers nothing and only checks: ESRCH means no such process, while EPERM, for another
// user's process, leaves it counted alive.
bool processIsGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size != 0;
}

}  // namespace tarnwick
