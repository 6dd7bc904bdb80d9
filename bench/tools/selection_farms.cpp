// Makes two farms from the same founders and the same random numbers, run for the same years
// with auto-mating: on one the farmer keeps the sheep with the best selection index, on the
// other the youngest adults and lambs taken at random. Saves both as projects to open in the
// Trends window, and prints the mean index of each year's lambs on both. The seed and the
// index the farmer selects on (this farm's economics, the default, or a preset) can be chosen.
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

std::vector<TrendRow> trendsOf(SelectionFarm& farm, const std::optional<IndexPreset>& preset) {
    return birthYearTrends(evaluateWithPreset(farm.session(), preset), false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 5) {
        std::cerr << "usage: selection-farms OUTDIR [YEARS] [SEED] [economics|terminal|maternal|dual-purpose]\n";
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
