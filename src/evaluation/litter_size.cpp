/*
 * Estimates litter-size breeding values on the liability scale by turning each shown lambing into
 * a linear record of the dam's liability and solving an animal model on it. Lambings are rebuilt
 * from held lambs and grouped by the dam's flock and lambing run. Each group is read at the
 * liability level that reproduces its mean litter, which gives a slope of lambs per unit of
 * liability and a residual variance. The records, divided by that slope, enter mixed model
 * equations with group effects ahead of the animals and are solved by conjugate gradients.
 * Accuracies come from prediction error variances, exact or approximated, and the stop token is
 * checked after the solve and after the errors.
 */
#include "evaluation/litter_size.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCore>

#include "calendar/lambing_calendar.h"
#include "calendar/period_date.h"
#include "base/day_number.h"
#include "evaluation/animal_model.h"
#include "evaluation/selected_inverse.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// Converts a signed position to a vector index; callers pass only non-negative positions.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

constexpr int kLitterThresholds = 5;  // between 1 and 2 lambs ... 5 and 6
// The births stage looks up the season of a mating this long before the run the ewe lambed in.
constexpr int kMatingBeforeLambingRun = 219;
// A lambing that hardly moves with the liability (a breed without thresholds, a group whose
// ewes all had singles) tells nothing.
constexpr double kLeastLambsPerUnit = 1e-6;
// A group's level is sought within the thresholds' own range ("never" lies at 10), to well below
// the 0.001 of liability that changes its slope by a thousandth.
constexpr double kLevelBound = 10;
// Bisection halves the width of 20 forty times, leaving an interval of about 2e-11.
constexpr int kLevelSteps = 40;

