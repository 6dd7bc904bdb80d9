// Litter size: what one lambing tells of the dam's liability, and the lambings the lambs show.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "evaluation/litter_size.h"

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
