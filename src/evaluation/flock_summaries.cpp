/*
 * Turns an evaluation or pedigree analysis into summary figures: the realised accuracy of EBVs and
 * of the index against the simulation's true values, lists of sheep positions chosen by a test,
 * birth-year trend rows and an inbreeding summary. The accuracy functions gather paired estimated
 * and true values for the given positions and pass them to one shared routine that computes means,
 * regression, correlation and their standard errors. Trend rows and inbreeding figures come from
 * one pass over the sheep into std::map buckets keyed by birth year (and flock), so rows come out
 * in increasing key order.
 */
#include "evaluation/flock_summaries.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/day_number.h"

namespace tarnwick {
namespace {

// Converts a signed position to a vector index; a negative position would wrap to a huge index, so
// callers pass only valid positions.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

constexpr int kDaysInYear = 365;

// Returns, in increasing order, the position of every sheep for which keep returns true; the
// result is empty when none match.
template <typename Keep>
std::vector<int> sheepWhere(const PedigreeAnalysis& analysis, Keep keep) {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < analysis.sheep.size(); ++i)
        if (keep(analysis.sheep[i])) chosen.push_back(static_cast<int>(i));
    return chosen;
}

// Running sums of one row of a trend table.
struct TrendSums {
    int sheep = 0;
    double inbreeding = 0;
    TraitValues ebv{}, truth{}, record{};
    // Counts per trait only the sheep whose shown record has a value, so each record mean divides
    // by its own count rather than by sheep.
    std::array<int, kEvaluatedTraitCount> records{};
    double index = 0, trueIndex = 0, litterEbv = 0, trueLitter = 0;

    // Adds one sheep's inbreeding, EBVs, true breeding values, index and true index; the litter
    // sums grow only when litter size is evaluated, and otherwise they and their means stay 0.
    void add(const Evaluation& evaluation, int i) {
        const HeldSheep& one = evaluation.sheep(i);
        const SheepEvaluation& result = evaluation.results[at(i)];
        ++sheep;
        inbreeding += evaluation.analysis.inbreeding[at(i)];
        for (std::size_t trait = 0; trait < ebv.size(); ++trait) {
            ebv[trait] += result.ebv[trait];
            truth[trait] += one.trueBreedingValue[trait];
            if (one.shown.value[trait]) {
                record[trait] += *one.shown.value[trait];
                ++records[trait];
            }
        }
        index += result.index;
        // Qualified because the member named trueIndex hides the free function of that name inside
        // this struct.
        trueIndex += tarnwick::trueIndex(evaluation, i);
        if (evaluation.evaluatesLitterSize) {
            litterEbv += evaluation.litterSize.inLambs(evaluation.litterSize.ebv[at(i)]);
            trueLitter += evaluation.litterSize.inLambs(one.trueLitterSizeValue);
        }
    }

    // Divides each sum by the sheep added. Buckets exist only once add has run on them, so sheep
    // is at least 1 and no mean divides by zero. A trait with no records gets a mean record of 0.
    TrendRow row(int birthYear, int flockID) const {
        TrendRow row{birthYear, flockID, sheep};
        const double count = sheep;
        row.meanInbreeding = inbreeding / count;
        for (std::size_t trait = 0; trait < ebv.size(); ++trait) {
            row.meanEbv[trait] = ebv[trait] / count;
            row.meanTrueBreedingValue[trait] = truth[trait] / count;
            row.records[trait] = records[trait];
            row.meanRecord[trait] = records[trait] > 0 ? record[trait] / records[trait] : 0;
        }
        row.meanIndex = index / count;
        row.meanTrueIndex = trueIndex / count;
        row.meanLitterEbv = litterEbv / count;
        row.meanTrueLitter = trueLitter / count;
        return row;
    }
};

}  // namespace

