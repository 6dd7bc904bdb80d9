// The mating plan on a small farm: two rams, each the sire of half the ewes.
#include <gtest/gtest.h>

#include "evaluation/evaluation.h"
#include "flock_views/mating_plan.h"
#include "flock_views/matings.h"
#include "flock_views_fixture.h"

namespace tarnwick::testing {
namespace {

class MatingPlanTest : public FlockViewsTest {
protected:
    // Rams A and B and twenty ewes, the first ten A's daughters and the rest B's.
    void addFamilies() {
        ramA = addRam(kDorset, 2000);
        ramB = addRam(kDorset, 2000);
        for (int i = 0; i < 20; ++i) {
            const std::int32_t ewe = addEwe(kDorset, 800);
            set("Ewes", ewe, "SireID", i < 10 ? ramA : ramB);
            ewes.push_back(ewe);
        }
    }

    MatingPlan plan(double deltaF) {
        EvaluationOutcome evaluation = evaluateProject(session.projectDb, session.genetics);
        EXPECT_TRUE(evaluation.result) << evaluation.problem;
        const std::optional<MatingPlan> planned = planMatings(session, *evaluation.result, deltaF);
        EXPECT_TRUE(planned);
        return *planned;
    }

    std::int32_t ramA = 0, ramB = 0;
    std::vector<std::int32_t> ewes;
};

TEST_F(MatingPlanTest, GivesEachEweTheRamSheIsNotTheDaughterOf) {
    addFamilies();
    // A rate so small that the rams are used equally, ten ewes each.
    const MatingPlan planned = plan(1e-6);
    ASSERT_EQ(planned.flocks.size(), 1u);
    const FlockMatingPlan& flock = planned.flocks[0];
    EXPECT_EQ(flock.flockID, kDorset);
    EXPECT_EQ(flock.ewes, 20);
    ASSERT_EQ(flock.pairs.size(), 20u);
    EXPECT_DOUBLE_EQ(flock.plan.lambsInbreeding, 0) << "each ram mated to the other's daughters";
    for (const auto& [ewe, ram] : flock.pairs) {
        const bool daughterOfA = std::find(ewes.begin(), ewes.begin() + 10, ewe) != ewes.begin() + 10;
        EXPECT_EQ(ram, daughterOfA ? ramB : ramA);
    }
}

// The rate is a rise above every ram used equally, so equal use always holds it: two rams
// cannot be used more evenly than that.
TEST_F(MatingPlanTest, HoldsTheRateWhenTheRamsCanBeUsedEqually) {
    addFamilies();
    for (const double deltaF : {0.001, 0.01, 0.05}) {
        const FlockMatingPlan flock = plan(deltaF).flocks.at(0);
        EXPECT_TRUE(flock.limitMet) << deltaF;
        EXPECT_LE(flock.plan.ratePerGeneration, deltaF + 1e-9);
        EXPECT_LE(flock.plan.lambsIndex, flock.topRams.lambsIndex + 1e-9) << "the top rams' is the most";
    }
}

TEST_F(MatingPlanTest, ApplyAssignsEveryEweAsManualMatingDoes) {
    addFamilies();
    const std::int32_t otherFlockRam = addRam(kFinnsheep);
    const MatingPlan planned = plan(0.01);
    ui.notices.clear();
    ASSERT_TRUE(applyMatingPlan(session, planned));
    EXPECT_EQ(count("SELECT count(*) FROM Ewes WHERE MatedRamID IS NULL"), 0);
    EXPECT_EQ(count("SELECT TotalMates FROM Rams WHERE SheepID = " + std::to_string(otherFlockRam)), 0);
    expectMateCountsExact();
    ASSERT_EQ(ui.notices.size(), 1u);
    EXPECT_TRUE(ui.notices[0].changes.meets(ProjectChange::Matings));
    EXPECT_TRUE(plan(0.01).flocks.empty()) << "no ewe is left to plan for";
}

TEST_F(MatingPlanTest, AFlockWithTooFewRamsGetsNoPlan) {
    addRam(kFinnsheep);
    addEwes(41, kFinnsheep);
    const MatingPlan planned = plan(0.01);
    ASSERT_EQ(planned.flocks.size(), 1u);
    EXPECT_TRUE(planned.flocks[0].tooFewRams);
    EXPECT_TRUE(planned.flocks[0].pairs.empty());
    ASSERT_TRUE(applyMatingPlan(session, planned));
    EXPECT_EQ(count("SELECT count(*) FROM Ewes WHERE MatedRamID IS NOT NULL"), 0);
}

// Three rams can serve 100 ewes (auto-mate mates them); one of them already at 40 mates leaves
// the other two the 60 ewes he does not hold.
TEST_F(MatingPlanTest, ARamAtFortyMatesLeavesTheOthersTheRestOfTheEwes) {
    const std::int32_t full = addRam(kDorset, 2000);
    addRam(kDorset, 2000);
    addRam(kDorset, 2000);
    for (int i = 0; i < 100; ++i) ewes.push_back(addEwe(kDorset, 800));
    ASSERT_EQ(mateEwes(session, full, std::vector<std::int32_t>(ewes.begin(), ewes.begin() + 40)), 40);
    const MatingPlan planned = plan(0.01);
    ASSERT_EQ(planned.flocks.size(), 1u);
    const FlockMatingPlan& flock = planned.flocks[0];
    EXPECT_FALSE(flock.tooFewRams);
    EXPECT_EQ(flock.ewes, 60);
    ASSERT_TRUE(applyMatingPlan(session, planned));
    EXPECT_EQ(count("SELECT count(*) FROM Ewes WHERE MatedRamID IS NULL"), 0);
    expectMateCountsExact();
}

TEST(PlanDeltaF, ReadsAFractionOrAPercentWithinItsRange) {
    EXPECT_EQ(parsePlanDeltaF("0.01"), 0.01);
    EXPECT_EQ(parsePlanDeltaF("2.5%"), 0.025);
    EXPECT_EQ(parsePlanDeltaF("0.25"), 0.25);
    for (const char* bad : {"", "0", "-0.01", "0.3", "%", "1 %%", "abc", "nan"})
        EXPECT_FALSE(parsePlanDeltaF(bad)) << bad;
}

}  // namespace
}  // namespace tarnwick::testing
