/*
 * Carries out the report and export-archive commands. withProject reads the output switches,
 * whether --out is required, and the units switch, and stops with a usage error at the first
 * problem. It then opens the project through runOnProject and sets the session's units override
 * before the command runs. reportCommand composes the annual report and shows it in the session's
 * units. exportArchiveCommand writes the report archive text. Both send their text through
 * writeCommandOutput and give 0 on success and 1 on failure.
 */
#include "cli/report_commands.h"

#include <exception>
#include <functional>
#include <optional>
#include <ostream>

#include "base/translatable.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/command_output.h"
#include "cli/project_session.h"
#include "cli/units_switch.h"
#include "db/failure_cause.h"
#include "report/annual_report.h"
#include "report/report_archive.h"
#include "report/shown_report.h"
#include "session/session.h"

namespace tarnwick {

namespace {

// Opens the project in a private application directory, runs the command on it and closes
// it again. The command returns the exit status.
int withProject(const CliArguments& arguments, bool outRequired, std::ostream& errors,
                const std::function<int(Session&, const CommandOutput&)>& command) {
    CommandOutput output;
    std::optional<UnitSystem> units;
    std::string problem = readCommandOutput(arguments, output);
    // Only export-archive passes true here; report may go to out instead.
    if (problem.empty() && outRequired && !output.outPath)
        problem = cliText(QT_TRANSLATE_NOOP("Cli", "--out PATH is needed"));
    // The units switch is read only when the earlier switches were usable, so the first problem is
    // the one reported.
    if (problem.empty()) problem = readUnitsSwitch(arguments, units);
    if (!problem.empty()) return usageError(errors, problem);
    return runOnProject(arguments.file, errors, [&](Session& session) {
        // Set before the command, so the report is composed with these units. When there is no
        // switch, the override is cleared.
        session.unitsOverride = units;
        return command(session, output);
    });
}

int reportCommand(Session& session, const CommandOutput& output, std::ostream& out) {
    AnnualReport report;
    try {
        // A DbError while composing is shown through the session's ui and gives status 1.
        report = composeAnnualReport(session);
    } catch (const DbError& error) {
        session.ui.message(
            cliText(QT_TRANSLATE_NOOP("Cli", "The annual report could not be made.\n\n%1"), {describeFailure(error)}),
            Icon::Error);
        return kFailed;
    }
    const std::string text = shownReport(report.text, session.units(), session.conventions);
    return writeCommandOutput(output, text, out, session.ui, QT_TRANSLATE_NOOP("Core", "annual report")) ? kSucceeded
                                                                                                         : kFailed;
}

int exportArchiveCommand(Session& session, const CommandOutput& output, std::ostream& out) {
    std::string text;
    // Any outcome other than Written gives status 1, and nothing is written.
    if (ReportArchiveText(session, text) != ExportOutcome::Written) return kFailed;
    return writeCommandOutput(output, text, out, session.ui, QT_TRANSLATE_NOOP("Core", "report archive")) ? kSucceeded
                                                                                                          : kFailed;
}

}  // namespace

int runReportCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return withProject(arguments, false, errors, [&](Session& session, const CommandOutput& output) {
        return reportCommand(session, output, out);
    });
}

int runExportArchiveCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    return withProject(arguments, true, errors, [&](Session& session, const CommandOutput& output) {
        return exportArchiveCommand(session, output, out);
    });
}

}  // namespace tarnwick
