/*
 * Turns the simulate and replicate switches into a PeriodPlan and carries it out on a session.
 * readPeriodPlan checks each value, and applySwitches and lockedSwitchProblem set or refuse the
 * on/off options. runPeriodPlan then splits the periods into stretches of at most checkpoint
 * periods. runStretch runs each stretch as one RunOfPeriods whose finish writes the working copy,
 * culling after every period when --keep was given; after each stretch that added periods, save is
 * called.
 */
#include "cli/period_plan.h"

#include <algorithm>
#include <tuple>

#include "classroom/option_locks.h"
#include "cli/cli_arguments.h"
#include "cli/cli_text.h"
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

// Accepts only whole numbers from least to 1,000,000, so the result always fits in an int; "0" is
// refused for --periods (least 1) but kept for --checkpoint.
std::optional<int> parseCount(const std::string& text, int least) {
    const std::optional<std::uint64_t> value = parseWholeNumber<std::uint64_t>(text);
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

// The returned stop is true whenever fewer periods ran than were asked, so the caller never loops
// on a stretch that made no progress; periods 5 with the third period not completing gives
// completed 2 and stop true.
Stretch runStretch(Session& session, int periods, std::optional<Culling>& culling) {
    RunOfPeriods run(session, 0);
    bool stop = false;
    for (int period = 0; period < periods && !stop; ++period) {
        if (simulateOnePeriod(session, &run) != RunOutcome::Completed) break;
        // A failed culling is undone by itself; the period before it stays.
        if (culling) run.releaseFlock();
        // A refused culling still counts the period just simulated, then ends the loop.
        stop = culling && !culling->apply(session);
        run.periodCompleted();
    }
    // finish writes the stretch's periods to the working copy; a failed write both stops the run
    // and is reported as writeFailed.
    const bool written = run.finish();
    return {run.periodsCompleted(), stop || !written || run.periodsCompleted() < periods, !written};
}

}  // namespace

// Returns the first unusable value's message, or the empty text; on a problem, plan may be left
// partly filled. Because --keep is read before --by and --by before --delta-f, --by requires
// --keep and --delta-f requires --by plan, and an absent --by also fails that test.
std::string readPeriodPlan(const CliArguments& arguments, PeriodPlan& plan) {
    for (const auto& [name, target, least] : {std::tuple{"--periods", &plan.periods, 1},
                                              std::tuple{"--checkpoint", &plan.checkpoint, 0}})
        if (const auto value = arguments.value(name)) {
            const std::optional<int> count = parseCount(*value, least);
            if (!count)
                return cliText(QT_TRANSLATE_NOOP("Cli", "%1 needs a whole number of at least %2"),
                               {name, std::to_string(least)});
            *target = *count;
        }
    for (const auto& [name, target] : {std::pair{"--auto-mate", &plan.autoMate},
                                       std::pair{"--archive-sheep", &plan.archiveSheep},
                                       std::pair{"--archive-reports", &plan.archiveReports}})
        if (const auto value = arguments.value(name)) {
            *target = parseSwitch(*value);
            if (!*target) return cliText(QT_TRANSLATE_NOOP("Cli", "%1 needs on or off"), {name});
        }
    std::string problem;
    if (const auto keep = arguments.value("--keep")) {
        plan.keep = parseKeepLimits(*keep, problem);
        if (!plan.keep) return problem;
    }
    if (const auto by = arguments.value("--by")) {
        plan.by = parseKeepOrder(*by);
        if (!plan.by) return cliText(QT_TRANSLATE_NOOP("Cli", "--by needs index, random, age or plan"));
        if (!plan.keep) return cliText(QT_TRANSLATE_NOOP("Cli", "--by needs --keep"));
    }
    if (const auto rate = arguments.value("--delta-f")) {
        plan.deltaF = parsePlanDeltaF(*rate);
        if (!plan.deltaF)
            return cliText(
                QT_TRANSLATE_NOOP("Cli", "--delta-f needs a rate of inbreeding above 0 and at most 0.25 (or 25%)"));
        if (plan.by != KeepOrder::Plan) return cliText(QT_TRANSLATE_NOOP("Cli", "--delta-f needs --by plan"));
    }
    return {};
}

void applySwitches(const PeriodPlan& plan, Session& session) {
    ProjectState& state = session.state;
    if (plan.autoMate) state.autoMate = *plan.autoMate;
    if (plan.archiveSheep) state.archiveSheep = *plan.archiveSheep;
    if (plan.archiveReports) state.archiveReports = *plan.archiveReports;
}

std::string lockedSwitchProblem(const PeriodPlan& plan, Session& session) {
    const std::vector<std::string> locked = lockedOptionsOf(session.projectDb);
    const ProjectState& state = session.state;
    // A switch conflicts only when it is given, differs from the stored value and is locked by the
    // scenario, so repeating the stored value of a locked option passes; the first conflict's
    // message is returned.
    for (const auto& [wanted, stored, option, shown] :
         {std::tuple{plan.autoMate, state.autoMate, kAutoMateOption, "automatic mating (--auto-mate)"},
          std::tuple{plan.archiveSheep, state.archiveSheep, kArchiveSheepOption, "archiving sheep (--archive-sheep)"},
          std::tuple{plan.archiveReports, state.archiveReports, kArchiveReportsOption,
                     "archiving reports (--archive-reports)"}})
        if (wanted && *wanted != stored && optionLocked(locked, option)) return scenarioFixesMessage(shown);
    return {};
}

RunTally runPeriodPlan(Session& session, const PeriodPlan& plan, std::uint64_t cullingSeed,
                       const std::function<bool()>& save) {
    std::optional<Culling> culling;
    // Culling exists only with --keep; without --by it keeps by index, and without --delta-f it
    // uses the default plan rate.
    if (plan.keep)
        culling.emplace(CullingPlan{*plan.keep, plan.by.value_or(KeepOrder::Index), {},
                                    plan.deltaF.value_or(kDefaultPlanDeltaF)},
                        cullingSeed);
    RunTally tally;
    while (tally.completed < plan.periods) {
        const int left = plan.periods - tally.completed;
        // With periods 10 and checkpoint 4 the stretches are 4, 4 and 2; checkpoint 0 runs all 10
        // as one stretch.
        const Stretch stretch = runStretch(session, plan.checkpoint > 0 ? std::min(plan.checkpoint, left) : left,
                                           culling);
        tally.completed += stretch.completed;
        tally.writeFailed = stretch.writeFailed;
        // save is called only after a stretch that added periods, and a true result from it counts
        // as a failed write.
        if (stretch.completed > 0 && save && save()) tally.writeFailed = true;
        if (stretch.stop || tally.writeFailed) break;
    }
    return tally;
}

}  // namespace tarnwick
