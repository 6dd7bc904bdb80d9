// Culling at random keeps each sheep's place from one culling to the next; culling by the plan
// on a small farm: two unrelated rams, each the sire of half the ram lambs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flock_views/culling_plan.h"
#include "flock_views_fixture.h"

namespace tarnwick::testing {
namespace {

class CullingPlanTest : public FlockViewsTest {
protected:
    std::set<std::int32_t> eweLambsOnFarm() {
        std::set<std::int32_t> ids;
        for (Recordset rows = session.projectDb.OpenRecordset("SELECT SheepID FROM Ewes WHERE Status = 'L'");
             !rows.eof(); rows.MoveNext())
            ids.insert(rows.field(0).toInt());
        return ids;
    }
    void addEweLambs(int n) {
        for (int i = 0; i < n; ++i) addEwe(kDorset, 30, "L");
    }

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

// Twenty lambs, ten kept; ten newborns come, ten kept again. With one place per lamb the ten
// kept are the ten placed first of all thirty lambs ever offered (a lamb culled before was
// placed after all ten kept then), so two thirds of them are old ones, against a half if the
// order were drawn anew each time.
TEST_F(CullingPlanTest, LambsKeptAtRandomKeepTheirPlaceWhenNewbornsCome) {
    for (const KeepOrder by : {KeepOrder::Random, KeepOrder::Age}) {
        CullingPlan plan;
        plan.keep.eweLambs = 10;
        plan.by = by;
        constexpr int kFarms = 40;
        int stayed = 0;
        for (int seed = 1; seed <= kFarms; ++seed) {
            session.projectDb.Execute("DELETE FROM Ewes");
            addEweLambs(20);
            Culling culling(plan, static_cast<std::uint64_t>(seed));
            ASSERT_EQ(culling.apply(session), 10u);
            const std::set<std::int32_t> keptFirst = eweLambsOnFarm();
            addEweLambs(10);
            ASSERT_EQ(culling.apply(session), 10u);
            const std::set<std::int32_t> keptThen = eweLambsOnFarm();
            stayed += static_cast<int>(std::count_if(keptThen.begin(), keptThen.end(),
                                                     [&](std::int32_t id) { return keptFirst.contains(id); }));
        }
        EXPECT_NEAR(stayed / (10.0 * kFarms), 2.0 / 3.0, 0.06);
    }
}

TEST_F(CullingPlanTest, TheSameSeedKeepsTheSameLambs) {
    CullingPlan plan;
    plan.keep.eweLambs = 5;
    plan.by = KeepOrder::Random;
    addEweLambs(15);
    std::vector<std::set<std::int32_t>> kept;
    for (const std::uint64_t seed : {3u, 3u, 4u}) {
        session.projectDb.Execute("UPDATE Ewes SET Status = 'L', Exitdate = NULL");
        ASSERT_EQ(Culling(plan, seed).apply(session), 10u);
        kept.push_back(eweLambsOnFarm());
    }
    EXPECT_EQ(kept[0], kept[1]);
    EXPECT_NE(kept[0], kept[2]);
}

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
