// Litter size: what one lambing tells of the dam's liability, and the lambings the lambs show.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/day_number.h"
#include "evaluation/litter_size.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"

namespace tarnwick::testing {
namespace {

constexpr double kNever = 10;  // a threshold no liability reaches

TEST(LitterSizeTest, TheScaleOfALambingFollowsTheThresholds) {
    struct Case {
        std::vector<double> thresholds;
        double spread, mean, perUnit, variance;
    };
    const double density = 1 / std::sqrt(2 * std::numbers::pi);
    const Case cases[] = {
        // Only singles: nothing to learn.
        {{kNever, kNever, kNever, kNever, kNever}, 1, 1, 0, 0},
        // Singles and twins, half and half: one unit of liability moves the mean by the density.
        {{0, kNever, kNever, kNever, kNever}, 1, 1.5, density, 0.25},
        // The same with twice the spread: half the slope.
        {{0, kNever, kNever, kNever, kNever}, 2, 1.5, density / 2, 0.25},
        // Every ewe has at least twins, half of them triplets.
        {{-kNever, 0, kNever, kNever, kNever}, 1, 2.5, density, 0.25},
    };
    for (const Case& c : cases) {
        const LitterScale scale = litterScale(c.thresholds, c.spread);
        // A threshold of 10 leaves a chance of the order of 1e-6 at a spread of 2.
        EXPECT_NEAR(scale.meanLambs, c.mean, 1e-5);
        EXPECT_NEAR(scale.lambsPerUnit, c.perUnit, 1e-5);
        EXPECT_NEAR(scale.variance, c.variance, 1e-5);
    }
}

// Under selection a flock's level moves off the breed's base: a lambing is then read with the
// slope and noise the thresholds have at the level its group's mean litter shows.
TEST(LitterSizeTest, AGroupIsReadAtTheLevelItsMeanLitterShows) {
    const double density = 1 / std::sqrt(2 * std::numbers::pi);
    const auto at = [&](double z) { return std::exp(-0.5 * z * z) * density; };
    struct Case {
        std::vector<double> thresholds;
        double meanLambs, level, perUnit, variance;  // variance before the genetic part comes off
    };
    const Case cases[] = {
        // Singles and twins half and half: the level sits on the threshold.
        {{0, kNever, kNever, kNever, kNever}, 1.5, 0, density, 0.25},
        // Three quarters twins: the level has moved up by the 75th percentile.
        {{0, kNever, kNever, kNever, kNever}, 1.75, 0.6744898, at(0.6744898), 0.1875},
        // As many singles as triplets (Phi(-0.5) each), twins between: the level is halfway
        // between the thresholds, and a litter lies one lamb off the mean in either tail.
        {{-0.5, 0.5, kNever, kNever, kNever}, 2, 0, 2 * at(0.5), 2 * 0.3085375},
        // The same litters from thresholds one unit lower: the level is one unit lower too.
        {{-1.5, -0.5, kNever, kNever, kNever}, 2, -1, 2 * at(0.5), 2 * 0.3085375},
    };
    const double genetic = 0.1;
    for (const Case& c : cases) {
        EXPECT_NEAR(liabilityLevel(c.thresholds, 1, c.meanLambs), c.level, 1e-6);
        const LitterScale scale = litterScaleAt(c.thresholds, 1, genetic, c.meanLambs);
        EXPECT_NEAR(scale.meanLambs, c.meanLambs, 1e-6);
        EXPECT_NEAR(scale.lambsPerUnit, c.perUnit, 1e-6);
        EXPECT_NEAR(scale.variance, c.variance - c.perUnit * c.perUnit * genetic, 1e-6);
    }
}

// A flock whose litters sit a unit of liability above its breed's thresholds, as selection leaves
// it: its lambings are read with the slope there, not with the one at the breed's base.
TEST(LitterSizeTest, AFlockAboveItsBreedsThresholdsIsReadAtItsOwnLevel) {
    constexpr double kGenetic = 0.1, kEnvironmental = 0.9;
    GeneticParameters model;
    model.gvMatrix.assign(7, std::vector<double>(7, 0.0));
    model.evMatrix.assign(7, std::vector<double>(7, 0.0));
    model.gvMatrix[kLitterSize][kLitterSize] = std::sqrt(kGenetic);
    model.evMatrix[kLitterSize][kLitterSize] = std::sqrt(kEnvironmental);
    for (int period = 1; period <= 5; ++period) {
        model.fertilityMatrixes[kDorset][1][period] = 0.5;  // singles below, twins above
        model.fertilityMatrixes[kDorset][2][period] = 1.5;  // triplets above
        for (int row = 3; row <= 5; ++row) model.fertilityMatrixes[kDorset][row][period] = kNever;
    }
    // 40 founder ewes, then one lamb of each: 10 singles, 20 twins and 10 triplets, born the
    // same day, a mean of 2 that the thresholds give at a level of 1.
    constexpr int kEwes = 40;
    const int lambingDay = dayNumber(2005, 3, 14);
    std::vector<int> sires(2 * kEwes, kUnknownParent), dams(2 * kEwes, kUnknownParent);
    std::vector<HeldSheep> sheep(2 * kEwes);
    for (int ewe = 0; ewe < kEwes; ++ewe) {
        HeldSheep& dam = sheep[static_cast<std::size_t>(ewe)];
        dam.flockID = kDorset;
        dam.sex = kSexEwe;
        HeldSheep& lamb = sheep[static_cast<std::size_t>(kEwes + ewe)];
        lamb.flockID = kDorset;
        lamb.birthdate = lambingDay;
        lamb.bornInLitterOf = ewe < 10 ? 1 : ewe < 30 ? 2 : 3;
        dams[static_cast<std::size_t>(kEwes + ewe)] = ewe;
    }
    const Pedigree pedigree = Pedigree::fromParents(sires, dams);
    std::vector<double> mendelian(2 * kEwes, 1.0), multiple(2 * kEwes, 1.0);
    for (int lamb = kEwes; lamb < 2 * kEwes; ++lamb) mendelian[static_cast<std::size_t>(lamb)] = 0.75;

    const LitterSizeEvaluation evaluation =
        evaluateLitterSize(sheep, pedigree, mendelian, multiple, model, lambingDay, 1e-10, false);
    ASSERT_EQ(evaluation.records, kEwes);
    ASSERT_TRUE(evaluation.converged);
    // The whole liability's spread is 1: at the level 1 both thresholds lie half a unit off.
    const double density = std::exp(-0.125) / std::sqrt(2 * std::numbers::pi);
    EXPECT_NEAR(evaluation.lambsPerUnit, 2 * density, 1e-6);
    // Triplets' dams above singles' dams, twins' dams between.
    EXPECT_GT(evaluation.ebv[35], evaluation.ebv[15]);
    EXPECT_GT(evaluation.ebv[15], evaluation.ebv[5]);
}

TEST(LitterSizeTest, EachDamAndDayIsOneLambing) {
    const int U = kUnknownParent;
    // Founders 0 (ram) and 1, 2 (ewes); twins 3 and 4 of ewe 1, a single 5 of ewe 2, and lamb 6
    // of ewe 1 born after today.
    const Pedigree pedigree = Pedigree::fromParents({U, U, U, 0, 0, 0, 0}, {U, U, U, 1, 1, 2, 1});
    std::vector<HeldSheep> sheep(7);
    const int today = 1000;
    const int days[] = {0, 0, 0, 900, 900, 950, 1010};
    const int litters[] = {1, 1, 1, 2, 2, 1, 1};
    for (std::size_t i = 0; i < sheep.size(); ++i) {
        sheep[i].birthdate = days[i];
        sheep[i].bornInLitterOf = litters[i];
    }
    const std::vector<Lambing> lambings = shownLambings(sheep, pedigree, today);
    ASSERT_EQ(lambings.size(), 2u);
    EXPECT_EQ(lambings[0].dam, 1);
    EXPECT_EQ(lambings[0].lambs, 2);
    EXPECT_EQ(lambings[1].dam, 2);
    EXPECT_EQ(lambings[1].lambs, 1);
}

}  // namespace
}  // namespace tarnwick::testing
