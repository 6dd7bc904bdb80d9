#pragma once
#include <optional>
#include <span>
#include <vector>

#include "evaluation/evaluation.h"

// Figures drawn from an evaluation for a set of sheep or by birth year: each costs one pass
// over the sheep, so windows can recompute them at will.
namespace tarnwick {

// How well EBVs predicted the true breeding values the simulation knows, for a set of sheep.
struct RealisedAccuracy {
    int sheep = 0;
    std::optional<double> correlation;  // of EBV and true value; none without spread in both
    std::optional<double> regression;   // of true value on EBV: 1 when the EBVs are unbiased
    // Their standard errors, from the spread about the line (none below four sheep): a
    // cohort of a few dozen sheep tells the regression only to within a few tenths.
    std::optional<double> correlationError;
    std::optional<double> regressionError;
    double meanEbv = 0;
    double meanTrueValue = 0;
};
// The index of a sheep's true breeding values under the evaluation's index weights.
double trueIndex(const Evaluation& evaluation, int sheep);

RealisedAccuracy realisedAccuracy(std::span<const double> estimated, std::span<const double> truth);
RealisedAccuracy traitRealisedAccuracy(const Evaluation& evaluation, std::span<const int> sheep, int trait);
// The same for the selection index against the index of the true values.
RealisedAccuracy indexRealisedAccuracy(const Evaluation& evaluation, std::span<const int> sheep);

// Sets of sheep, as positions in the evaluation.
std::vector<int> sheepOnFarm(const PedigreeAnalysis& analysis);
// Sheep born in the 365 days up to the evaluation date.
std::vector<int> lambsOfLastYear(const PedigreeAnalysis& analysis);
std::vector<int> sheepWithOwnRecord(const PedigreeAnalysis& analysis, int trait);

// Means of one birth year (and flock, when the rows are split by flock).
struct TrendRow {
    int birthYear = 0;
    int flockID = 0;  // 0 for all flocks together
    int sheep = 0;
    double meanInbreeding = 0;
    TraitValues meanEbv{};
    TraitValues meanTrueBreedingValue{};
    // Means of the records the program shows, over the sheep that have one.
    TraitValues meanRecord{};
    std::array<int, kEvaluatedTraitCount> records{};
    double meanIndex = 0;
    double meanTrueIndex = 0;
    double meanLitterEbv = 0;  // lambs per lambing
    double meanTrueLitter = 0;
};
// Rows by birth year, then flock; with byFlock false one row per birth year.
std::vector<TrendRow> birthYearTrends(const Evaluation& evaluation, bool byFlock);

struct BirthYearInbreeding {
    int birthYear = 0;
    int born = 0;
    double meanInbreeding = 0;
    // Mean individual rate of inbreeding per generation of those with more than one
    // equivalent generation of known pedigree.
    std::optional<double> meanRatePerGeneration;
};

struct InbreedingSummary {
    std::vector<BirthYearInbreeding> byBirthYear;
    int sheepOnFarm = 0;
    double meanInbreedingOnFarm = 0;
    std::optional<double> meanRelationshipOnFarm;   // over all pairs of sheep on the farm
    std::optional<double> ratePerGeneration;        // mean over the sheep on the farm
    std::optional<double> effectivePopulationSize;  // 1 / (2 rate), when the rate is above 0
};
InbreedingSummary summariseInbreeding(const PedigreeAnalysis& analysis);

}  // namespace tarnwick