double normalDensity(double z) { return std::exp(-0.5 * z * z) / std::sqrt(2 * std::numbers::pi); }
// Standard normal cumulative distribution written through erfc, which keeps precision far into the
// lower tail.
double normalDistribution(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

// The period run a lamb born on that day was born in: the first run date on or after it.
int lambingRun(int day) {
    // Starts at 1 January of the day's year and steps through period dates; the loop ends only if
    // nextPeriodDate returns a later day each time.
    int run = dayNumber(calendarDate(day).year, 1, 1);
    while (run < day) run = nextPeriodDate(run);
    return run;
}

// A lambing as a record of the dam's liability: lambs / slope, with its residual variance.
struct LiabilityRecord {
    int dam = 0;
    // Numbers only the groups liabilityRecords keeps, from 0 in map order; these are also the
    // group rows of the equations.
    int group = 0;
    // The lambs divided by the group's slope, with the residual variance divided by the slope
    // squared, so the record lies on the liability scale.
    double value = 0;
    double variance = 0;
    double lambsPerUnit = 0;
};

// The lambings of one contemporary group (a flock's lambing run): one season, so one set of
// thresholds.
struct LambingGroup {
    // Filled once, when the group is first created.
    std::array<double, kLitterThresholds> thresholds{};
    std::vector<const Lambing*> lambings;
    int lambs = 0;
};

// Groups by (dam's flock, run of the lambing day); the map orders groups by flock, then run.
// Thresholds for litters k+1 (1 to 5) come from the period of the day kMatingBeforeLambingRun
// before the run.
std::map<std::pair<int, int>, LambingGroup> lambingGroups(std::span<const Lambing> lambings,
                                                          std::span<const HeldSheep> sheep,
                                                          const GeneticParameters& model) {
    std::map<std::pair<int, int>, LambingGroup> groups;  // by dam's flock and run
    for (const Lambing& lambing : lambings) {
        const int flock = sheep[at(lambing.dam)].flockID;
        const int run = lambingRun(lambing.day);
        const auto [found, added] = groups.try_emplace({flock, run});
        LambingGroup& group = found->second;
        if (added) {
            const int period = orbaPeriodOf(run - kMatingBeforeLambingRun);
            for (int k = 0; k < kLitterThresholds; ++k)
                group.thresholds[at(k)] = model.threshold(flock, k + 1, period);
        }
        // Holds pointers into the lambings span, so that span must outlive the returned groups.
        group.lambings.push_back(&lambing);
        group.lambs += lambing.lambs;
    }
    return groups;
}

// Skips a group whose slope is not above kLeastLambsPerUnit or whose residual variance is not
// positive; the negated comparisons also drop NaN. A skipped group gets no number, so groupCount
// counts only kept groups.
std::vector<LiabilityRecord> liabilityRecords(std::span<const Lambing> lambings, std::span<const HeldSheep> sheep,
                                              const GeneticParameters& model, double geneticVariance,
                                              int& groupCount) {
    model.requireSevenTraits();
    // The entry is squared below, so it serves as a standard deviation, while geneticVariance is
    // already a variance; spread is the whole liability's standard deviation.
    const double environmental = model.evMatrix[kLitterSize][kLitterSize];  // as the draw uses it
    const double spread = std::sqrt(environmental * environmental + geneticVariance);
    std::vector<LiabilityRecord> records;
    groupCount = 0;
    for (const auto& [key, group] : lambingGroups(lambings, sheep, model)) {
        // Each group holds at least one lambing, since it was created by pushing one.
        const double meanLambs = static_cast<double>(group.lambs) / static_cast<double>(group.lambings.size());
        const LitterScale scale = litterScaleAt(group.thresholds, spread, geneticVariance, meanLambs);
        if (!(scale.lambsPerUnit > kLeastLambsPerUnit) || !(scale.variance > 0)) continue;
        for (const Lambing* lambing : group.lambings)
            records.push_back({lambing->dam, groupCount, lambing->lambs / scale.lambsPerUnit,
                               scale.variance / (scale.lambsPerUnit * scale.lambsPerUnit), scale.lambsPerUnit});
        ++groupCount;
    }
    return records;
}

// The mixed model equations, groups first, then the animals, and their right-hand side.
std::pair<Eigen::SparseMatrix<double>, Eigen::VectorXd> equations(std::span<const LiabilityRecord> records,
                                                                  int groups, const Pedigree& pedigree,
                                                                  std::span<const double> mendelian,
                                                                  double geneticVariance) {
    const Eigen::Index size = groups + pedigree.size();
    std::vector<Eigen::Triplet<double>> entries;
    const Eigen::SparseMatrix<double> inverse = inverseRelationshipMatrix(pedigree, mendelian);
    entries.reserve(static_cast<std::size_t>(inverse.nonZeros()) + 4 * records.size());
    for (int column = 0; column < inverse.outerSize(); ++column)
        for (Eigen::SparseMatrix<double>::InnerIterator e(inverse, column); e; ++e)
            entries.emplace_back(groups + e.row(), groups + e.col(), e.value() / geneticVariance);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(size);
    for (const LiabilityRecord& record : records) {
        const double weight = 1 / record.variance;
        const int animal = groups + record.dam;
        // Example: with 2 groups, a record of dam 3 in group 1 with weight 0.5 adds 0.5 at (1,1),
        // (1,5), (5,1) and (5,5) and 0.5 × value to rows 1 and 5.
        for (const int row : {record.group, animal}) {
            rhs(row) += weight * record.value;
            for (const int column : {record.group, animal}) entries.emplace_back(row, column, weight);
        }
    }
    Eigen::SparseMatrix<double> coefficients(size, size);
    coefficients.setFromTriplets(entries.begin(), entries.end());
    return {std::move(coefficients), std::move(rhs)};
}

// Each ewe's lambings as one record of her liability for the accuracy approximation: their
// summed precision, in the group most of them belong to.
std::vector<TraitMatrix> approximateErrors(std::span<const LiabilityRecord> records, int groups,
                                           const Pedigree& pedigree, std::span<const double> mendelian,
                                           std::span<const double> varianceMultiple, double geneticVariance,
                                           const std::stop_token& stop) {
    std::vector<double> precision(at(pedigree.size()), 0.0);
    std::vector<std::map<int, int>> groupsOfDam(at(pedigree.size()));
    // Two records of variance 2 each give the dam precision 1, so her combined record below gets
    // extra variance 1.
    for (const LiabilityRecord& record : records) {
        precision[at(record.dam)] += 1 / record.variance;
        ++groupsOfDam[at(record.dam)][record.group];
    }
    std::vector<ShownRecords> combined(at(pedigree.size()));
    AnimalModelInput input;
    input.traits = {0};
    input.geneticCovariance = MatrixXd::Constant(1, 1, geneticVariance);
    input.environmentalCovariance = MatrixXd::Zero(1, 1);
    input.pedigree = &pedigree;
    input.mendelianVariance = mendelian;
    input.geneticVarianceMultiple = varianceMultiple;
    input.group.assign(at(pedigree.size()), kNoGroup);
    input.groupCount = groups;
    for (int i = 0; i < pedigree.size(); ++i) {
        // A dam with no records keeps kNoGroup and an empty record.
        if (precision[at(i)] == 0) continue;
        combined[at(i)].value[0] = 0;
        combined[at(i)].extraVariance[0] = 1 / precision[at(i)];
        const auto& counts = groupsOfDam[at(i)];
        // max_element returns the first largest count, and the map iterates in increasing group
        // order, so a tie goes to the lowest group number.
        input.group[at(i)] = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                 return a.second < b.second;
                             })->first;
    }
    input.records = combined;
    return approximatePredictionErrorVariances(input, stop);
}

