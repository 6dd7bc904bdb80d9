#pragma once
#include <array>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "evaluation/drop_standing.h"
#include "evaluation/economic_weights.h"
#include "evaluation/flock_records.h"
#include "evaluation/litter_size.h"
#include "evaluation/outcome.h"
#include "evaluation/pedigree.h"
#include "evaluation/relationships.h"

// The genetic evaluation of a flock: inbreeding and relationships from the pedigree, and
// breeding values (BLUP, a multi-trait animal model) with their accuracies from the records
// the program has shown. It reads the project and writes nothing; the period run never
// calls it. Nothing here touches a session or a Ui, so it can run on a worker thread over
// its own read-only connection to the working copy:
//
//     Database db = Database::OpenReadOnly(session.paths.workingCopyPath);   // on the worker
//     EvaluationOutcome outcome = evaluateProject(db, geneticsCopy, settings, hooks);
//
// with geneticsCopy a copy of session.genetics taken on the window's thread.
namespace tarnwick {

class Database;
struct GeneticParameters;

using TraitSelection = std::array<bool, kEvaluatedTraitCount>;
inline constexpr TraitSelection kAllEvaluatedTraits = {true, true, true, true, true};

// The pedigree of the flock with what it tells without any records.
struct PedigreeAnalysis {
    int today = 0;
    std::vector<HeldSheep> sheep;  // parents before their offspring
    Pedigree pedigree;               // position i is sheep[i]
    std::vector<double> inbreeding;  // for reporting: the model below does not use it
    std::vector<double> equivalentGenerations;
    // The genes as the simulation passes them on: each lamb's Mendelian sampling variance is
    // half the genetic variance whatever its parents' inbreeding. Each sheep's genetic
    // variance under that rule, as a multiple of G (a little above 1 + F once parents are inbred).
    std::vector<double> mendelianVariance;
    std::vector<double> geneticVarianceMultiple;

    std::optional<int> indexOf(std::int32_t sheepID) const { return pedigree.indexOf(sheepID); }
    // Relationships of these sheep (a copy of what it needs: it stays valid on its own).
    Relationships relationships() const { return Relationships(pedigree, inbreeding); }
};

enum class EvaluationStep { Reading, Pedigree, BreedingValues, Accuracies, Reproduction };

struct EvaluationProgress {
    EvaluationStep step = EvaluationStep::Reading;
    double fraction = 0;          // of this step, 0 to 1, as far as it can be told
    int iteration = 0;            // of the iterative solver, during BreedingValues
    double relativeResidual = 0;  // of the solver's current solution
};

// progress is called on the evaluating thread, between pieces of work; stop ends the
// evaluation early (its outcome then says cancelled).
struct EvaluationHooks {
    std::function<void(const EvaluationProgress&)> progress;
    std::stop_token stop;
};

// How the accuracies are found: exactly, from the inverse of the equations, for a flock of up
// to kExactAccuracySheep sheep, approximately for a larger one (BySize); either way for tools
// and tests that compare the two.
enum class AccuracyMethod { BySize, Exact, Approximate };
// Exact accuracies of 20,000 sheep cost about a second of CPU and 100 MiB, growing a little
// faster than the flock; 100,000 would take far longer than the rest of the evaluation.
inline constexpr int kExactAccuracySheep = 25000;

struct EvaluationSettings {
    TraitSelection traits = kAllEvaluatedTraits;
    AccuracyMethod accuracies = AccuracyMethod::BySize;
    bool litterSize = true;
    // The index weights; those of this farm's economics (economic_weights.h) when empty.
    std::optional<IndexWeights> indexWeights;
    // Relative residual of the mixed model equations. On a farm of 100,000 sheep 1e-7 leaves every
    // EBV within 0.006 lb of the fully converged one, below the 0.01 the windows show, in three
    // quarters of the rounds that 1e-8 takes.
    double tolerance = 1e-7;
    int maxIterations = 5000;
};

// The results of one sheep; traits not evaluated hold 0.
struct SheepEvaluation {
    TraitValues ebv{};
    TraitValues accuracy{};  // expected correlation of EBV and true breeding value
    double index = 0;        // dollars: the index weights times the EBVs
    double indexAccuracy = 0;
};

struct SolverReport {
    int unknowns = 0;
    int iterations = 0;
    double relativeResidual = 0;
    bool converged = false;
};

struct EvaluationSeconds {
    double reading = 0, pedigree = 0, breedingValues = 0, accuracies = 0, reproduction = 0;
    double total() const { return reading + pedigree + breedingValues + accuracies + reproduction; }
};

struct Evaluation {
    PedigreeAnalysis analysis;
    TraitSelection traits = kAllEvaluatedTraits;
    TraitMatrix geneticCovariance{};  // of the five traits, from the project's genetic model
    TraitMatrix environmentalCovariance{};
    IndexWeights indexWeights;
    // The partial budget of this farm's economics and the sale-price weights, as read.
    EconomicBudget economics;
    IndexWeights salePriceWeights;
    std::vector<SheepEvaluation> results;  // position i is analysis.sheep[i]
    // Approximate prediction error (co)variances of each sheep's EBVs (zero rows and
    // columns for traits not evaluated).
    std::vector<TraitMatrix> predictionErrorVariance;
    // Litter size, when evaluated (empty vectors otherwise).
    bool evaluatesLitterSize = false;
    LitterSizeEvaluation litterSize;
    // Each sheep's place in its birth-year drop, under the index weights as they are.
    DropStanding standing;
    SolverReport solver;
    EvaluationSeconds seconds;

