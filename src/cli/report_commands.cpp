#include "cli/report_commands.h"

#include <exception>
#include <functional>
#include <optional>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/command_output.h"
#include "cli/project_session.h"
#include "report/annual_report.h"
#include "report/report_archive.h"
#include "session/session.h"

namespace tarnwick {

namespace {

struct FileAndOutput {
    std::string file;
    std::optional<std::string> outPath;
};

// "FILE [--out PATH]" or "FILE [--out=PATH]"; false with a problem otherwise.
bool parseArguments(const std::vector<std::string>& args, FileAndOutput& parsed, std::string& problem) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out" || arg.rfind("--out=", 0) == 0) {
            const bool joined = arg.size() > 5;
            if (!joined && i + 1 == args.size()) {
                problem = "--out needs a path";
                return false;
            }
            parsed.outPath = joined ? arg.substr(6) : args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            problem = "unknown option " + arg;
            return false;
        } else if (parsed.file.empty()) {
            parsed.file = arg;
        } else {
            problem = "only one project file can be named";
            return false;
        }
    }
    if (parsed.file.empty()) problem = "a project file is needed";
    if (parsed.outPath && parsed.outPath->empty()) problem = "--out needs a path";
    return problem.empty();
}

// Opens the project in a private application directory, runs the command on it and closes
// it again. The command returns the exit status.
int withProject(const std::vector<std::string>& args, bool outRequired, std::ostream& errors,
                const std::function<int(Session&, const FileAndOutput&)>& command) {
    FileAndOutput parsed;
    std::string problem;
    if (parseArguments(args, parsed, problem) && outRequired && !parsed.outPath) problem = "--out PATH is needed";
    if (!problem.empty()) {
        errors << "tarnwick-cli: " << problem << '\n' << kCliUsage;
        return kUsageError;
    }
    return runOnProject(parsed.file, errors, [&](Session& session) { return command(session, parsed); });
}

int reportCommand(Session& session, const FileAndOutput& parsed, std::ostream& out) {
    AnnualReport report;
    try {
        report = composeAnnualReport(session);
    } catch (const DbError& error) {
        session.ui.message("The annual report could not be made.\n\n" + error.description(), Icon::Error);
        return kFailed;
    }
    const bool written =
        writeCommandOutput({parsed.outPath, parsed.file}, report.text, out, session.ui, "annual report");
    return written ? kSucceeded : kFailed;
}

int exportArchiveCommand(Session& session, const FileAndOutput& parsed, std::ostream& out) {
    std::string text;
    if (ReportArchiveText(session, text) != ExportOutcome::Written) return kFailed;
    const bool written = writeCommandOutput({parsed.outPath, parsed.file}, text, out, session.ui, "report archive");
    return written ? kSucceeded : kFailed;
}

}  // namespace

int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    return withProject(args, false, errors,
                       [&](Session& session, const FileAndOutput& parsed) { return reportCommand(session, parsed, out); });
}

int runExportArchiveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    return withProject(args, true, errors, [&](Session& session, const FileAndOutput& parsed) {
        return exportArchiveCommand(session, parsed, out);
    });
}

}  // namespace tarnwick
