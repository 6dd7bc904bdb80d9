#include "session/app_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "base/numbers.h"

namespace tarnwick {
namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string accountHome() {
    const passwd* account = ::getpwuid(::getuid());
    return account && account->pw_dir ? account->pw_dir : "";
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// A build tree keeps the marker beside the executable.
bool isBuildTree(const fs::path& programDir) { return isFile(programDir / "tarnwick.res"); }

// Beside the executable in a build tree; in the data folder of an installed tree, which lies
// at the same place relative to the executable wherever the tree was installed.
fs::path findResourceDir(const fs::path& programDir) {
    if (isBuildTree(programDir)) return programDir;
    const fs::path installed = (programDir / TARNWICK_DATA_FROM_BIN).lexically_normal();
    return isFolder(installed) ? installed : programDir;
}

}  // namespace

UserFolders UserFolders::fromEnvironment() {
    UserFolders user{environment("XDG_DATA_HOME"), environment("HOME")};
    if (user.home.empty()) user.home = accountHome();
    return user;
}

fs::path UserFolders::tarnwickDataFolder() const {
    const fs::path dataHome(this->dataHome);
    if (dataHome.is_absolute()) return dataHome / "tarnwick";
    return fs::path(home) / ".local" / "share" / "tarnwick";
}

AppPaths::AppPaths(fs::path directory)
    : appDir(std::move(directory)),
      resourceDir(appDir),
      userFilesDir(appDir),
      workingCopyPath((appDir / "sheep_project.tmp").string()),
      annualReportPath((appDir / "annual_report.tmp").string()) {}

// Only a build tree, which its developer owns, keeps working files beside the program; an
// installed program never writes into its own folder, whoever runs it (root may write
// anywhere, so what may be written says nothing about where files belong).
AppPaths AppPaths::forProgram(const fs::path& programDir, const UserFolders& user) {
    const bool buildTree = isBuildTree(programDir);
    AppPaths paths(buildTree ? programDir : user.tarnwickDataFolder());
    paths.resourceDir = findResourceDir(programDir);
    if (!buildTree && !user.home.empty()) paths.userFilesDir = user.home;
    return paths;
}

std::string AppPaths::resourceMarker() const { return (resourceDir / "tarnwick.res").string(); }
std::string AppPaths::debugFile() const { return (appDir / "sheep_info.txt").string(); }
std::string AppPaths::backup(int number) const { return numberedBackup(appDir, number); }

std::string numberedBackup(const fs::path& folder, int number) {
    return (folder / ("backup" + ZeroPad(number, 2) + ".mdb")).string();
}
std::string AppPaths::documentationIndex() const {
    return (resourceDir / "documentation" / "index.html").string();
}

bool createPrivateFolder(const fs::path& folder, std::string& description) {
    std::vector<fs::path> missing;
    for (fs::path step = folder.lexically_normal(); !step.empty() && !isFolder(step); step = step.parent_path()) {
        missing.push_back(step);
        if (step == step.parent_path()) break;
    }
    for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
        if (::mkdir(step->c_str(), 0700) == 0 || errno == EEXIST) continue;
        description = std::strerror(errno);
        return false;
    }
    if (isFolder(folder)) return true;
    description = std::strerror(ENOTDIR);
    return false;
}

}  // namespace tarnwick
