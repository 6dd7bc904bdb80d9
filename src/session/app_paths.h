#pragma once
#include <filesystem>
#include <string>

namespace tarnwick {

// The folders of the user that the program may fall back on, as the environment gives them.
struct UserFolders {
    std::string dataHome;  // XDG_DATA_HOME; ignored unless it is an absolute path
    std::string home;      // HOME, or the account's home folder when HOME is not set

    static UserFolders fromEnvironment();
    // XDG_DATA_HOME/tarnwick, or ~/.local/share/tarnwick when XDG_DATA_HOME is unusable.
    std::filesystem::path tarnwickDataFolder() const;
};

// The files of the program. Its resources (the marker file and the user guide) live in the
// resource folder; its working files (working copy, backups, debugging file, report file)
// in the application directory.
struct AppPaths {
    AppPaths() = default;
    // Resources, working files and the file dialogs all in one folder.
    explicit AppPaths(std::filesystem::path directory);
    // The paths of a program whose executable lies in programDir, by how the program was laid
    // out: a build tree (the marker beside the executable) keeps resources and working files
    // beside it; an installed tree finds its resources in the installed data folder
    // (share/tarnwick) and keeps its working files in the user's data folder.
    static AppPaths forProgram(const std::filesystem::path& programDir, const UserFolders& user);

    std::filesystem::path appDir;
    std::filesystem::path resourceDir;
    std::filesystem::path userFilesDir;  // where the file dialogs start
    std::string workingCopyPath;   // "sheep_project.tmp"
    std::string annualReportPath;  // "annual_report.tmp"

    std::string resourceMarker() const;  // "tarnwick.res"
    std::string debugFile() const;       // "sheep_info.txt"
    std::string backup(int number) const;  // "backup01.mdb" ...
    std::string documentationIndex() const;
};

// Rescued working copies are numbered: "backup01.mdb" to "backup99.mdb" in folder.
inline constexpr int kLastBackupNumber = 99;
std::string numberedBackup(const std::filesystem::path& folder, int number);

// Creates folder and any missing parent, each readable by its owner only, as the user's data
// folders should be. False with the system's description when that fails.
bool createPrivateFolder(const std::filesystem::path& folder, std::string& description);

}  // namespace tarnwick
