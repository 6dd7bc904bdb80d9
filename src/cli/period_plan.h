#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "flock_views/culling_plan.h"

namespace tarnwick {

class Session;

// What simulate and replicate do with a project: the switches to set, the periods to run,
// how often to write, and the culling after each period.
struct PeriodPlan {
    int periods = 1;
    int checkpoint = 0;  // write and save every so many periods; 0: only at the end
    std::optional<bool> autoMate;
    std::optional<bool> archiveSheep;
    std::optional<bool> archiveReports;
    std::optional<KeepLimits> keep;
    std::optional<KeepOrder> by;
    std::optional<double> deltaF;  // the plan's rate of inbreeding, with --by plan
};

struct CliArguments;

// Reads the plan's switches ("--periods", "--checkpoint", "--keep", "--by", "--delta-f" and the three
// on|off switches) from the arguments; the problem when a value is unusable.
std::string readPeriodPlan(const CliArguments& arguments, PeriodPlan& plan);

// Sets the plan's switches on the project.
void applySwitches(const PeriodPlan& plan, Session& session);
// The message refusing a switch that would change an option the project's scenario fixes; the
// empty text when the plan changes none.
std::string lockedSwitchProblem(const PeriodPlan& plan, Session& session);

struct RunTally {
    int completed = 0;         // the periods that ran to the end and reached the working copy
    bool writeFailed = false;  // a write of the working copy or a save failed (it was shown)
};

// Runs the plan's periods as one run (see RunOfPeriods), culling after each period with
// random numbers seeded by cullingSeed; after every write save() is called, when given and
// when periods were added, and a true result (a failed save) ends the run.
RunTally runPeriodPlan(Session& session, const PeriodPlan& plan, std::uint64_t cullingSeed,
                       const std::function<bool()>& save);

}  // namespace tarnwick
