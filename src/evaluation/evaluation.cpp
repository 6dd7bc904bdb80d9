/*
 * Evaluates the flock from its records to breeding values, accuracies, an index and each sheep's
 * standing in its drop. evaluateProject reads the records and hands them to evaluateFlock. That
 * function checks the chosen traits and covariance matrices, budgets the farm's economics while it
 * still holds the records, analyses the pedigree and passes the analysis to evaluateAnalysed.
 * evaluateAnalysed solves the animal model, computes prediction error variances and, if asked,
 * litter size. applyIndexWeights then builds the index and its accuracy and reranks the drops, and
 * it can be called again to reweigh an existing evaluation. A stop request ends the run with a
 * stopped outcome.
 */
#include "evaluation/evaluation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <tuple>

#include "base/day_number.h"
#include "db/database.h"
#include "evaluation/animal_model.h"
#include "genetic_model/genetic_parameters.h"

namespace tarnwick {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void report(const EvaluationHooks& hooks, EvaluationStep step, double fraction, int iteration = 0,
            double residual = 0) {
    // Progress is optional, so with no callback nothing is reported.
    if (hooks.progress) hooks.progress({step, fraction, iteration, residual});
}

// L L' of the leading five rows of a lower Cholesky factor: the covariance matrix the
// simulation draws the five traits from.
std::optional<TraitMatrix> covarianceOfFactor(const Matrix& factor) {
    // Needs five rows with at least five columns each; any further rows and columns are ignored.
    if (factor.size() < kEvaluatedTraitCount) return std::nullopt;
    for (int row = 0; row < kEvaluatedTraitCount; ++row)
        if (factor[at(row)].size() < kEvaluatedTraitCount) return std::nullopt;
    TraitMatrix covariance{};
    for (int r = 0; r < kEvaluatedTraitCount; ++r)
        for (int c = 0; c < kEvaluatedTraitCount; ++c)
            for (int k = 0; k <= std::min(r, c); ++k)
                covariance[at(r)][at(c)] += factor[at(r)][at(k)] * factor[at(c)][at(k)];
    return covariance;
}

// Keeps the chosen traits' covariances in their order: traits {1, 4} give the 2 × 2 block of those
// rows and columns.
MatrixXd selectedBlock(const TraitMatrix& covariance, const std::vector<int>& traits) {
    const auto size = static_cast<Eigen::Index>(traits.size());
    MatrixXd block(size, size);
    for (Eigen::Index a = 0; a < size; ++a)
        for (Eigen::Index b = 0; b < size; ++b)
            block(a, b) = covariance[at(traits[at(static_cast<int>(a))])][at(traits[at(static_cast<int>(b))])];
    return block;
}

// A Cholesky decomposition succeeds only for a positive definite matrix.
bool positiveDefinite(const MatrixXd& matrix) { return matrix.allFinite() && matrix.llt().info() == Eigen::Success; }

// Example: a PEV of 0.36 against a genetic variance of 1 and a multiple of 1 gives √0.64 = 0.8. A
// nonpositive prior variance gives 0, and the clamp keeps the result between 0 and 1.
double accuracyOf(double predictionError, double geneticVariance, double varianceMultiple) {
    const double priorVariance = varianceMultiple * geneticVariance;
    if (priorVariance <= 0) return 0;
    return std::sqrt(std::clamp(1 - predictionError / priorVariance, 0.0, 1.0));
}

// BySize is exact only up to kExactAccuracySheep sheep.
bool exactAccuracies(AccuracyMethod method, int sheep) {
    return method == AccuracyMethod::Exact || (method == AccuracyMethod::BySize && sheep <= kExactAccuracySheep);
}

// The evaluation of an analysed flock; cancelled or failed outcomes carry no result.
EvaluationOutcome evaluateAnalysed(PedigreeAnalysis analysis, const GeneticParameters& geneticModel,
                                   const TraitMatrix& genetic, const TraitMatrix& environmental,
                                   const std::vector<int>& traits,
                                   const EvaluationSettings& settings, const EvaluationHooks& hooks,
                                   EvaluationSeconds seconds) {
    Evaluation evaluation;
    evaluation.traits = settings.traits;
    evaluation.geneticCovariance = genetic;
    evaluation.environmentalCovariance = environmental;
    evaluation.analysis = std::move(analysis);
    const PedigreeAnalysis& flock = evaluation.analysis;

    AnimalModelInput model;
    model.traits = traits;
    model.geneticCovariance = selectedBlock(genetic, traits);
    model.environmentalCovariance = selectedBlock(environmental, traits);
    // This points into evaluation, which is moved only at the return, so the pointer stays valid
    // while the model is used.
    model.pedigree = &flock.pedigree;
    model.mendelianVariance = flock.mendelianVariance;
    model.geneticVarianceMultiple = flock.geneticVarianceMultiple;
    std::vector<ShownRecords> records;
    records.reserve(flock.sheep.size());
    // One record per sheep in the order of flock.sheep, which the solution's columns follow.
    for (const HeldSheep& sheep : flock.sheep) records.push_back(sheep.shown);
    model.records = records;
    model.group = contemporaryGroups(flock, traits, model.groupCount);
    model.levelGroup = levelGroups(flock, traits, model.levelGroupCount);

    Stopwatch solving;
    SolverSettings solverSettings{settings.tolerance, settings.maxIterations, {}, hooks.stop};
    solverSettings.onIteration = [&](int iteration, double residual) {
        // The share of the way, in orders of magnitude, from a residual of 1 to the tolerance.
        // Example: a tolerance of 1e-8 and a residual of 1e-4 give 0.5, and a zero residual counts
        // as done.
        const double fraction = residual > 0 ? std::log(residual) / std::log(settings.tolerance) : 1.0;
        report(hooks, EvaluationStep::BreedingValues, std::clamp(fraction, 0.0, 1.0), iteration, residual);
    };
    const AnimalModelSolution solution = solveAnimalModel(model, solverSettings);
    if (solution.cancelled) return EvaluationOutcome::stopped();
    // A non-finite residual is a failure, not a stop.
    if (!std::isfinite(solution.relativeResidual))
        return EvaluationOutcome::failed(
            "The breeding values could not be computed: the equations have no "
            "finite solution. Check the genetic model in the Genetics table.");
    evaluation.solver = {solution.unknowns, solution.iterations, solution.relativeResidual, solution.converged};
    seconds.breedingValues = solving.seconds();

    report(hooks, EvaluationStep::Accuracies, 0);
    Stopwatch approximating;
    // Decided once and passed on to litter size, so both use the same method.
    const bool exact = exactAccuracies(settings.accuracies, flock.pedigree.size());
    evaluation.predictionErrorVariance = exact ? exactPredictionErrorVariances(model, hooks.stop)
                                               : approximatePredictionErrorVariances(model, hooks.stop);
    // An empty result for a nonempty flock is treated as a stop.
    if (evaluation.predictionErrorVariance.empty() && !flock.sheep.empty()) return EvaluationOutcome::stopped();
    evaluation.results.resize(flock.sheep.size());
    for (std::size_t i = 0; i < flock.sheep.size(); ++i)
        for (std::size_t k = 0; k < traits.size(); ++k) {
            const std::size_t trait = at(traits[k]);
            SheepEvaluation& result = evaluation.results[i];
            // The solution has one row per chosen trait and one column per sheep. Traits not
            // chosen keep their default EBV and accuracy.
            result.ebv[trait] = solution.breedingValues(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(i));
            // Each trait's accuracy uses its own diagonal entry of the sheep's PEV matrix.
            result.accuracy[trait] = accuracyOf(evaluation.predictionErrorVariance[i][trait][trait],
                                                genetic[trait][trait], flock.geneticVarianceMultiple[i]);
        }
    seconds.accuracies = approximating.seconds();
    if (settings.litterSize) {
        report(hooks, EvaluationStep::Reproduction, 0);
        Stopwatch reproduction;
        evaluation.litterSize = evaluateLitterSize(flock.sheep, flock.pedigree, flock.mendelianVariance,
                                                   flock.geneticVarianceMultiple, geneticModel, flock.today,
                                                   settings.tolerance, exact, hooks.stop);
        if (evaluation.litterSize.cancelled) return EvaluationOutcome::stopped();
        evaluation.evaluatesLitterSize = true;
        seconds.reproduction = reproduction.seconds();
    }
    // Weights are default-constructed when none are set, though evaluateFlock always sets them.
    applyIndexWeights(evaluation, settings.indexWeights.value_or(IndexWeights{}));
    evaluation.seconds = seconds;
    report(hooks, EvaluationStep::Reproduction, 1);
    return {std::move(evaluation), {}, false};
}

}  // namespace

