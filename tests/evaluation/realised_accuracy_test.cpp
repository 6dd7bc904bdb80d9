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
}

}  // namespace
}  // namespace tarnwick::testing