// Weights each evaluated trait's true breeding value by its dollars per pound. When litter size is
// evaluated, it adds the true litter value in lambs at the dollars-per-lamb weight. Traits not
// evaluated add nothing.
double trueIndex(const Evaluation& evaluation, int sheep) {
    double index = 0;
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (evaluation.evaluates(trait))
            index += evaluation.indexWeights.dollarsPerPound[at(trait)] *
                     evaluation.sheep(sheep).trueBreedingValue[at(trait)];
    if (evaluation.evaluatesLitterSize)
        index += evaluation.indexWeights.dollarsPerLamb *
                 evaluation.litterSize.inLambs(evaluation.sheep(sheep).trueLitterSizeValue);
    return index;
}

// Pairs values by position, so truth must be at least as long as estimated.
RealisedAccuracy realisedAccuracy(std::span<const double> estimated, std::span<const double> truth) {
    RealisedAccuracy result;
    result.sheep = static_cast<int>(estimated.size());
    // With no sheep, the optional figures stay empty and both means stay 0.
    if (estimated.empty()) return result;
    const double count = static_cast<double>(estimated.size());
    for (std::size_t i = 0; i < estimated.size(); ++i) {
        result.meanEbv += estimated[i] / count;
        result.meanTrueValue += truth[i] / count;
    }
    // Sums of squares and products about the means, which the regression, correlation and errors
    // below share.
    double estimatedSquares = 0, trueSquares = 0, products = 0;
    for (std::size_t i = 0; i < estimated.size(); ++i) {
        const double e = estimated[i] - result.meanEbv, t = truth[i] - result.meanTrueValue;
        estimatedSquares += e * e;
        trueSquares += t * t;
        products += e * t;
    }
    // Example: estimates 1, 2, 3 with truths 2, 4, 6 give deviations -1, 0, 1 and -2, 0, 2, so
    // estimatedSquares 2, products 4, trueSquares 8, regression 2 and correlation 4 / sqrt(16) =
    // 1. Equal estimates leave both figures empty.
    if (estimatedSquares > 0) result.regression = products / estimatedSquares;
    if (estimatedSquares > 0 && trueSquares > 0)
        result.correlation = products / std::sqrt(estimatedSquares * trueSquares);
    // The errors need a correlation and at least four pairs, since they divide by count - 2. The
    // residual variance is the true sum of squares less what the regression explains, floored at 0
    // against rounding.
    if (result.correlation && count >= 4) {
        const double r = *result.correlation;
        const double scatter = std::max(0.0, trueSquares - *result.regression * products) / (count - 2);
        result.regressionError = std::sqrt(scatter / estimatedSquares);
        result.correlationError = (1 - r * r) / std::sqrt(count - 2);
    }
    return result;
}

// The positions index both the evaluation's results and its sheep, so each must be valid for both.
RealisedAccuracy traitRealisedAccuracy(const Evaluation& evaluation, std::span<const int> sheep, int trait) {
    std::vector<double> estimated, truth;
    estimated.reserve(sheep.size());
    truth.reserve(sheep.size());
    for (const int i : sheep) {
        estimated.push_back(evaluation.results[at(i)].ebv[at(trait)]);
        truth.push_back(evaluation.sheep(i).trueBreedingValue[at(trait)]);
    }
    return realisedAccuracy(estimated, truth);
}

RealisedAccuracy indexRealisedAccuracy(const Evaluation& evaluation, std::span<const int> sheep) {
    std::vector<double> estimated, truth;
    estimated.reserve(sheep.size());
    truth.reserve(sheep.size());
    for (const int i : sheep) {
        estimated.push_back(evaluation.results[at(i)].index);
        truth.push_back(trueIndex(evaluation, i));
    }
    return realisedAccuracy(estimated, truth);
}

std::vector<int> sheepOnFarm(const PedigreeAnalysis& analysis) {
    return sheepWhere(analysis, [](const HeldSheep& sheep) { return sheep.onFarm(); });
}

