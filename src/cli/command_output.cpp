/*
 * Turns the --out switch into a CommandOutput and then sends a command's finished text where it
 * points. readCommandOutput must fill the output from the arguments first. writeCommandOutput then
 * either streams the text to the given stream, or refuses a path that is the same file as any
 * project read, or else hands the text to writeTextFile. Each failure is reported through the Ui
 * as an error and comes back as false, so callers only pick an exit status.
 */
#include "cli/command_output.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/cli_text.h"
#include "flock_views/table_export.h"
#include "base/ui.h"
#include "cli/cli_arguments.h"
#include "cli/project_session.h"
#include "report/text_file.h"

namespace tarnwick {
namespace {

// The same file by any name: a link to the project, or a second hard link of it.
bool sameFile(const std::string& first, const std::string& second) {
    // The error_code overload never throws. When either path does not exist, such as an output
    // file not yet made, the result is false, so the write goes ahead.
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace

std::string standardOutputFailedMessage(const std::string& what, int error) {
    const std::string failed = cliText(QT_TRANSLATE_NOOP("Cli", "%1 could not be written to standard output."), {what});
    // With error 0 the message is only the sentence. Otherwise a blank line and the system's
    // wording for that errno value follow it.
    return error == 0 ? failed : joinLines({failed, "", std::generic_category().message(error)});
}

std::string readCommandOutput(const CliArguments& arguments, CommandOutput& output) {
    output = {arguments.value("--out"), arguments.files};
    // An absent --out means standard output. Only a --out given with an empty value is a problem.
    return output.outPath && output.outPath->empty() ? cliText(QT_TRANSLATE_NOOP("Cli", "--out needs a path"))
                                                     : std::string();
}

bool writeCommandOutput(const CommandOutput& output, const std::string& text, std::ostream& out, Ui& ui,
                        const std::string& what) {
    if (output.toStandardOutput()) {
        // errno is cleared so that the message names only a cause set by this write. The flush
        // makes a failed write show here rather than later.
        errno = 0;
        if (out << text << std::flush) return true;
        ui.message(
            standardOutputFailedMessage(
                cliText(QT_TRANSLATE_NOOP("Cli", "The %1"), {translatedText(kCoreTextContext, what.c_str())}), errno),
            Icon::Error);
        return false;
    }
    const std::string path = absolutePath(*output.outPath);
    // Each project path is made absolute as well, so that relative and absolute names of the same
    // file are compared on equal terms.
    for (const std::string& project : output.projectFiles)
        if (sameFile(path, absolutePath(project))) {
            ui.message(cliText(QT_TRANSLATE_NOOP("Cli", "Nothing was written: the file\n%1\nis the project itself."),
                               {pathLine(path)}),
                       Icon::Error);
            return false;
        }
    std::string description;
    if (writeTextFile(path, text, description)) return true;
    ui.message(exportFailedMessage(what, path, description), Icon::Error);
    return false;
}

}  // namespace tarnwick
