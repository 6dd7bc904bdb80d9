#include "session/app_paths.h"

#include "base/numbers.h"

namespace tarnwick {

AppPaths::AppPaths(std::filesystem::path directory)
    : appDir(std::move(directory)),
      workingCopyPath((appDir / "sheep_project.tmp").string()),
      annualReportPath((appDir / "annual_report.tmp").string()) {}

std::string AppPaths::resourceMarker() const { return (appDir / "tarnwick.res").string(); }
std::string AppPaths::debugFile() const { return (appDir / "sheep_info.txt").string(); }
std::string AppPaths::backup(int number) const {
    return (appDir / ("backup" + ZeroPad(number, 2) + ".mdb")).string();
}
std::string AppPaths::documentationIndex() const { return (appDir / "documentation" / "index.html").string(); }

}  // namespace tarnwick