// Keeps birthdates in (today - 365, today]: with today 1000, birthdates 636 through 1000 qualify,
// and one born in the future does not.
std::vector<int> lambsOfLastYear(const PedigreeAnalysis& analysis) {
    const int today = analysis.today;
    return sheepWhere(analysis, [today](const HeldSheep& sheep) {
        return sheep.birthdate <= today && sheep.birthdate > today - kDaysInYear;
    });
}

std::vector<int> sheepWithOwnRecord(const PedigreeAnalysis& analysis, int trait) {
    return sheepWhere(analysis, [trait](const HeldSheep& sheep) { return sheep.shown.has(trait); });
}

// Keys are (calendar year of birth, flock or 0), so the map's ordering gives rows by year, then
// flock. With byFlock false, all of a year's sheep share flock key 0.
std::vector<TrendRow> birthYearTrends(const Evaluation& evaluation, bool byFlock) {
    std::map<std::pair<int, int>, TrendSums> sums;
    for (int i = 0; i < evaluation.size(); ++i) {
        const HeldSheep& sheep = evaluation.sheep(i);
        // operator[] creates a zeroed bucket on a key's first use, and add fills it.
        sums[{calendarDate(sheep.birthdate).year, byFlock ? sheep.flockID : 0}].add(evaluation, i);
    }
    std::vector<TrendRow> rows;
    rows.reserve(sums.size());
    for (const auto& [key, sum] : sums) rows.push_back(sum.row(key.first, key.second));
    return rows;
}

// The year rows take every sheep, while the on-farm figures take only those that onFarm() reports.
// Rates count only where inbreedingRatePerGeneration gives one, so each rate mean divides by its
// own count.
InbreedingSummary summariseInbreeding(const PedigreeAnalysis& analysis) {
    struct YearSums {
        int born = 0;
        double inbreeding = 0;
        int withRate = 0;
        double rate = 0;
    };
    std::map<int, YearSums> years;
    InbreedingSummary summary;
    int onFarmWithRate = 0;
    double onFarmRate = 0;
    for (std::size_t i = 0; i < analysis.sheep.size(); ++i) {
        const HeldSheep& sheep = analysis.sheep[i];
        const double inbreeding = analysis.inbreeding[i];
        const std::optional<double> rate = inbreedingRatePerGeneration(inbreeding, analysis.equivalentGenerations[i]);
        YearSums& year = years[calendarDate(sheep.birthdate).year];
        ++year.born;
        year.inbreeding += inbreeding;
        if (rate) {
            ++year.withRate;
            year.rate += *rate;
        }
        if (!sheep.onFarm()) continue;
        ++summary.sheepOnFarm;
        summary.meanInbreedingOnFarm += inbreeding;
        if (rate) {
            ++onFarmWithRate;
            onFarmRate += *rate;
        }
    }
    for (const auto& [year, sums] : years) {
        // Every year in the map has born of at least 1, so this mean never divides by zero.
        BirthYearInbreeding row{year, sums.born, sums.inbreeding / sums.born, std::nullopt};
        if (sums.withRate > 0) row.meanRatePerGeneration = sums.rate / sums.withRate;
        summary.byBirthYear.push_back(row);
    }
    // The sum becomes a mean only when some sheep are on the farm; otherwise it stays 0.
    if (summary.sheepOnFarm > 0) summary.meanInbreedingOnFarm /= summary.sheepOnFarm;
    const std::vector<int> onFarm = sheepOnFarm(analysis);
    summary.meanRelationshipOnFarm = analysis.relationships().meanRelationship(onFarm);
    if (onFarmWithRate > 0) {
        summary.ratePerGeneration = onFarmRate / onFarmWithRate;
        // Example: a mean rate of 0.005 gives 1 / 0.01 = 100. A zero or negative rate leaves the
        // size empty.
        if (*summary.ratePerGeneration > 0) summary.effectivePopulationSize = 1 / (2 * *summary.ratePerGeneration);
    }
    return summary;
}

}  // namespace tarnwick
