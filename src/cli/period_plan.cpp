#include "cli/period_plan.h"

#include <algorithm>
#include <charconv>

#include "session/session.h"
#include "sim/period_run.h"
#include "sim/run_of_periods.h"

namespace tarnwick {
namespace {

std::optional<bool> parseSwitch(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

std::optional<int> parseCount(const std::string& text, int least) {
    const std::optional<std::uint64_t> value = parseWholeNumber(text);
    if (!value || *value < static_cast<std::uint64_t>(least) || *value > 1'000'000) return std::nullopt;
    return static_cast<int>(*value);
}

// Runs up to periods periods as one unit of work; how many reached the working copy, and
// whether the run must stop.
struct Stretch {
    int completed = 0;
    bool stop = false;
    bool writeFailed = false;
};

Stretch runStretch(Session& session, int periods, std::optional<Culling>& culling) {
    RunOfPeriods run(session, 0);
    bool stop = false;
    for (int period = 0; period < periods && !stop; ++period) {
        if (simulateOnePeriod(session) != RunOutcome::Completed) break;
        // A failed culling is undone by itself; the period before it stays.
        stop = culling && !culling->apply(session);
        run.periodCompleted();
    }
    const bool written = run.finish();
    return {run.periodsCompleted(), stop || !written || run.periodsCompleted() < periods, !written};
}

}  // namespace

std::string readFileAndOptions(const std::vector<std::string>& args, std::string& file, const OptionReader& apply) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            if (!file.empty()) return "only one project file can be named";
            file = arg;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (equals == std::string::npos && i + 1 == args.size()) return name + " needs a value";
        const std::string value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
        if (std::string problem = apply(name, value); !problem.empty()) return problem;
    }
    return file.empty() ? "a project file is needed" : std::string();
}

std::optional<std::uint64_t> parseWholeNumber(const std::string& text) {
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool applyPlanOption(const std::string& name, const std::string& value, PeriodPlan& plan, std::string& problem) {
    if (name == "--periods" || name == "--checkpoint") {
        const bool periods = name == "--periods";
        const std::optional<int> count = parseCount(value, periods ? 1 : 0);
        if (!count) problem = name + " needs a whole number of at least " + (periods ? "1" : "0");
        (periods ? plan.periods : plan.checkpoint) = count.value_or(0);
        return true;
    }
    if (name == "--keep") {
        plan.keep = parseKeepLimits(value, problem);
        return true;
    }
    if (name == "--by") {
        plan.by = parseKeepOrder(value);
        if (!plan.by) problem = "--by needs index, random or age";
        return true;
    }
    std::optional<bool>* target = name == "--auto-mate"         ? &plan.autoMate
                                  : name == "--archive-sheep"   ? &plan.archiveSheep
                                  : name == "--archive-reports" ? &plan.archiveReports
                                                                : nullptr;
    if (!target) return false;
    *target = parseSwitch(value);
    if (!*target) problem = name + " needs on or off";
    return true;
}

std::string checkPlan(const PeriodPlan& plan) {
    if (plan.by && !plan.keep) return "--by needs --keep";
    return {};
}

void applySwitches(const PeriodPlan& plan, Session& session) {
    ProjectState& state = session.state;
    if (plan.autoMate) state.autoMate = *plan.autoMate;
    if (plan.archiveSheep) state.archiveSheep = *plan.archiveSheep;
    if (plan.archiveReports) state.archiveReports = *plan.archiveReports;
}

RunTally runPeriodPlan(Session& session, const PeriodPlan& plan, std::uint64_t cullingSeed,
                       const std::function<bool()>& save) {
    std::optional<Culling> culling;
    if (plan.keep) culling.emplace(CullingPlan{*plan.keep, plan.by.value_or(KeepOrder::Index)}, cullingSeed);
    RunTally tally;
    while (tally.completed < plan.periods) {
        const int left = plan.periods - tally.completed;
        const Stretch stretch = runStretch(session, plan.checkpoint > 0 ? std::min(plan.checkpoint, left) : left,
                                           culling);
        tally.completed += stretch.completed;
        tally.writeFailed = stretch.writeFailed;
        if (stretch.completed > 0 && save && save()) tally.writeFailed = true;
        if (stretch.stop || tally.writeFailed) break;
    }
    return tally;
}

}  // namespace tarnwick
