#pragma once
#include <filesystem>
#include <string>

namespace tarnwick {

// The files of the application directory, the folder that holds the executable.
struct AppPaths {
    AppPaths() = default;
    explicit AppPaths(std::filesystem::path directory);

    std::filesystem::path appDir;
    std::string workingCopyPath;   // "sheep_project.tmp"
    std::string annualReportPath;  // "annual_report.tmp"

    std::string resourceMarker() const;  // "tarnwick.res"
    std::string debugFile() const;       // "sheep_info.txt"
    std::string backup(int number) const;  // "backup01.mdb" ...
    std::string documentationIndex() const;
};

}  // namespace tarnwick
