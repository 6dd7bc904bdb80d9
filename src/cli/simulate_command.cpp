#include "cli/simulate_command.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>

#include "project/open_project.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "base/day_number.h"
#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/console_ui.h"
#include "cli/private_directory.h"
#include "cli/project_session.h"
#include "session/session.h"
#include "sim/period_run.h"

namespace tarnwick {
namespace {

struct SimulateRequest {
    std::string file;
    int periods = 1;
    std::optional<bool> autoMate;
    std::optional<bool> archiveSheep;
    std::optional<bool> archiveReports;
    std::optional<std::uint64_t> seed;
};

std::optional<bool> parseSwitch(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

// An on|off switch into target, when given; the problem when its value is neither.
std::string readOnOff(const CliArguments& arguments, std::string_view name, std::optional<bool>& target) {
    const auto value = arguments.value(name);
    if (!value) return {};
    target = parseSwitch(*value);
    return target ? std::string() : std::string(name) + " needs on or off";
}

// The request the switches make; the problem when a value is not usable.
std::string readSimulateRequest(const CliArguments& arguments, SimulateRequest& request) {
    request.file = arguments.file;
    if (const auto periods = arguments.value("--periods")) {
        const auto count = parseWholeNumber<int>(*periods);
        if (!count || *count < 1) return "--periods needs a whole number of at least 1";
        request.periods = *count;
    }
    for (const auto& [name, target] : {std::pair{"--auto-mate", &request.autoMate},
                                       std::pair{"--archive-sheep", &request.archiveSheep},
                                       std::pair{"--archive-reports", &request.archiveReports}})
        if (std::string problem = readOnOff(arguments, name, *target); !problem.empty()) return problem;
    if (const auto seed = arguments.value("--seed")) {
        request.seed = parseWholeNumber<std::uint64_t>(*seed);
        if (!request.seed) return "--seed needs a whole number";
    }
    return {};
}

void applySwitches(const SimulateRequest& request, ProjectState& state) {
    if (request.autoMate) state.autoMate = *request.autoMate;
    if (request.archiveSheep) state.archiveSheep = *request.archiveSheep;
    if (request.archiveReports) state.archiveReports = *request.archiveReports;
}

// The clicks of the simulate control; how many runs completed.
int simulate(Session& session, int periods) {
    for (int run = 0; run < periods; ++run)
        if (simulateOnePeriod(session) != RunOutcome::Completed) return run;
    return periods;
}

// Tells why fewer periods than asked were simulated, and what the project file now holds.
void reportShortRun(std::ostream& errors, int completed, int periods) {
    errors << "tarnwick-cli: the simulation stopped after " << completed << " of " << periods << " periods; "
           << (completed == 0 ? "the project file was not changed"
                              : "the project was saved as it stood after the last complete period")
           << '\n';
}

// Only whole periods reach the project file: a period that fails is undone in the working
// copy, so what is saved ends at the last complete one; when none completed, the file is not
// written at all.
int simulateProject(const SimulateRequest& request, ConsoleUi& ui, const PrivateDirectory& directory,
                    std::ostream& out, std::ostream& errors) {
    Session session(ui, directory.path(), request.seed.value_or(clockSeed()));
    const std::string file = absolutePath(request.file);
    directory.recordProject(file);
    if (openProject(session, file) == 2) return kFailed;
    session.state.projectFileName = file;
    applySwitches(request, session.state);
    const int completed = simulate(session, request.periods);
    const bool saveFailed = completed > 0 && saveProject(session, false);
    if (!saveFailed) out << "Date: " << formatDate(session.state.curDate) << '\n';
    if (completed < request.periods) reportShortRun(errors, completed, request.periods);
    shutDown(session);
    return saveFailed || completed < request.periods ? kFailed : kSucceeded;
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
