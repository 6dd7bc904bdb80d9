// Makes two farms from the same founders and the same random numbers, run for the same years
// with auto-mating: on one the farmer keeps the sheep with the best selection index, on the
// other the youngest adults and lambs taken at random. Saves both as projects to open in the
// Trends window, and prints the mean index of each year's lambs on both.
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

FarmPlan plan(bool selectOnIndex) {
    FarmPlan plan;
    plan.flocks = {1, 2};
    plan.founderRams = 5;
    plan.founderEwes = 100;
    plan.culling = {{5, 100, 10, 30}, selectOnIndex ? KeepOrder::Index : KeepOrder::Age};
    plan.seed = 2017;
    return plan;
}

std::vector<TrendRow> trendsOf(SelectionFarm& farm) {
    EvaluationOutcome outcome = evaluateProject(farm.session().projectDb, farm.session().genetics);
    if (!outcome.result) throw std::runtime_error(outcome.problem);
    return birthYearTrends(*outcome.result, false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: selection-farms OUTDIR [YEARS]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const int years = argc == 3 ? std::stoi(argv[2]) : 10;
    std::filesystem::create_directories(out);
    SelectionFarm selected("tarnwick-selected", plan(true));
    SelectionFarm autoMateOnly("tarnwick-auto-mate", plan(false));
    selected.run(years * kPeriodsPerYear);
    autoMateOnly.run(years * kPeriodsPerYear);
    selected.session().projectDb.backupTo(out / "selected_on_index.mdb");
    autoMateOnly.session().projectDb.backupTo(out / "auto_mate_only.mdb");

    const std::vector<TrendRow> withSelection = trendsOf(selected), without = trendsOf(autoMateOnly);
    std::cout << "Birth year  Index of lambs ($): selected (true), auto-mate only (true)\n" << std::fixed
              << std::setprecision(2);
    for (const TrendRow& year : withSelection)
        for (const TrendRow& other : without)
            if (other.birthYear == year.birthYear)
                std::cout << year.birthYear << "        " << year.meanIndex << " (" << year.meanTrueIndex << "), "
                          << other.meanIndex << " (" << other.meanTrueIndex << ")\n";
    return 0;
}
