#include "cli/simulate_command.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli_text.h"
#include "project/open_project.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "base/day_number.h"
#include "classroom/scenario_record.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/console_ui.h"
#include "cli/period_plan.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "session/session.h"
#include "sim/period_run.h"

namespace tarnwick {
namespace {

struct SimulateRequest {
    std::string file;
    PeriodPlan plan;
    std::optional<std::uint64_t> seed;
};

// The request the switches make; the problem when a value is not usable.
std::string readSimulateRequest(const CliArguments& arguments, SimulateRequest& request) {
    request.file = arguments.file;
    if (std::string problem = readPeriodPlan(arguments, request.plan); !problem.empty()) return problem;
    if (const auto seed = arguments.value("--seed")) {
        request.seed = parseWholeNumber<std::uint64_t>(*seed);
        if (!request.seed) return cliText(QT_TRANSLATE_NOOP("Cli", "--seed needs a whole number"));
    }
    return {};
}

// Tells why fewer periods than asked were simulated, and what the project file now holds.
void reportShortRun(std::ostream& errors, int completed, int periods) {
    const char* pattern = completed == 0
                              ? QT_TRANSLATE_NOOP("Cli",
                                                  "the simulation stopped after %1 of %2 periods; the project "
                                                  "file was not changed")
                              : QT_TRANSLATE_NOOP("Cli",
                                                  "the simulation stopped after %1 of %2 periods; the project "
                                                  "was saved as it stood after the last complete period");
    errors << "tarnwick-cli: " << cliText(pattern, {std::to_string(completed), std::to_string(periods)}) << '\n';
}

// Why the open project may not be run with the plan: it is a scenario, not a student's project,
// or the plan changes an option its scenario fixes. The empty text when it may.
std::string scenarioProblem(Session& session, const PeriodPlan& plan) {
    try {
        if (const auto record = readScenarioRecord(session.projectDb); record && record->isScenario)
            return cliText(
                QT_TRANSLATE_NOOP("Cli",
                                  "the file is a scenario, which a class starts from; start a project from it with "
                                  "tarnwick-cli new FILE --from SCENARIO --student NAME"));
        return lockedSwitchProblem(plan, session);
    } catch (const DbError& error) {
        return cliText(QT_TRANSLATE_NOOP("Cli", "the project's scenario could not be read: %1"), {error.description()});
    }
}

// Only whole periods reach the project file: a period that fails is undone in the working
// copy, so what is saved ends at the last complete one; when none completed, the file is not
// written at all. The periods are one run, written to the working copy and saved at its end
// and at every checkpoint.
int simulateProject(const SimulateRequest& request, ConsoleUi& ui, const PrivateDirectory& directory,
                    std::ostream& out, std::ostream& errors) {
    const std::uint64_t seed = request.seed.value_or(clockSeed());
    Session session(ui, directory.path(), seed);
    useFromCommandLine(session);
    const std::string file = absolutePath(request.file);
    directory.recordProject(file);
    if (openProject(session, file) == 2) return kFailed;
    if (session.state.readOnly) {
        session.ui.message(readOnlyProjectMessage(file, session.state.readOnlyBecause), Icon::Error);
        shutDown(session);
        return kFailed;
    }
    session.state.projectFileName = file;
    if (const std::string problem = scenarioProblem(session, request.plan); !problem.empty()) {
        errors << "tarnwick-cli: " << problem << '\n';
        shutDown(session);
        return kFailed;
    }
    applySwitches(request.plan, session);
    const RunTally tally = runPeriodPlan(session, request.plan, seed, [&] { return saveProject(session, false); });
    if (!tally.writeFailed) out << dateLine(formatDate(session.state.curDate)) << '\n';
    if (tally.completed < request.plan.periods) reportShortRun(errors, tally.completed, request.plan.periods);
    shutDown(session);
    return tally.writeFailed || tally.completed < request.plan.periods ? kFailed : kSucceeded;
}

}  // namespace

int runSimulateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors) {
    SimulateRequest request;
    if (const std::string problem = readSimulateRequest(arguments, request); !problem.empty())
        return usageError(errors, problem);
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    return simulateProject(request, ui, *directory, out, errors);
}

}  // namespace tarnwick
