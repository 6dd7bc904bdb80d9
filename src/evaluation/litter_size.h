#pragma once
#include <span>
#include <stop_token>
#include <vector>

#include "evaluation/flock_records.h"
#include "evaluation/pedigree.h"

// Breeding values for litter size from the lambings the grids show. The simulation draws a
// litter from a liability, the ewe's litter-size breeding value plus a new normal deviate at
// every lambing, cut by thresholds of her breed and the season of the mating. So a ewe's
// lambings are repeated records of her breeding value with no permanent environment (its
// variance is 0 in the project's model: the repeatability is the heritability), and each
// lambing is a record on the scale of lambs, linear in the liability near the level of the
// ewes it was drawn among, with a slope and a noise set by the thresholds at that level.
// Selection moves that level away from the breed's base, and with it the lambs a unit of
// liability brings, so each contemporary group is read at its own level. The evaluation
// works on the liability scale, the scale of the simulation's own breeding values, and shows
// lambs per lambing.
namespace tarnwick {

struct GeneticParameters;

// One lambing: a dam and a day, with the litter size her lambs were born in.
struct Lambing {
    int dam = 0;  // pedigree position
    int day = 0;
    int lambs = 0;
};

// The lambings the held lambs show up to today: one per dam and birth day, whichever of
// the litter's lambs are still held. A dam not held is left out.
std::vector<Lambing> shownLambings(std::span<const HeldSheep> sheep, const Pedigree& pedigree, int today);

// What one lambing tells on the liability scale, at a breeding value of 0: its expected
// litter size, the lambs gained per unit of liability and the variance of the litter size.
struct LitterScale {
    double meanLambs = 0;
    double lambsPerUnit = 0;
    double variance = 0;
};
// For thresholds in increasing order (litters of 1|2 to 5|6) and the spread of the deviate.
LitterScale litterScale(std::span<const double> thresholds, double spread);

// The liability level at which the thresholds give a mean litter of meanLambs (at a level of
// 0 the thresholds are as given; beyond +-10 it is held there).
double liabilityLevel(std::span<const double> thresholds, double spread, double meanLambs);

// What a lambing tells of a ewe among ewes whose mean litter is meanLambs and whose genetic
// values spread by geneticVariance around their level, with spread the whole liability's:
// the slope of lambs on her breeding value averaged over those ewes, and the variance of the
// litter about its line (the genetic part taken out).
LitterScale litterScaleAt(std::span<const double> thresholds, double spread, double geneticVariance,
                          double meanLambs);

struct LitterSizeEvaluation {
    // By pedigree position, on the liability scale.
    std::vector<double> ebv;
    std::vector<double> accuracy;
    std::vector<int> lambings;  // of each ewe
    std::vector<int> lambs;     // born in those lambings
    // Lambs per lambing per unit of liability, the mean over the farm's lambings: what the
    // windows multiply the breeding values by to show them in lambs per lambing.
    double lambsPerUnit = 0;
    double geneticVariance = 0;  // on the liability scale
    int records = 0;
    int iterations = 0;
    bool converged = false;
    bool cancelled = false;

    // A value on the liability scale in lambs per lambing.
    double inLambs(double liability) const { return liability * lambsPerUnit; }
};

// The repeated-records animal model with contemporary groups of the dam's flock and lambing
// run, each read at the level its mean litter shows, under the genetic model's litter-size
// variances and thresholds, solved by conjugate gradients; accuracies exact (from the inverse
// of the equations) or approximated as for the weights. mendelian and varianceMultiple are the
// pedigree's Mendelian sampling variances and genetic variances as multiples of the genetic
// variance.
LitterSizeEvaluation evaluateLitterSize(std::span<const HeldSheep> sheep, const Pedigree& pedigree,
                                        std::span<const double> mendelian, std::span<const double> varianceMultiple,
                                        const GeneticParameters& model, int today, double tolerance,
                                        bool exactAccuracies, const std::stop_token& stop = {});

}  // namespace tarnwick