namespace {

// Groups of the sheep with a record of one of the traits by flock, the parents' flocks, birth
// year and, if bySex, sex.
std::vector<int> groupsOf(const PedigreeAnalysis& analysis, const std::vector<int>& traits, bool bySex,
                          int& groupCount) {
    // An unknown parent counts as flock 0 in the key.
    const auto flockOf = [&analysis](int parent) {
        return parent == kUnknownParent ? 0 : analysis.sheep[at(parent)].flockID;
    };
    std::map<std::tuple<int, int, int, int, int>, int> groupOfKey;
    std::vector<int> group(analysis.sheep.size(), kNoGroup);
    // Pedigree position i and sheep position i are taken as the same sheep.
    for (int i = 0; i < analysis.pedigree.size(); ++i) {
        const HeldSheep& sheep = analysis.sheep[at(i)];
        // Sheep with no record of a chosen trait stay at kNoGroup.
        if (std::none_of(traits.begin(), traits.end(), [&sheep](int trait) { return sheep.shown.has(trait); }))
            continue;
        const auto key =
            std::make_tuple(sheep.flockID, flockOf(analysis.pedigree.sire(i)), flockOf(analysis.pedigree.dam(i)),
                            bySex ? sheep.sex : 0, calendarDate(sheep.birthdate).year);
        // try_emplace offers the current count and keeps it only for a new key, so numbers follow
        // first appearance. Example: keys A, B, A get 0, 1, 0.
        group[at(i)] = groupOfKey.try_emplace(key, static_cast<int>(groupOfKey.size())).first->second;
    }
    groupCount = static_cast<int>(groupOfKey.size());
    return group;
}

}  // namespace

