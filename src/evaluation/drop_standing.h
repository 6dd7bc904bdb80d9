#pragma once
#include <array>
#include <vector>

#include "evaluation/flock_records.h"

// Where each sheep stands within its drop (the sheep born in the same calendar year), the
// way breeders read breeding values: a percentile, the drop's average and a table of
// percentile bands. Higher values rank higher for every measure, as the EBVs are printed.
namespace tarnwick {

struct Evaluation;

// The measures ranked: the five weight and fleece EBVs in trait order (lb), litter size
// (lambs per lambing), then the index ($).
inline constexpr int kRankedLitterSize = kEvaluatedTraitCount;
inline constexpr int kRankedIndex = kEvaluatedTraitCount + 1;
inline constexpr int kRankedMeasureCount = kEvaluatedTraitCount + 2;
// The bands of the table: the top 5 % of a drop, the top 10 % ... the top 95 %.
inline constexpr std::array<int, 11> kBandPercents = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95};
using BandValues = std::array<double, kBandPercents.size()>;

struct Drop {
    int year = 0;
    int size = 0;
    std::array<double, kRankedMeasureCount> average{};
    // bands[measure][b]: the least value among the top kBandPercents[b] % of the drop (its
    // best ceil(p N / 100) sheep), so a sheep at or above it is in that band.
    std::array<BandValues, kRankedMeasureCount> bands{};
};

struct DropStanding {
    std::vector<Drop> drops;  // by birth year, oldest first
    std::vector<int> dropOf;  // each sheep's position in drops, by its position in the evaluation
    // percentile[measure][sheep]: the percentage of its drop whose value is at or below its own
    // (the best of a drop of N has 100, the worst 100 / N); empty for a measure not evaluated.
    std::array<std::vector<double>, kRankedMeasureCount> percentile;

    const Drop* dropOfYear(int year) const;
};

// Whether the evaluation holds the measure (a trait or litter size it evaluated; the index
// when it weighs some trait).
bool ranksMeasure(const Evaluation& evaluation, int measure);
// A sheep's value of a measure, in the units shown.
double rankedValue(const Evaluation& evaluation, int sheep, int measure);

// The drops, percentiles and bands of every sheep the evaluation holds, on the farm or not.
DropStanding dropStanding(const Evaluation& evaluation);

}  // namespace tarnwick