// Each animal's prediction error variance: its diagonal entry of the inverse of the equations.
// Empty when stopped.
std::vector<double> exactErrors(const Eigen::SparseMatrix<double>& coefficients, int groups, int animals,
                                const std::stop_token& stop) {
    // An incomplete inverse, as when stopped, yields an empty result that the caller takes as
    // cancelled; otherwise only the animal diagonals, offset by groups, are read.
    const SelectedInverse inverse(coefficients, stop);
    if (!inverse.complete()) return {};
    std::vector<double> errors(at(animals));
    for (int i = 0; i < animals; ++i) errors[at(i)] = inverse(groups + i, groups + i);
    return errors;
}

}  // namespace

// Each (dam, birthdate) keeps the litter size of the first lamb seen, the one at the lowest
// position, and later littermates add nothing. Lambs with an unknown dam, no bornInLitterOf or a
// birth after today are skipped. The output is ordered by dam, then day.
std::vector<Lambing> shownLambings(std::span<const HeldSheep> sheep, const Pedigree& pedigree, int today) {
    std::map<std::pair<int, int>, int> litterOf;  // by dam and day
    for (int i = 0; i < pedigree.size(); ++i) {
        const HeldSheep& lamb = sheep[at(i)];
        const int dam = pedigree.dam(i);
        if (dam == kUnknownParent || !lamb.bornInLitterOf || lamb.birthdate > today) continue;
        litterOf.try_emplace({dam, lamb.birthdate}, *lamb.bornInLitterOf);
    }
    std::vector<Lambing> lambings;
    lambings.reserve(litterOf.size());
    for (const auto& [key, lambs] : litterOf) lambings.push_back({key.first, key.second, lambs});
    return lambings;
}

// Class k (k+1 lambs) has the chance that the liability lies below threshold k less the running
// maximum below it, clamped at 0 against thresholds out of order. The last class is open above.
// Example: one threshold at 0 with spread 1 gives mean 1.5, variance 2.5 - 2.25 = 0.25 and
// lambsPerUnit of about 0.399.
LitterScale litterScale(std::span<const double> thresholds, double spread) {
    LitterScale scale;
    double below = 0, squares = 0;
    for (std::size_t k = 0; k <= thresholds.size(); ++k) {
        const double upTo = k < thresholds.size() ? normalDistribution(thresholds[k] / spread) : 1.0;
        const double lambs = static_cast<double>(k + 1);
        const double chance = std::max(0.0, upTo - below);
        scale.meanLambs += lambs * chance;
        squares += lambs * lambs * chance;
        if (k < thresholds.size()) scale.lambsPerUnit += normalDensity(thresholds[k] / spread) / spread;
        below = std::max(below, upTo);
    }
    scale.variance = squares - scale.meanLambs * scale.meanLambs;
    return scale;
}

// The mean litter rises as the level rises, so a middle giving too few lambs becomes the new low
// end. A target beyond reach ends near a bound.
double liabilityLevel(std::span<const double> thresholds, double spread, double meanLambs) {
    std::vector<double> shifted(thresholds.begin(), thresholds.end());
    const auto meanAt = [&](double level) {
        // Refills one buffer on every step instead of allocating a new one.
        for (std::size_t k = 0; k < shifted.size(); ++k) shifted[k] = thresholds[k] - level;
        return litterScale(shifted, spread).meanLambs;
    };
    double low = -kLevelBound, high = kLevelBound;
    for (int step = 0; step < kLevelSteps; ++step) {
        const double middle = (low + high) / 2;
        (meanAt(middle) < meanLambs ? low : high) = middle;
    }
    return (low + high) / 2;
}

LitterScale litterScaleAt(std::span<const double> thresholds, double spread, double geneticVariance,
                          double meanLambs) {
    const double level = liabilityLevel(thresholds, spread, meanLambs);
    std::vector<double> shifted(thresholds.begin(), thresholds.end());
    for (double& threshold : shifted) threshold -= level;
    LitterScale scale = litterScale(shifted, spread);
    // Removes the part of the litter variance that the ewes' breeding values pass through the
    // slope. The result can reach zero or below, and liabilityRecords then drops the group.
    scale.variance -= scale.lambsPerUnit * scale.lambsPerUnit * geneticVariance;
    return scale;
}