std::vector<int> contemporaryGroups(const PedigreeAnalysis& analysis, const std::vector<int>& traits, int& groupCount) {
    return groupsOf(analysis, traits, true, groupCount);
}

std::vector<int> levelGroups(const PedigreeAnalysis& analysis, const std::vector<int>& traits, int& groupCount) {
    return groupsOf(analysis, traits, false, groupCount);
}

Outcome<PedigreeAnalysis> analysePedigree(FlockRecords records) {
    // A problem from reading ends the analysis before any work.
    if (!records.problem.empty()) return Outcome<PedigreeAnalysis>::failed(std::move(records.problem));
    PedigreeAnalysis analysis;
    analysis.today = records.today;
    analysis.sheep = std::move(records.sheep);
    Outcome<Pedigree> pedigree = buildPedigree(analysis.sheep);
    if (!pedigree.result) return Outcome<PedigreeAnalysis>::failed(std::move(pedigree.problem));
    analysis.pedigree = std::move(*pedigree.result);
    // The Mendelian sampling variances are computed before the variance multiples, which are
    // derived from them.
    analysis.inbreeding = inbreedingCoefficients(analysis.pedigree);
    analysis.equivalentGenerations = equivalentGenerations(analysis.pedigree);
    analysis.mendelianVariance = simulatedMendelianSamplingVariances(analysis.pedigree);
    analysis.geneticVarianceMultiple = geneticVarianceMultiples(analysis.pedigree, analysis.mendelianVariance);
    return {std::move(analysis), {}, false};
}

