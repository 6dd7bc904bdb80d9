// Culling at random: each sheep keeps its place in the random order from one culling to the
// next, so lambs kept once stay kept unless better-placed lambs arrive.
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

}  // namespace
}  // namespace tarnwick::testing
