#include "cli/simulate_command.h"

#include <charconv>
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

template <typename Number>
std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> parseSwitch(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

// Takes one option's value into the request; the problem when the value is not usable.
std::string applyOption(const std::string& name, const std::string& value, SimulateRequest& request) {
    if (name == "--periods") {
        const auto periods = parseNumber<int>(value);
        if (!periods || *periods < 1) return "--periods needs a whole number of at least 1";
        request.periods = *periods;
        return {};
    }
    if (name == "--seed") {
        request.seed = parseNumber<std::uint64_t>(value);
        return request.seed ? std::string() : "--seed needs a whole number";
    }
    std::optional<bool>* target = name == "--auto-mate"         ? &request.autoMate
                                  : name == "--archive-sheep"   ? &request.archiveSheep
                                  : name == "--archive-reports" ? &request.archiveReports
                                                                : nullptr;
    if (!target) return "unknown option " + name;
    *target = parseSwitch(value);
    return target->has_value() ? std::string() : name + " needs on or off";
}

// "FILE" and options written "--name value" or "--name=value"; the problem, if any.
std::string parseArguments(const std::vector<std::string>& args, SimulateRequest& request) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            if (!request.file.empty()) return "only one project file can be named";
            request.file = arg;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (equals == std::string::npos && i + 1 == args.size()) return name + " needs a value";
        const std::string value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
        if (std::string problem = applyOption(name, value, request); !problem.empty()) return problem;
    }
    return request.file.empty() ? "a project file is needed" : std::string();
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
    useFromCommandLine(session);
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

int runSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    SimulateRequest request;
    if (const std::string problem = parseArguments(args, request); !problem.empty()) {
        errors << "tarnwick-cli: " << problem << '\n' << kCliUsage;
        return kUsageError;
    }
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    return simulateProject(request, ui, *directory, out, errors);
}

}  // namespace tarnwick
