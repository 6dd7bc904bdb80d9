/*
 * Runs compare. It reads --out, asks once for a teacher's password when --teacher is given, makes
 * every file path absolute, and builds the class table in a private directory. It then writes the
 * table as CSV and prints a count of the projects compared. A project that yields no figures only
 * shows its reason in its row. The command fails only on a missing password, no private directory,
 * or a write that fails.
 */
#include "cli/compare_command.h"

#include <algorithm>
#include <iostream>

#include "base/translatable.h"
#include "class_table/class_table.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/command_output.h"
#include "cli/console_ui.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "cli/teacher_password.h"

namespace tarnwick {

int runCompareCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    CommandOutput output;
    if (const std::string problem = readCommandOutput(arguments, output); !problem.empty())
        return usageError(errors, problem);
    // key.wanted stays false without --teacher, and no password is then read.
    TrueValueKey key;
    key.wanted = arguments.has("--teacher");
    if (key.wanted) {
        std::optional<std::string> password =
            readTeacherPassword(cliText(QT_TRANSLATE_NOOP("Cli", "Teacher's password: ")), errors, std::cin);
        // An empty optional means no password came, either from the terminal or from standard
        // input.
        if (!password) {
            errors << "tarnwick-cli: " << cliText(QT_TRANSLATE_NOOP("Cli", "no teacher's password was given")) << '\n';
            return kFailed;
        }
        key.password = std::move(*password);
    }
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    // makePrivateDirectory is given the Ui, so its own failure message can reach errors before the
    // command stops.
    if (!directory) return kFailed;
    std::vector<std::string> paths;
    // Paths are made absolute before comparing, so each row's file is named the same way whatever
    // directory the command ran from.
    std::transform(arguments.files.begin(), arguments.files.end(), std::back_inserter(paths), absolutePath);
    const ClassTable table = compareProjects(paths, directory->path(), key);
    if (!writeCommandOutput(output, csvText(classTableCsv(table)), out, ui, QT_TRANSLATE_NOOP("Core", "class table")))
        return kFailed;
    // The count goes to errors when the CSV is on standard output, keeping that stream pure CSV.
    // For example, three files, one of them unreadable, print "Projects compared: 3 (2 with
    // figures)".
    const auto withFigures = std::count_if(table.projects.begin(), table.projects.end(),
                                           [](const ComparedProject& project) { return project.hasFigures(); });
    (output.toStandardOutput() ? errors : out)
        << cliText(QT_TRANSLATE_NOOP("Cli", "Projects compared: %1 (%2 with figures)"),
                   {std::to_string(table.projects.size()), std::to_string(withFigures)})
        << '\n'
        << std::flush;
    return kSucceeded;
}

}  // namespace tarnwick