Outcome<PedigreeAnalysis> analyseProjectPedigree(Database& db) {
    try {
        return analysePedigree(readFlockRecords(db));
    } catch (const DbError& error) {
        return Outcome<PedigreeAnalysis>::failed("The flock could not be read from the project.\n\n" +
                                                 error.description());
    }
}

EvaluationOutcome evaluateFlock(FlockRecords records, const GeneticParameters& model,
                                const EvaluationSettings& settings, const EvaluationHooks& hooks) {
    std::vector<int> traits;
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        if (settings.traits[at(trait)]) traits.push_back(trait);
    if (traits.empty()) return EvaluationOutcome::failed("No trait was chosen for the evaluation.");
    // The model stores lower factors, and their products give the covariance matrices.
    const std::optional<TraitMatrix> genetic = covarianceOfFactor(model.gvMatrix);
    const std::optional<TraitMatrix> environmental = covarianceOfFactor(model.evMatrix);
    // Only the chosen traits' block must be positive definite, so a trait left out cannot fail the
    // check.
    if (!genetic || !environmental || !positiveDefinite(selectedBlock(*genetic, traits)) ||
        !positiveDefinite(selectedBlock(*environmental, traits)))
        return EvaluationOutcome::failed(
            "The project's genetic model has no valid genetic and environmental "
            "variance-covariance matrices, so breeding values cannot be computed.");
    // The budget and the sale-price weights are taken before records is moved into
    // analysePedigree, after which its sheep are no longer usable.
    const EconomicBudget economics = economicBudget(records.sheep, records.prices, records.today);
    const IndexWeights salePriceWeights = records.salePriceWeights;
    EvaluationSettings effective = settings;
    // Without chosen weights, the index uses this farm's economic weights.
    if (!effective.indexWeights) effective.indexWeights = economics.weights;

    report(hooks, EvaluationStep::Pedigree, 0);
    Stopwatch analysing;
    Outcome<PedigreeAnalysis> analysis = analysePedigree(std::move(records));
    if (!analysis.result) return EvaluationOutcome::failed(std::move(analysis.problem));
    // A stop requested during the pedigree analysis is caught here, before solving starts.
    if (hooks.stop.stop_requested()) return EvaluationOutcome::stopped();
    EvaluationSeconds seconds;
    seconds.pedigree = analysing.seconds();
    report(hooks, EvaluationStep::BreedingValues, 0);
    EvaluationOutcome outcome = evaluateAnalysed(std::move(*analysis.result), model, *genetic, *environmental,
                                                 traits, effective, hooks, seconds);
    if (outcome.result) {
        outcome.result->economics = economics;
        outcome.result->salePriceWeights = salePriceWeights;
    }
    return outcome;
}

EvaluationOutcome evaluateProject(Database& db, const GeneticParameters& model, const EvaluationSettings& settings,
                                  const EvaluationHooks& hooks) {
    report(hooks, EvaluationStep::Reading, 0);
    Stopwatch reading;
    FlockRecords records;
    try {
        records = readFlockRecords(db);
    } catch (const DbError& error) {
        return EvaluationOutcome::failed("The flock could not be read from the project.\n\n" + error.description());
    }
    // Kept apart and set on the result after evaluateFlock, which fills the other timings.
    const double readingSeconds = reading.seconds();
    if (hooks.stop.stop_requested()) return EvaluationOutcome::stopped();
    EvaluationOutcome outcome = evaluateFlock(std::move(records), model, settings, hooks);
    if (outcome.result) outcome.result->seconds.reading = readingSeconds;
    return outcome;
}

