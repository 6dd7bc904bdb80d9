// Splits the gap between realised and reported prediction error variance into its two causes,
// on saved farms (selection-farms OUTDIR): the evaluation's model against the data (realised
// over the exact variance from the inverse of the equations) and the approximation (exact
// over approximate). For each trait, litter size and the index, by band of accuracy, pooled
// over the farms given:
//   accuracy-bands FARM.mdb...
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "../bench_support.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_summaries.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

// Accuracies are split into ten bands of width 0.1, and bandOf gives each accuracy its band.
constexpr int kBands = 10;
// Bands of fewer sheep are left out of the tables.
constexpr int kLeastSheepShown = 20;
// Litter size and the index follow the evaluated traits in the measure arrays, so kMeasureNames
// must list every measure in that order.
constexpr int kLitter = kEvaluatedTraitCount;
constexpr int kIndex = kEvaluatedTraitCount + 1;
constexpr int kMeasures = kEvaluatedTraitCount + 2;
const char* const kMeasureNames[kMeasures] = {"birth", "weaning", "yearling", "mature", "fleece", "litter", "index"};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// One sheep's estimate of a measure and its prediction error variance as reported.
struct Estimate {
    double ebv = 0, truth = 0, accuracy = 0, error = 0;
};

// For the index and litter size, the reported prediction error variance is (1 - accuracy²) times
// the sheep's genetic variance multiple times the genetic variance. For example, accuracy 0.8,
// multiple 1 and variance 2 give 0.36 × 2 = 0.72. For the five traits it is the diagonal of
// predictionErrorVariance.
Estimate estimateOf(const Evaluation& evaluation, int i, int measure) {
    const double multiple = evaluation.analysis.geneticVarianceMultiple[at(i)];
    const auto errorOf = [multiple](double accuracy, double variance) {
        return (1 - accuracy * accuracy) * multiple * variance;
    };
    const SheepEvaluation& result = evaluation.results[at(i)];
    if (measure == kIndex)
        return {result.index, trueIndex(evaluation, i), result.indexAccuracy,
                errorOf(result.indexAccuracy, indexGeneticVariance(evaluation))};
    if (measure == kLitter) {
        const LitterSizeEvaluation& litter = evaluation.litterSize;
        return {litter.ebv[at(i)], evaluation.sheep(i).trueLitterSizeValue, litter.accuracy[at(i)],
                errorOf(litter.accuracy[at(i)], litter.geneticVariance)};
    }
    return {result.ebv[at(measure)], evaluation.sheep(i).trueBreedingValue[at(measure)],
            result.accuracy[at(measure)], evaluation.predictionErrorVariance[at(i)][at(measure)][at(measure)]};
}

struct Band {
    int sheep = 0;
    double realised = 0, exact = 0, approximate = 0;
};
using Bands = std::array<std::array<Band, kBands>, kMeasures>;

// Accuracy 0.87 gives band 8, and accuracy 1.0 gives 10, which is clamped to band 9 so that it
// stays in the array.
int bandOf(double accuracy) { return std::min(kBands - 1, static_cast<int>(accuracy * kBands)); }

// Sheep i must be the same sheep in both evaluations, because the exact and approximate estimates
// are paired by index alone.
void add(const Evaluation& exact, const Evaluation& approximate, Bands& byExact, Bands& byApproximate) {
    // Both tables are cleared first, so each call holds one farm's sums only.
    byExact = byApproximate = Bands{};
    for (int measure = 0; measure < kMeasures; ++measure)
        for (int i = 0; i < exact.size(); ++i) {
            const Estimate e = estimateOf(exact, i, measure), a = estimateOf(approximate, i, measure);
            // The realised error comes from the exact evaluation's EBV against the truth; the
            // approximate EBV is not used.
            const double realised = (e.truth - e.ebv) * (e.truth - e.ebv);
            // Each sheep goes into both tables: once banded by its exact accuracy and once by its
            // approximate accuracy. Each table therefore counts every sheep once per measure.
            for (auto [bands, accuracy] : {std::pair{&byExact, e.accuracy}, std::pair{&byApproximate, a.accuracy}}) {
                Band& band = (*bands)[at(measure)][at(bandOf(accuracy))];
                ++band.sheep;
                band.realised += realised;
                band.exact += e.error;
                band.approximate += a.error;
            }
        }
}

