// The evaluation judged by the truth only a simulation knows: on a farm run for twenty years
// with auto-mating, EBVs must track the true breeding values.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluation/flock_summaries.h"
#include "evaluation_fixture.h"

namespace tarnwick::testing {
namespace {

// Dorset and Finnsheep flocks of six rams and eighty ewes kept at that size: each period
// the oldest adults above it are culled and lambs beyond three ram lambs and thirty ewe
// lambs sold at random, so that nothing but chance chooses the parents.
TEST(RealisedAccuracyTest, TwentyYearsOfAutoMatingGiveUnbiasedYearlingWeightEbvs) {
    FlockSizes founders{};
    const FlockLimits limits{6, 3, 80, 30};
    for (const int flock : {kDorset, kFinnsheep}) {
        founders[kRams][flock - 1] = limits.adultRams;
        founders[kEwes][flock - 1] = limits.adultEwes;
    }
    SimulatedFarm farm(2020, &founders);
    ASSERT_TRUE(farm.loaded);
    ASSERT_TRUE(farm.run(5 * 20, {{kDorset, limits}, {kFinnsheep, limits}}));

    const EvaluationOutcome outcome = evaluateFlock(farm.records(), farm.session.genetics);
    ASSERT_TRUE(outcome.result) << outcome.problem;
    const Evaluation& evaluation = *outcome.result;
    const std::vector<int> recorded = sheepWithOwnRecord(evaluation.analysis, kYearlingWeight);
    ASSERT_GT(recorded.size(), 1000u);
    const RealisedAccuracy realised = traitRealisedAccuracy(evaluation, recorded, kYearlingWeight);
    const double genetic = evaluation.geneticCovariance[kYearlingWeight][kYearlingWeight];
    const double heritability =
        genetic / (genetic + evaluation.environmentalCovariance[kYearlingWeight][kYearlingWeight]);
    // Measured: correlation 0.76 against 0.47, regression 0.96.
    EXPECT_GE(*realised.correlation, std::sqrt(heritability));
    EXPECT_NEAR(*realised.regression, 1.0, 0.1);

    // Litter size from the ewes' own lambings: for ewes with three or more, the realised
    // accuracy is the one reported.
    const LitterSizeEvaluation& litter = evaluation.litterSize;
    std::vector<double> ebv, truth;
    double reported = 0;
    for (int i = 0; i < evaluation.size(); ++i)
        if (litter.lambings[static_cast<std::size_t>(i)] >= 3) {
            ebv.push_back(litter.ebv[static_cast<std::size_t>(i)]);
            truth.push_back(evaluation.sheep(i).trueLitterSizeValue);
            reported += litter.accuracy[static_cast<std::size_t>(i)];
        }
    ASSERT_GT(ebv.size(), 100u);
    const RealisedAccuracy ewes = realisedAccuracy(ebv, truth);
    EXPECT_NEAR(*ewes.correlation, reported / static_cast<double>(ebv.size()), 0.1);
    EXPECT_NEAR(*ewes.regression, 1.0, 0.25);
}

}  // namespace
}  // namespace tarnwick::testing