std::string partialEvaluationWarning(const Evaluation& evaluation) {
    static constexpr std::array<const char*, kEvaluatedTraitCount> kNames = {
        "birth weight", "weaning weight", "yearling weight", "mature weight", "fleece weight"};
    std::string evaluated, left;
    const auto add = [](std::string& list, const char* name) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    };
    for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
        add(evaluation.evaluates(trait) ? evaluated : left, kNames[at(trait)]);
    add(evaluation.evaluatesLitterSize ? evaluated : left, "litter size");
    // Empty when every weight trait and litter size are evaluated.
    if (left.empty()) return {};
    return "only some traits are evaluated (" + evaluated + "; left out: " + left +
           "). If the sheep were selected on records of a trait left out, these breeding values are biased "
           "and the regression of true on estimated values moves away from 1: evaluate every trait "
           "selection used.";
}

namespace {

// The index weights of the evaluated traits, and of litter size per unit of its liability.
struct UsedWeights {
    TraitValues perPound{};
    double perLiability = 0;

    // Traits not evaluated weigh 0, so their EBVs and variances add nothing to the index.
    explicit UsedWeights(const Evaluation& evaluation) {
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (evaluation.evaluates(trait)) perPound[at(trait)] = evaluation.indexWeights.dollarsPerPound[at(trait)];
        // Litter size weighs 0 unless it was evaluated; its weight a lamb is converted to a weight
        // per unit of liability by inLambs.
        if (evaluation.evaluatesLitterSize)
            perLiability = evaluation.litterSize.inLambs(evaluation.indexWeights.dollarsPerLamb);
    }

    // w′ M w over the per-pound weights: the variance of the weighted sum for a covariance matrix
    // M.
    double quadratic(const TraitMatrix& matrix) const {
        double sum = 0;
        for (std::size_t a = 0; a < perPound.size(); ++a)
            for (std::size_t b = 0; b < perPound.size(); ++b) sum += perPound[a] * matrix[a][b] * perPound[b];
        return sum;
    }
};

}  // namespace

double indexGeneticVariance(const Evaluation& evaluation) {
    // Litter size is uncorrelated with the weights: its share of the index adds on its own.
    const UsedWeights used(evaluation);
    return used.quadratic(evaluation.geneticCovariance) +
           used.perLiability * used.perLiability * evaluation.litterSize.geneticVariance;
}

void applyIndexWeights(Evaluation& evaluation, const IndexWeights& weights) {
    // Stored first, because UsedWeights and indexGeneticVariance read the weights from evaluation.
    evaluation.indexWeights = weights;
    const UsedWeights used(evaluation);
    const double perLiability = used.perLiability;
    const LitterSizeEvaluation& litter = evaluation.litterSize;
    const double indexVariance = indexGeneticVariance(evaluation);
    for (std::size_t i = 0; i < evaluation.results.size(); ++i) {
        SheepEvaluation& result = evaluation.results[i];
        const double multiple = evaluation.analysis.geneticVarianceMultiple[i];
        result.index = 0;
        for (std::size_t trait = 0; trait < used.perPound.size(); ++trait)
            result.index += used.perPound[trait] * result.ebv[trait];
        // The index's prediction error variance from the sheep's trait PEV matrix.
        double error = used.quadratic(evaluation.predictionErrorVariance[i]);
        if (perLiability != 0) {
            result.index += perLiability * litter.ebv[i];
            const double accuracy = litter.accuracy[i];
            // Litter size keeps only accuracies, so its PEV is rebuilt by inverting accuracyOf as
            // (1 − accuracy²) × multiple × variance. Example: an accuracy of 0.6, a multiple of 1
            // and a variance of 0.2 give 0.64 × 0.2 = 0.128.
            error += perLiability * perLiability * (1 - accuracy * accuracy) * multiple * litter.geneticVariance;
        }
        // The index's prior variance is scaled by the sheep's multiple, as each trait's is.
        result.indexAccuracy = accuracyOf(error, indexVariance, multiple);
    }
    // The standing ranks the index among its measures, so it is redone whenever the weights
    // change.
    evaluation.standing = dropStanding(evaluation);
}

}  // namespace tarnwick
