// Makes two farms from the same founders and the same random numbers, run for the same years
// with auto-mating: on one the farmer keeps the sheep with the best selection index, on the
// other the youngest adults and lambs taken at random. Saves both as projects to open in the
// Trends window, and prints the mean index of each year's lambs on both. The seed and the
// index the farmer selects on (this farm's economics, the default, or a preset) can be chosen.
// With plan=RATE a third farm keeps its sheep by the plan at RATE of inbreeding a generation
// (15 adult rams a flock, for the plan to choose among), saved beside them.
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>

#include "../selection_programme.h"
#include "evaluation/flock_summaries.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kPeriodsPerYear = 5;
constexpr int kPlanRams = 15;

std::vector<TrendRow> trendsOf(SelectionFarm& farm, const std::optional<IndexPreset>& preset) {
    return birthYearTrends(evaluateWithPreset(farm.session(), preset), false);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<double> planDeltaF;
    if (argc > 2 && std::string(argv[argc - 1]).starts_with("plan=")) planDeltaF = std::stod(argv[--argc] + 5);
    if (argc < 2 || argc > 5) {
        std::cerr << "usage: selection-farms OUTDIR [YEARS] [SEED] [economics|terminal|maternal|dual-purpose]"
                     " [plan=RATE]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int years = argc >= 3 ? std::stoi(argv[2]) : 10;
    const std::uint64_t seed = argc >= 4 ? std::stoull(argv[3]) : 2017;
    const std::optional<IndexPreset> preset = presetNamed(argc >= 5 ? argv[4] : "economics");
    std::filesystem::create_directories(out);
    SelectionFarm selected("tarnwick-selected", selectionFarmsPlan(true, seed, preset));
    SelectionFarm autoMateOnly("tarnwick-auto-mate", selectionFarmsPlan(false, seed, preset));
    selected.run(years * kPeriodsPerYear);
    autoMateOnly.run(years * kPeriodsPerYear);
    selected.session().projectDb.backupTo(out / "selected_on_index.mdb");
    autoMateOnly.session().projectDb.backupTo(out / "auto_mate_only.mdb");
    if (planDeltaF) {
        FarmPlan plan = selectionFarmsPlan(true, seed, preset);
        plan.culling.by = KeepOrder::Plan;
        plan.culling.deltaF = *planDeltaF;
        plan.culling.keep.rams = kPlanRams;
        SelectionFarm planned("tarnwick-planned", plan);
        planned.run(years * kPeriodsPerYear);
        planned.session().projectDb.backupTo(out / "selected_by_plan.mdb");
    }

    const std::vector<TrendRow> withSelection = trendsOf(selected, preset), without = trendsOf(autoMateOnly, preset);
    std::cout << "Birth year  Index of lambs ($): selected (true), auto-mate only (true)\n" << std::fixed
              << std::setprecision(2);
    for (const TrendRow& year : withSelection)
        for (const TrendRow& other : without)
            if (other.birthYear == year.birthYear)
                std::cout << year.birthYear << "        " << year.meanIndex << " (" << year.meanTrueIndex << "), "
                          << other.meanIndex << " (" << other.meanTrueIndex << ")\n";
    return 0;
}
