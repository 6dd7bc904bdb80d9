#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
};

// Takes one option of the plan ("--periods", "--checkpoint", "--keep", "--by", the three
// switches); false when name is not one of them. problem is set when the value is unusable.
bool applyPlanOption(const std::string& name, const std::string& value, PeriodPlan& plan, std::string& problem);
// A problem of options that only go together; empty when none.
std::string checkPlan(const PeriodPlan& plan);

// Reads "FILE" and options written "--name value" or "--name=value": the one file named into
// file, each option through apply, which returns the problem with its value. The first problem.
using OptionReader = std::function<std::string(const std::string& name, const std::string& value)>;
std::string readFileAndOptions(const std::vector<std::string>& args, std::string& file, const OptionReader& apply);

// A whole number option value, or none.
std::optional<std::uint64_t> parseWholeNumber(const std::string& text);

// Sets the plan's switches on the project.
void applySwitches(const PeriodPlan& plan, Session& session);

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