// The ratio of the pooled sums of a band and its standard error by the jackknife over farms
// (the errors of relatives go together, so the sheep of a band are far from independent).
std::pair<double, double> ratioOf(const std::vector<Bands>& farms, int measure, int b, double Band::*over,
                                  double Band::*under) {
    // The ratio is of sums pooled over all farms, not a mean of the farms' ratios, so farms with
    // more sheep weigh more.
    double overSum = 0, underSum = 0;
    for (const Bands& farm : farms) {
        overSum += farm[at(measure)][at(b)].*over;
        underSum += farm[at(measure)][at(b)].*under;
    }
    std::vector<double> leftOut;
    for (const Bands& farm : farms) {
        const double rest = underSum - farm[at(measure)][at(b)].*under;
        // Each leave-one-farm-out ratio drops one farm's sums from both pools. If the remaining
        // denominator is not positive, that farm's ratio is skipped.
        if (rest > 0) leftOut.push_back((overSum - farm[at(measure)][at(b)].*over) / rest);
    }
    double mean = 0, squares = 0;
    for (const double r : leftOut) mean += r / static_cast<double>(leftOut.size());
    for (const double r : leftOut) squares += (r - mean) * (r - mean);
    const double n = static_cast<double>(leftOut.size());
    // The jackknife standard error is sqrt((n - 1) / n × the sum of squares). For example,
    // leave-out ratios 1.0 and 1.2 give mean 1.1, squares 0.02 and sqrt(0.5 × 0.02) = 0.1. With
    // one farm, the error is 0.
    return {overSum / underSum, n > 1 ? std::sqrt((n - 1) / n * squares) : 0.0};
}

void print(const std::vector<Bands>& farms, const std::string& title, double Band::*over, double Band::*under) {
    std::cout << "\n" << title << "\n" << std::fixed;
    for (int measure = 0; measure < kMeasures; ++measure) {
        std::cout << std::setw(9) << kMeasureNames[measure];
        for (int b = 0; b < kBands; ++b) {
            int sheep = 0;
            for (const Bands& farm : farms) sheep += farm[at(measure)][at(b)].sheep;
            // A band is hidden when its sheep, pooled over farms, number fewer than
            // kLeastSheepShown. The label "0.b" is the band's lower accuracy bound.
            if (sheep < kLeastSheepShown) continue;
            const auto [ratio, error] = ratioOf(farms, measure, b, over, under);
            std::cout << "  0." << b << ": " << std::setprecision(2) << ratio << "+-" << error << " (" << sheep << ")";
        }
        std::cout << "\n";
    }
}

// When the evaluation gives no result, the problem text is thrown, and nothing in main catches it.
Evaluation evaluate(Database& db, const GeneticParameters& genetics, AccuracyMethod method) {
    EvaluationSettings settings;
    settings.accuracies = method;
    EvaluationOutcome outcome = evaluateProject(db, genetics, settings);
    if (!outcome.result) throw std::runtime_error(outcome.problem);
    return std::move(*outcome.result);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: accuracy-bands FARM.mdb...\n";
        return 2;
    }
    std::vector<Bands> byExact, byApproximate;
    for (int a = 1; a < argc; ++a) {
        // Each farm gets its own session, opened read-only. Both evaluations then use the same
        // data and genetics and differ only in the accuracy method.
        BenchSession bench("tarnwick-accuracy-bands", 1);
        bench.session.projectDb = Database::OpenReadOnly(argv[a]);
        loadDefaultGeneticModel(bench.session);
        const Evaluation exact = evaluate(bench.session.projectDb, bench.session.genetics, AccuracyMethod::Exact);
        const Evaluation approximate =
            evaluate(bench.session.projectDb, bench.session.genetics, AccuracyMethod::Approximate);
        std::cerr << argv[a] << ": " << exact.size() << " sheep, accuracies and litter size: exact "
                  << exact.seconds.accuracies + exact.seconds.reproduction << " s, approximate "
                  << approximate.seconds.accuracies + approximate.seconds.reproduction << " s\n";
        // emplace_back hands add references to new tables, keeping the same farm order in byExact
        // and byApproximate, which ratioOf relies on.
        add(exact, approximate, byExact.emplace_back(), byApproximate.emplace_back());
    }
    std::cout << "Ratios of prediction error variances pooled over " << byExact.size()
              << " farms, +- the jackknife standard error over farms (sheep)\n";
    print(byExact, "Realised / exact, by band of exact accuracy", &Band::realised, &Band::exact);
    // The second and third tables share banding by approximate accuracy. Their ratios split
    // realised over approximate into the model's part and the approximation's part.
    print(byApproximate, "Exact / approximate, by band of approximate accuracy", &Band::exact, &Band::approximate);
    print(byApproximate, "Realised / approximate, by band of approximate accuracy", &Band::realised,
          &Band::approximate);
    return 0;
}
