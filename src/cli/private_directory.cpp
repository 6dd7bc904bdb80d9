/*
 * Gives each tarnwick-cli run its own directory under a parent directory, named with the run's
 * process id, and clears away the directories earlier runs left. A run records its project's path
 * in its directory. A later run takes up a left directory only when its process is gone, it is a
 * real directory of this user and no one holds its working copy lock. It first tries to copy the
 * left working copy into a numbered backup beside that project, and removes the directory only
 * when that worked or there was nothing to keep.
 */
#include "cli/private_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_text.h"
#include "project/backup_files.h"
#include "project/project_messages.h"
#include "project/startup.h"
#include "base/file_places.h"
#include "base/ui.h"
#include "session/app_paths.h"
#include "session/working_copy_lock.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

// Directory names are this text, the process id, a dash and the six characters mkdtemp fills in.
constexpr std::string_view kNameStart = "tarnwick-cli-";
constexpr const char* kProjectRecord = "project";

// The id of the process that made the directory of this name, when the name is ours.
std::optional<pid_t> ownerOf(std::string_view name) {
    // "tarnwick-cli-4242-a1B2c3" gives 4242; an empty id, a non-digit before the dash or an id too
    // large for pid_t gives nothing.
    if (!name.starts_with(kNameStart)) return std::nullopt;
    name.remove_prefix(kNameStart.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    pid_t pid = 0;
    const auto result = std::from_chars(name.data(), name.data() + dash, pid);
    if (dash == 0 || result.ec != std::errc{} || result.ptr != name.data() + dash) return std::nullopt;
    return pid;
}

// A real directory (not a link to one) of this user.
bool isOwnDirectory(const fs::path& path) {
    struct stat status {};
    // lstat does not follow a link, so a link named like one of these directories is skipped.
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

// The whole record but its closing line feed: a project's path may hold line feeds itself.
std::string recordedProject(const fs::path& directory) {
    std::ifstream record(directory / kProjectRecord, std::ios::binary);
    std::string project{std::istreambuf_iterator<char>(record), std::istreambuf_iterator<char>()};
    // Only the line feed that recordProject adds is dropped; a missing record reads as empty.
    if (project.ends_with('\n')) project.pop_back();
    return project;
}

// Keeps the working copy of the directory's project in a numbered backup beside it; false when
// it could not be kept, told the first time only (a full disk would otherwise be told on every
// run). Nothing to keep is success.
bool keepWorkingCopy(Ui& ui, const fs::path& directory) {
    const std::string workingCopy = AppPaths(directory).workingCopyPath;
    const std::string project = recordedProject(directory);
    // With no working copy or no recorded project there is nothing to keep, so the directory may
    // be removed.
    if (!FileExists(workingCopy) || project.empty()) return true;
    const std::string backup = firstFreeBackup(fs::path(project).parent_path());
    // This message stays when firstFreeBackup finds no free name, which it shows with the empty
    // text.
    std::string problem = cliText(QT_TRANSLATE_NOOP("Cli", "There are 99 backups beside the project already."));
    if (!backup.empty()) {
        try {
            const std::vector<std::string> kept = copyLeftWorkingCopy(workingCopy, backup);
            const std::string where = kept.size() > 1 ? "the files" : "the file";
            std::vector<std::string> lines = {"A tarnwick-cli run on the project", pathLine(project),
                                              "was killed before it ended. Its work has been kept in " + where};
            for (const std::string& file : kept) lines.push_back(pathLine(file));
            if (kept.size() > 1) lines.push_back(keptFilesLine(kept));
            ui.message(joinLineList(lines), Icon::Warning);
            return true;
        } catch (const fs::filesystem_error& error) {
            problem = error.code().message();
        }
    }
    // false keeps the directory, so later runs try again, but the message is shown only once.
    if (rescueFailedBefore(workingCopy)) return false;
    noteRescueFailed(workingCopy);
    ui.message(
        cliText(QT_TRANSLATE_NOOP("Cli",
                                  "A tarnwick-cli run on the project\n%1\nwas killed before it ended, and its work "
                                  "could not be kept beside the project.\nIt stays in the file\n%2\n\n%3\n\n"
                                  "Mend the cause (make room, or free a backup name) and a later run keeps it "
                                  "beside the\nproject; until then it stays, and this is not told again."),
                {pathLine(project), pathLine(workingCopy), problem}),
        Icon::Warning);
    return false;
}

}  // namespace

PrivateDirectory::PrivateDirectory(const fs::path& parent) {
    // mkdtemp replaces the trailing XXXXXX and makes the directory accessible to this user only;
    // the pid lets later runs tell whether this run is still alive.
    std::string pattern = (parent / (std::string(kNameStart) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path_ = pattern;
}

PrivateDirectory::~PrivateDirectory() {
    std::error_code ignored;
    // Errors are ignored so the destructor does not throw.
    fs::remove_all(path_, ignored);
}

void PrivateDirectory::recordProject(const std::string& projectFile) const {
    // The trailing line feed is what recordedProject strips.
    std::ofstream(path_ / kProjectRecord) << projectFile << '\n';
}

void removeLeftDirectories(Ui& ui, const fs::path& parent) {
    std::error_code ec;
    // Listing stops quietly at the first error, leaving the remaining directories for a later run.
    for (fs::directory_iterator entry(parent, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& directory = entry->path();
        const std::optional<pid_t> owner = ownerOf(directory.filename().string());
        // Each test skips a directory that is not ours or may still be in use.
        if (!owner || !processIsGone(*owner) || !isOwnDirectory(directory)) continue;
        if (WorkingCopyLock::heldElsewhere(AppPaths(directory).workingCopyPath)) continue;
        if (!keepWorkingCopy(ui, directory)) continue;
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
}

// Any exception, from clearing old directories or from mkdtemp, is shown and gives null, which
// runMateCommand turns into kFailed.
std::unique_ptr<PrivateDirectory> makePrivateDirectory(Ui& ui) {
    try {
        removeLeftDirectories(ui);
        return std::make_unique<PrivateDirectory>();
    } catch (const std::exception& error) {
        ui.message(cliText(QT_TRANSLATE_NOOP("Cli", "tarnwick-cli could not make its working directory.\n\n%1"),
                           {describe(error)}),
                   Icon::Error, Buttons::Ok, kAppTitle);
        return nullptr;
    }
}

}  // namespace tarnwick
