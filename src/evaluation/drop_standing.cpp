/*
 * Ranks each sheep against its drop, meaning the sheep born in the same calendar year. Sheep are
 * first grouped by birth year. Then, for each measure the evaluation ranks, each drop's values are
 * sorted to give every sheep a percentile and the drop its average and band thresholds.
 * dropStanding must call groupByYear first, since its members list runs parallel to
 * standing.drops.
 */
#include "evaluation/drop_standing.h"

#include <algorithm>
#include <map>

#include "base/day_number.h"
#include "evaluation/evaluation.h"

namespace tarnwick {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The drops by birth year, with each sheep's drop.
void groupByYear(const Evaluation& evaluation, DropStanding& standing, std::vector<std::vector<int>>& members) {
    // std::map keeps the years ascending, so drops are stored oldest first and dropOf holds each
    // sheep's position in drops.
    std::map<int, std::vector<int>> byYear;
    for (int i = 0; i < evaluation.size(); ++i) byYear[calendarDate(evaluation.sheep(i).birthdate).year].push_back(i);
    standing.dropOf.assign(at(evaluation.size()), 0);
    for (auto& [year, sheep] : byYear) {
        for (const int i : sheep) standing.dropOf[at(i)] = static_cast<int>(standing.drops.size());
        Drop drop;
        drop.year = year;
        drop.size = static_cast<int>(sheep.size());
        standing.drops.push_back(drop);
        // members[d] lists the sheep of drops[d]; rankDrop relies on this pairing.
        members.push_back(std::move(sheep));
    }
}

// Ranks one drop in one measure: its percentiles, average and bands.
void rankDrop(const Evaluation& evaluation, const std::vector<int>& sheep, int measure, Drop& drop,
              std::vector<double>& percentile) {
    std::vector<std::pair<double, int>> ascending;
    ascending.reserve(sheep.size());
    double sum = 0;
    for (const int i : sheep) {
        ascending.emplace_back(rankedValue(evaluation, i, measure), i);
        sum += ascending.back().first;
    }
    std::sort(ascending.begin(), ascending.end());
    const std::size_t n = ascending.size();
    // Sheep of equal value share the percentile of the last of them.
    for (std::size_t first = 0; first < n;) {
        // Values 1, 2, 2 and 5 give percentiles 25, 75, 75 and 100, so the highest value always
        // gets 100.
        std::size_t last = first;
        while (last + 1 < n && ascending[last + 1].first == ascending[first].first) ++last;
        for (std::size_t k = first; k <= last; ++k)
            percentile[at(ascending[k].second)] = 100.0 * static_cast<double>(last + 1) / static_cast<double>(n);
        first = last + 1;
    }
    drop.average[at(measure)] = sum / static_cast<double>(n);
    for (std::size_t b = 0; b < kBandPercents.size(); ++b) {
        // The threshold is the value of the best-th highest sheep, with best being the band's
        // percent of n rounded up and at least 1. For example, 10 percent of 25 sheep gives (250 +
        // 99) / 100 = 3, the third highest. n is never 0, because every drop holds at least one
        // sheep.
        const std::size_t best = std::max<std::size_t>(1, (at(kBandPercents[b]) * n + 99) / 100);
        drop.bands[at(measure)][b] = ascending[n - best].first;
    }
}

}  // namespace

const Drop* DropStanding::dropOfYear(int year) const {
    const auto found = std::find_if(drops.begin(), drops.end(), [year](const Drop& drop) { return drop.year == year; });
    // Linear search; null when no drop has that year.
    return found == drops.end() ? nullptr : &*found;
}

bool ranksMeasure(const Evaluation& evaluation, int measure) {
    if (measure == kRankedIndex) return evaluation.hasIndex();
    if (measure == kRankedLitterSize) return evaluation.evaluatesLitterSize;
    return evaluation.evaluates(measure);
}

double rankedValue(const Evaluation& evaluation, int sheep, int measure) {
    const SheepEvaluation& result = evaluation.results[at(sheep)];
    if (measure == kRankedIndex) return result.index;
    // Litter size is ranked in lambs, converted from its EBV.
    if (measure == kRankedLitterSize) return evaluation.litterSize.inLambs(evaluation.litterSize.ebv[at(sheep)]);
    return result.ebv[at(measure)];
}

DropStanding dropStanding(const Evaluation& evaluation) {
    DropStanding standing;
    std::vector<std::vector<int>> members;
    groupByYear(evaluation, standing, members);
    for (int measure = 0; measure < kRankedMeasureCount; ++measure) {
        if (!ranksMeasure(evaluation, measure)) continue;
        std::vector<double>& percentile = standing.percentile[at(measure)];
        // Sized for the whole flock; each rankDrop call fills in only its own drop's sheep.
        percentile.assign(at(evaluation.size()), 0);
        for (std::size_t d = 0; d < standing.drops.size(); ++d)
            rankDrop(evaluation, members[d], measure, standing.drops[d], percentile);
    }
    return standing;
}

}  // namespace tarnwick
