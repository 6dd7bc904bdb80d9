/*
 * Runs the mate command: it checks the switches into a MateRequest, makes the private working
 * directory, then opens the project in a command-line session, evaluates it and plans matings at
 * the requested rate of inbreeding. The plan's lines are printed whenever a plan is made; its
 * pairs go out as CSV only with --out, and the pairs are assigned and the project saved only with
 * --apply. Once the project has opened, the session is shut down whichever later step fails.
 */
#include "cli/mate_command.h"

#include <memory>
#include <ostream>

#include "base/translatable.h"
#include "base/csv.h"
#include "base/ui.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/command_output.h"
#include "cli/console_ui.h"
#include "breeding_views/project_evaluation.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "flock_views/mating_plan.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "session/session.h"

namespace tarnwick {
namespace {

struct MateRequest {
    std::string file;
    double deltaF = kDefaultPlanDeltaF;
    bool apply = false;
    CommandOutput pairs;
};

// Fills the request and returns the first problem found, or the empty text when every switch is
// usable; a --delta-f that parsePlanDeltaF rejects stops with its message and leaves the default
// rate in place.
std::string readMateRequest(const CliArguments& arguments, MateRequest& request) {
    request.file = arguments.file;
    if (!arguments.has("--plan")) return cliText(QT_TRANSLATE_NOOP("Cli", "mate needs --plan"));
    if (const auto rate = arguments.value("--delta-f")) {
        const std::optional<double> deltaF = parsePlanDeltaF(*rate);
        if (!deltaF)
            return cliText(
                QT_TRANSLATE_NOOP("Cli", "--delta-f needs a rate of inbreeding above 0 and at most 0.25 (or 25%)"));
        request.deltaF = *deltaF;
    }
    request.apply = arguments.has("--apply");
    return readCommandOutput(arguments, request.pairs);
}

// One row per ewe-and-ram pair, flocks in plan order, with every id written as decimal text.
CsvTable pairsCsv(const MatingPlan& plan) {
    CsvTable csv{{"FlockID", "EweID", "RamID"}, {}};
    for (const FlockMatingPlan& flock : plan.flocks)
        for (const auto& [ewe, ram] : flock.pairs)
            csv.rows.push_back({std::to_string(flock.flockID), std::to_string(ewe), std::to_string(ram)});
    return csv;
}

int mateProject(const MateRequest& request, ConsoleUi& ui, const PrivateDirectory& directory, std::ostream& out,
                std::ostream& errors) {
    Session session(ui, directory.path(), 0);
    useFromCommandLine(session);
    const std::string file = absolutePath(request.file);
    // Recorded so that, should this run be killed, a later run can keep its working copy beside
    // this project.
    directory.recordProject(file);
    if (openProject(session, file) == 2) return kFailed;
    session.state.projectFileName = file;
    int result = kFailed;
    if (const std::optional<Evaluation> evaluation = evaluateOpenProject(session))
        if (const std::optional<MatingPlan> plan = planMatings(session, *evaluation, request.deltaF)) {
            const bool pairsWritten =
                !request.pairs.outPath || writeCommandOutput(request.pairs, csvText(pairsCsv(*plan)), out, ui,
                                                             QT_TRANSLATE_NOOP("Core", "mating plan"));
            // When the CSV goes to standard output, the plan's lines move to the error stream so
            // the CSV is not mixed with them.
            std::ostream& text = request.pairs.outPath && request.pairs.toStandardOutput() ? errors : out;
            for (const std::string& line : matingPlanLines(*plan)) text << line << '\n';
            // A true result from saveProject counts as a failed save, so a failed assignment or
            // save makes the whole run fail.
            const bool applied = !request.apply || (applyMatingPlan(session, *plan) && !saveProject(session, false));
            if (request.apply && applied) text << cliText(QT_TRANSLATE_NOOP("Cli", "Applied and saved.")) << '\n';
            result = pairsWritten && applied ? kSucceeded : kFailed;
        }
    shutDown(session);
    return result;
}

}  // namespace

int runMateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    MateRequest request;
    if (const std::string problem = readMateRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    return mateProject(request, ui, *directory, out, errors);
}

}  // namespace tarnwick