LitterSizeEvaluation evaluateLitterSize(std::span<const HeldSheep> sheep, const Pedigree& pedigree,
                                        std::span<const double> mendelian, std::span<const double> varianceMultiple,
                                        const GeneticParameters& model, int today, double tolerance,
                                        bool exactAccuracies, const std::stop_token& stop) {
    LitterSizeEvaluation evaluation;
    const auto n = at(pedigree.size());
    // Filled with zeros at full length, so every early return still gives one entry per pedigree
    // position.
    evaluation.ebv.assign(n, 0.0);
    evaluation.accuracy.assign(n, 0.0);
    evaluation.lambings.assign(n, 0);
    evaluation.lambs.assign(n, 0);
    model.requireSevenTraits();
    // Its row of L L'. The project's model has no covariance of litter size with the other
    // traits, so it is evaluated on its own.
    for (int k = 0; k <= kLitterSize; ++k)
        evaluation.geneticVariance += model.gvMatrix[kLitterSize][at(k)] * model.gvMatrix[kLitterSize][at(k)];

    const std::vector<Lambing> lambings = shownLambings(sheep, pedigree, today);
    for (const Lambing& lambing : lambings) {
        // These counts include lambings in groups that liabilityRecords later drops.
        ++evaluation.lambings[at(lambing.dam)];
        evaluation.lambs[at(lambing.dam)] += lambing.lambs;
    }
    int groups = 0;
    const std::vector<LiabilityRecord> records =
        liabilityRecords(lambings, sheep, model, evaluation.geneticVariance, groups);
    evaluation.records = static_cast<int>(records.size());
    // No usable records or no positive genetic variance: zeros marked converged, with lambsPerUnit
    // 0, so inLambs shows 0.
    if (records.empty() || !(evaluation.geneticVariance > 0)) {
        evaluation.converged = true;
        return evaluation;
    }
    double slopes = 0;
    for (const LiabilityRecord& record : records) slopes += record.lambsPerUnit;
    // A mean over records, so groups with more lambings weigh more: three records at slope 0.4 and
    // one at 0.8 give 0.5.
    evaluation.lambsPerUnit = slopes / static_cast<double>(records.size());

    const auto [coefficients, rhs] = equations(records, groups, pedigree, mendelian, evaluation.geneticVariance);
    // Lower | Upper makes the solver use the whole matrix, and equations fills both triangles.
    Eigen::ConjugateGradient<Eigen::SparseMatrix<double>, Eigen::Lower | Eigen::Upper> solver;
    solver.setTolerance(tolerance);
    solver.compute(coefficients);
    const Eigen::VectorXd solution = solver.solve(rhs);
    evaluation.iterations = static_cast<int>(solver.iterations());
    evaluation.converged = solver.info() == Eigen::Success;
    // The solve itself does not watch the token; a stop requested during it is noticed here, and
    // the EBVs are left at 0.
    if (stop.stop_requested()) {
        evaluation.cancelled = true;
        return evaluation;
    }
    // Skips the group solutions at the front of the vector.
    for (std::size_t i = 0; i < n; ++i) evaluation.ebv[i] = solution(groups + static_cast<Eigen::Index>(i));

    std::vector<double> errors;
    if (exactAccuracies)
        errors = exactErrors(coefficients, groups, pedigree.size(), stop);
    else
        for (const TraitMatrix& error : approximateErrors(records, groups, pedigree, mendelian, varianceMultiple,
                                                          evaluation.geneticVariance, stop))
            errors.push_back(error[0][0]);
    // An empty result arises from a stop, and the accuracies are then left at 0.
    if (errors.empty()) {
        evaluation.cancelled = true;
        return evaluation;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double prior = varianceMultiple[i] * evaluation.geneticVariance;
        // Accuracy is the square root of 1 - PEV / prior, clamped to [0, 1]: a PEV of 0.3 against
        // a prior of 1.2 gives sqrt(0.75), about 0.87. varianceMultiple must have an entry for
        // every pedigree position.
        evaluation.accuracy[i] = std::sqrt(std::clamp(1 - errors[i] / prior, 0.0, 1.0));
    }
    return evaluation;
}

}  // namespace tarnwick
