#include "cli/command_output.h"

#include <filesystem>
#include <ostream>

#include "flock_views/table_export.h"
#include "base/ui.h"
#include "cli/cli_arguments.h"
#include "cli/project_session.h"
#include "report/text_file.h"

namespace tarnwick {
namespace {

// The same file by any name: a link to the project, or a second hard link of it.
bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace

std::string readCommandOutput(const CliArguments& arguments, CommandOutput& output) {
    output = {arguments.value("--out"), arguments.files};
    return output.outPath && output.outPath->empty() ? "--out needs a path" : std::string();
}

bool writeCommandOutput(const CommandOutput& output, const std::string& text, std::ostream& out, Ui& ui,
                        const std::string& what) {
    if (output.toStandardOutput()) {
        out << text << std::flush;
        return static_cast<bool>(out);
    }
    const std::string path = absolutePath(*output.outPath);
    for (const std::string& project : output.projectFiles)
        if (sameFile(path, absolutePath(project))) {
            ui.message(joinLines({"Nothing was written: the file", pathLine(path), "is the project itself."}),
                       Icon::Error);
            return false;
        }
    std::string description;
    if (writeTextFile(path, text, description)) return true;
    ui.message(exportFailedMessage(what, path, description), Icon::Error);
    return false;
}

}  // namespace tarnwick
