// Culling by the plan on a small farm: two unrelated rams, each the sire of half the ram lambs.
#include <gtest/gtest.h>

#include "flock_views/culling_plan.h"
#include "flock_views_fixture.h"

namespace tarnwick::testing {
namespace {

class CullingPlanTest : public FlockViewsTest {
protected:
    // Rams A and B, ten open ewes, and ten ram lambs of those ewes, the first five A's sons.
    void addFamilies() {
        ramA = addRam(kDorset, 2000);
        ramB = addRam(kDorset, 2000);
        const std::vector<std::int32_t> ewes = addEwes(10);
        for (int i = 0; i < 10; ++i) {
            const std::int32_t lamb = addRam(kDorset, 60, "L");
            set("Rams", lamb, "SireID", i < 5 ? ramA : ramB);
            set("Rams", lamb, "DamID", ewes[static_cast<std::size_t>(i)]);
            (i < 5 ? sonsOfA : sonsOfB).push_back(lamb);
        }
    }

    int keptOf(const std::vector<std::int32_t>& lambs) {
        int kept = 0;
        for (const std::int32_t lamb : lambs)
            kept += count("SELECT count(*) FROM Rams WHERE Status = 'L' AND SheepID = " + std::to_string(lamb));
        return kept;
    }

    std::int32_t ramA = 0, ramB = 0;
    std::vector<std::int32_t> sonsOfA, sonsOfB;
};

TEST_F(CullingPlanTest, KeepsLambsOfBothFamiliesUnderATightRateAndMatesTheOpenEwes) {
    addFamilies();
    KeepLimits keep;
    keep.ramLambs = 2;
    Culling culling(CullingPlan{keep, KeepOrder::Plan, {}, 1e-6}, 1);
    EXPECT_EQ(culling.apply(session), 8u);
    EXPECT_EQ(keptOf(sonsOfA), 1) << "two half brothers are more related than lambs kept at random";
    EXPECT_EQ(keptOf(sonsOfB), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Ewes WHERE Status = 'A' AND MatedRamID IS NULL"), 0);
    expectMateCountsExact();
}

TEST_F(CullingPlanTest, KeepsAdultRamsOfBothFamiliesUnderATightRate) {
    const std::int32_t sireX = addRam(kDorset, 3000, "D"), sireY = addRam(kDorset, 3000, "D");
    std::vector<std::int32_t> sonsOfX, sonsOfY;
    for (int i = 0; i < 6; ++i) {
        const std::int32_t son = addRam(kDorset, 1000);
        set("Rams", son, "SireID", i < 3 ? sireX : sireY);
        (i < 3 ? sonsOfX : sonsOfY).push_back(son);
    }
    addEwes(10);
    KeepLimits keep;
    keep.rams = 2;
    Culling culling(CullingPlan{keep, KeepOrder::Plan, {}, 1e-6}, 1);
    EXPECT_EQ(culling.apply(session), 4u);
    const auto adultsOf = [&](const std::vector<std::int32_t>& rams) {
        int kept = 0;
        for (const std::int32_t ram : rams)
            kept += count("SELECT count(*) FROM Rams WHERE Status = 'A' AND SheepID = " + std::to_string(ram));
        return kept;
    };
    EXPECT_EQ(adultsOf(sonsOfX), 1);
    EXPECT_EQ(adultsOf(sonsOfY), 1);
}

TEST_F(CullingPlanTest, KeepsEveryLambOfAKindWithoutALimit) {
    addFamilies();
    addEwe(kDorset, 60, "L");
    KeepLimits keep;
    keep.ewes = 10;
    Culling culling(CullingPlan{keep, KeepOrder::Plan, {}, 0.01}, 1);
    EXPECT_EQ(culling.apply(session), 0u);
    EXPECT_EQ(keptOf(sonsOfA) + keptOf(sonsOfB), 10);
    EXPECT_EQ(count("SELECT count(*) FROM Ewes WHERE Status = 'L'"), 1);
}

TEST(KeepOrder, ReadsEachChoice) {
    EXPECT_EQ(parseKeepOrder("index"), KeepOrder::Index);
    EXPECT_EQ(parseKeepOrder("random"), KeepOrder::Random);
    EXPECT_EQ(parseKeepOrder("age"), KeepOrder::Age);
    EXPECT_EQ(parseKeepOrder("plan"), KeepOrder::Plan);
    EXPECT_FALSE(parseKeepOrder("Plan"));
    EXPECT_FALSE(parseKeepOrder(""));
}

}  // namespace
}  // namespace tarnwick::testing