    int size() const { return static_cast<int>(results.size()); }
    const HeldSheep& sheep(int i) const { return analysis.sheep[static_cast<std::size_t>(i)]; }
    bool evaluates(int trait) const { return traits[static_cast<std::size_t>(trait)]; }
    // Whether the index weighs any evaluated trait.
    bool hasIndex() const {
        for (int trait = 0; trait < kEvaluatedTraitCount; ++trait)
            if (evaluates(trait) && indexWeights.dollarsPerPound[static_cast<std::size_t>(trait)] != 0) return true;
        return evaluatesLitterSize && indexWeights.dollarsPerLamb != 0;
    }
};

using EvaluationOutcome = Outcome<Evaluation>;

// Contemporary groups: flock, the sire's and the dam's flocks (the cross, which sets the
// breed mean and heterosis), sex and birth year. Only sheep with a record of one of the
// traits are grouped (kNoGroup otherwise); groups are numbered in the order of their first
// sheep, and groupCount is set to their number.
std::vector<int> contemporaryGroups(const PedigreeAnalysis& analysis, const std::vector<int>& traits, int& groupCount);
// The same groups but for sex: ram and ewe lambs of a year have the same sires, so the
// uncertainty of the sires' mean level is one for both (the accuracy approximation's level
// groups).
std::vector<int> levelGroups(const PedigreeAnalysis& analysis, const std::vector<int>& traits, int& groupCount);

// The pedigree, inbreeding and equivalent generations of the flock read from a project.
Outcome<PedigreeAnalysis> analysePedigree(FlockRecords records);
// Reads the project and analyses its pedigree; a database failure becomes the problem.
Outcome<PedigreeAnalysis> analyseProjectPedigree(Database& db);

// Breeding values of the flock under the project's genetic model (its genetic and
// environmental covariance matrices, as the simulation draws them).
EvaluationOutcome evaluateFlock(FlockRecords records, const GeneticParameters& model,
                                const EvaluationSettings& settings = {}, const EvaluationHooks& hooks = {});
// Reads the project over db and evaluates it; a database failure becomes the problem.
EvaluationOutcome evaluateProject(Database& db, const GeneticParameters& model, const EvaluationSettings& settings = {},
                                  const EvaluationHooks& hooks = {});

// A warning when the evaluation leaves out some of the traits the program records (empty when
// it takes them all): selection on the records of a trait left out biases the breeding
// values of the correlated traits evaluated.
std::string partialEvaluationWarning(const Evaluation& evaluation);

// The genetic variance of the index under the evaluation's weights, in dollars squared.
double indexGeneticVariance(const Evaluation& evaluation);

// Sets new index weights and recomputes every sheep's index, its accuracy and the drops'
// standing; cheap, so a window can follow the person's edits without evaluating again.
void applyIndexWeights(Evaluation& evaluation, const IndexWeights& weights);

}  // namespace tarnwick
