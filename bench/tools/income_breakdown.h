// The income of a year broken down by the annual report's own lines, and what the index says
// each trait should be worth, for setting two farms run from the same founders and seed side
// by side: where the money of selection goes, and where the economic weights differ from it.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/day_number.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_census.h"
#include "evaluation/litter_size.h"
#include "genetics/traits.h"
#include "report_figures.h"

namespace tarnwick::bench {

// The row of a figure: the first key with this section and ending, its number at a place
// (-1: the last one); 0 when the report has no such row.
inline double figureOf(const ReportFigures& figures, const std::string& section, const std::string& ending,
                       int place = -1) {
    for (const auto& [key, numbers] : figures) {
        if (!key.starts_with(section + "/") || !key.ends_with("/" + ending) || numbers.empty()) continue;
        const int at = place < 0 ? static_cast<int>(numbers.size()) - 1 : place;
        return at < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(at)] : 0.0;
    }
    return 0;
}

inline double lambClasses(const ReportFigures& figures, const std::vector<std::string>& classes, int place) {
    double sum = 0;
    for (const char* sex : {"--Ram Lambs Sold/", "--Ewe Lambs Sold/"})
        for (const std::string& name : classes) {
            const auto found = figures.find(std::string("Sheep Sales/") + sex + name);
            if (found == figures.end() || found->second.empty()) continue;
            if (place == 2)  // pounds: number times mean weight
                sum += found->second.size() >= 3 ? found->second[0] * found->second[1] : 0.0;
            else
                sum += place < 0 ? found->second.back() : found->second[static_cast<std::size_t>(place)];
        }
    return sum;
}

struct ReportLine {
    std::string name;
    // +1 a receipt, -1 a cost, 0 a count or weight (not money of the net farm income).
    int sign = 0;
    std::function<double(const ReportFigures&)> value;
};

inline const std::vector<ReportLine>& reportLines() {
    static const std::vector<std::string> byThePound = {"Intermediate", "Heavyweight", "Hotel"};
    static const std::vector<ReportLine> lines = {
        {"hothouse lambs sold (head)", 0, [](const ReportFigures& f) { return lambClasses(f, {"Hot House"}, 0); }},
        {"hothouse lambs sold ($)", 1, [](const ReportFigures& f) { return lambClasses(f, {"Hot House"}, -1); }},
        {"lambs sold by the pound (head)", 0, [](const ReportFigures& f) { return lambClasses(f, byThePound, 0); }},
        {"lambs sold by the pound (lb)", 0, [](const ReportFigures& f) { return lambClasses(f, byThePound, 2); }},
        {"lambs sold by the pound ($)", 1, [](const ReportFigures& f) { return lambClasses(f, byThePound, -1); }},
        {"cull rams (head)", 0, [](const ReportFigures& f) { return figureOf(f, "Sheep Sales", "Rams", 0); }},
        {"cull ewes (head)", 0, [](const ReportFigures& f) { return figureOf(f, "Sheep Sales", "Ewes", 0); }},
        {"culls ($)", 1,
         [](const ReportFigures& f) {
             return figureOf(f, "Sheep Sales", "Rams") + figureOf(f, "Sheep Sales", "Ewes");
         }},
        {"wool (lb)", 0, [](const ReportFigures& f) { return figureOf(f, "Sheep Sales", "--Wool Sales Total", 0); }},
        {"wool ($)", 1, [](const ReportFigures& f) { return figureOf(f, "Sheep Sales", "--Wool Sales Total"); }},
        {"hay sold ($)", 1, [](const ReportFigures& f) { return figureOf(f, "Feed", "Tons of Hay Sold:"); }},
        {"grain, gestation ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Feed", "Grain Purchased (Gestation):"); }},
        {"grain, lactation ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Feed", "Grain Purchased (Lactation):"); }},
        {"grain, growing lambs ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Feed", "Grain Purchased (Growing Lambs):"); }},
        {"hay bought ($)", -1, [](const ReportFigures& f) { return figureOf(f, "Feed", "Tons of Hay Purchased:"); }},
        {"interest on sheep ($)", -1, [](const ReportFigures& f) { return figureOf(f, "Financing", "Interest", 1); }},
        {"other interest ($)", -1,
         [](const ReportFigures& f) {
             return figureOf(f, "Financing", "--Total Interest") - figureOf(f, "Financing", "Interest", 1);
         }},
        {"miscellaneous ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Miscellaneous Expenses", "--Total Miscellaneous Costs"); }},
        {"land taxes ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Farm (Pasture and Fencing)", "Pasture Taxes"); }},
        {"depreciation ($)", -1,
         [](const ReportFigures& f) { return figureOf(f, "Depreciation Costs", "--Total Depreciation"); }},
        {"net farm income ($)", 0,
         [](const ReportFigures& f) { return figureOf(f, "Net Farm Income", "--Net Farm Income", 0); }},
        {"adult rams at the report (head)", 0,
         [](const ReportFigures& f) { return figureOf(f, "Sheep Inventory", "Rams", 0); }},
        {"adult ewes at the report (head)", 0,
         [](const ReportFigures& f) { return figureOf(f, "Sheep Inventory", "Ewes", 0); }},
        {"sheep inventory ($)", 0,
         [](const ReportFigures& f) { return figureOf(f, "Sheep Inventory", "--Sheep Inventory Total"); }},
    };
    return lines;
}

// The genetic merit of the sheep that earn each part of a year's income, by trait (five
// weights, then litter size in lambs per lambing): the growth of the lambs born in the year
// (birth, weaning, yearling weight), the fleece and mature weight of the adults on the farm at
// mid-year, the litter size of the ewes that lambed in the year (a mean over lambings).
constexpr int kMeritCount = kEvaluatedTraitCount + 1;
using Merit = std::array<double, kMeritCount>;

inline Merit meritOfYear(const Evaluation& evaluation, int year) {
    const int start = dayNumber(year, 1, 1), midYear = dayNumber(year, 7, 1), end = dayNumber(year + 1, 1, 1);
    Merit sum{};
    std::array<int, kMeritCount> count{};
    const auto add = [&](int i, std::initializer_list<int> traits) {
        for (const int t : traits) {
            sum[static_cast<std::size_t>(t)] += evaluation.sheep(i).trueBreedingValue[static_cast<std::size_t>(t)];
            ++count[static_cast<std::size_t>(t)];
        }
    };
    for (int i = 0; i < evaluation.size(); ++i) {
        const HeldSheep& sheep = evaluation.sheep(i);
        if (sheep.birthdate >= start && sheep.birthdate < end) add(i, {kBirthWeight, kWeaningWeight, kYearlingWeight});
        const bool adultAtMidYear =
            midYear - sheep.birthdate > kLambDays && (!sheep.exitDate || *sheep.exitDate > midYear);
        if (adultAtMidYear) add(i, {kMatureWeight, kFleeceWeight});
    }
    for (const Lambing& lambing :
         shownLambings(evaluation.analysis.sheep, evaluation.analysis.pedigree, evaluation.analysis.today)) {
        if (lambing.day < start || lambing.day >= end) continue;
        sum[kEvaluatedTraitCount] +=
            evaluation.litterSize.inLambs(evaluation.sheep(lambing.dam).trueLitterSizeValue);
        ++count[kEvaluatedTraitCount];
    }
    for (std::size_t t = 0; t < sum.size(); ++t)
        if (count[t] > 0) sum[t] /= count[t];
    return sum;
}

}  // namespace tarnwick::bench
