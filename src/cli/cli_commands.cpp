#include "cli/cli_commands.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>

#include "project/new_project.h"
#include "project/open_project.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "flock_views/side_bar.h"
#include "project/startup_options.h"
#include "cli/cli_arguments.h"
#include "cli/console_ui.h"
#include "cli/evaluation_commands.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "cli/report_commands.h"
#include "cli/simulate_command.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Presses "OK" in the new-project options dialog with the values of the command line;
// false when the dialog refused them (its warning has been shown). The dialog is then left
// through "Defaults", as a person would have to.
bool fillDialog(StartupOptions& dialog, const CliRequest& request) {
    StartupOptions::Entry entry = dialog.initialEntry();
    if (request.yearText) entry.yearText = *request.yearText;
    for (const auto& [flock, counts] : request.flockCounts)
        for (int column = 1; column <= StartupOptions::kCountColumns; ++column)
            entry.cell(flock, column) = StartupOptions::typedCellText(flock, column, counts[column - 1]);
    if (dialog.pressOk(entry)) return true;
    dialog.pressDefaults();
    return false;
}

// Whether anything, even an empty file or a dangling link, is at path.
bool somethingAt(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

int newCommand(const CliRequest& request, ConsoleUi& ui, const PrivateDirectory& directory) {
    const std::string file = absolutePath(request.file);
    if (!request.force && somethingAt(file)) {
        ui.message(joinLines({"Nothing was made: the file", pathLine(file),
                              "exists already. Give --force to replace it with the new project."}),
                   Icon::Error, Buttons::Ok, kAppTitle);
        return kFailed;
    }
    directory.recordProject(file);
    bool accepted = true;
    ui.fillStartupOptions = [&](StartupOptions& dialog) { accepted = fillDialog(dialog, request); };
    Session session(ui, directory.path(), request.seed.value_or(clockSeed()));
    useFromCommandLine(session);
    if (newProject(session)) return kFailed;
    bool failed = !accepted;
    if (accepted) {
        session.state.projectFileName = file;
        failed = saveProject(session, false);
    }
    shutDown(session);
    return failed ? kFailed : kSucceeded;
}

void printFigures(const SideBarFigures& figures, std::ostream& out) {
    out << "Date: " << figures.date << '\n'
        << "Rams: " << figures.rams << '\n'
        << "Ewes: " << figures.ewes << '\n'
        << "Ram Lambs: " << figures.ramLambs << '\n'
        << "Ewe Lambs: " << figures.eweLambs << '\n'
        << "Ewes that haven't lambed in past year: " << figures.ewesNotLambedInPastYear << '\n';
}

int statusCommand(const CliRequest& request, ConsoleUi& ui, const PrivateDirectory& directory, std::ostream& out) {
    Session session(ui, directory.path(), 1);
    useFromCommandLine(session);
    const std::string file = absolutePath(request.file);
    if (openProject(session, file) == 2) return kFailed;
    int result = kSucceeded;
    try {
        printFigures(sideBarFigures(session.projectDb, session.state.curDate, session.state.startDate), out);
        if (!(out << std::flush)) {
            ui.message("The status could not be written to standard output.", Icon::Error, Buttons::Ok, kAppTitle);
            result = kFailed;
        }
    } catch (const DbError& error) {
        ui.message(readDatabaseMessage(file, error.description()), Icon::Error, Buttons::Ok, kAppTitle);
        result = kFailed;
    }
    shutDown(session);
    return result;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    if (args.size() == 1 && args[0] == "--version") {
        out << "tarnwick-cli " << TARNWICK_VERSION << '\n';
        return kSucceeded;
    }
    if (!args.empty() && args[0] == "report") return runReportCommand({args.begin() + 1, args.end()}, out, errors);
    if (!args.empty() && args[0] == "export-archive")
        return runExportArchiveCommand({args.begin() + 1, args.end()}, out, errors);
    if (!args.empty() && args[0] == "simulate") return runSimulateCommand({args.begin() + 1, args.end()}, out, errors);
    if (!args.empty() && args[0] == "evaluate") return runEvaluateCommand({args.begin() + 1, args.end()}, out, errors);
    if (!args.empty() && args[0] == "trends") return runTrendsCommand({args.begin() + 1, args.end()}, out, errors);
    if (!args.empty() && args[0] == "inbreeding")
        return runInbreedingCommand({args.begin() + 1, args.end()}, out, errors);
    const CliParse parse = parseCliArguments(args);
    if (!parse.request) {
        errors << "tarnwick-cli: " << parse.usageProblem << '\n' << kCliUsage;
        return kUsageError;
    }
    const CliRequest& request = *parse.request;
    if (request.command == CliRequest::Command::Help) {
        out << kCliUsage;
        return kSucceeded;
    }
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    if (request.command == CliRequest::Command::New) return newCommand(request, ui, *directory);
    return statusCommand(request, ui, *directory, out);
}

}  // namespace tarnwick
