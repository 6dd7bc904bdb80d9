#include <gtest/gtest.h>

#include "base/numbers.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

using testing::SessionTest;

// Weighs one stored sheep as the period's stages weigh each row they read: the row's fields
// through drawCurrentWeight, the weight written back.
void updateCurrentWeight(Session& session, std::int32_t sheepID, int sex) {
    const std::string table = sex == kSexRam ? "Rams" : "Ewes";
    const Recordset rs = session.projectDb.OpenRecordset(
        "SELECT Status, Birthdate, ExitDate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, pheMatureWeight "
        "FROM " + table + " WHERE SheepID = ?",
        {sheepID});
    const WeighingFields fields{rs["Status"],           rs["Birthdate"],         rs["ExitDate"],
                                rs["pheBirthWeight"],   rs["pheWeaningWeight"], rs["pheYearlingWeight"],
                                rs["pheMatureWeight"]};
    const std::int64_t weight = drawCurrentWeight(session.random, fields, session.state.curDate);
    session.projectDb.Execute("UPDATE " + table + " SET currentWeight = ? WHERE SheepID = ?",
                              {static_cast<long long>(weight), sheepID});
}

constexpr int kToday = 36892;

TEST(Interpolate, StraightLineThatExtrapolatesAndAveragesPointsTooClose) {
    EXPECT_DOUBLE_EQ(Interpolate(60, 0, 40, 8, 28), 38);
    EXPECT_DOUBLE_EQ(Interpolate(-20, 0, 40, 8, 28), -2);
    EXPECT_DOUBLE_EQ(Interpolate(10, 0, 40, 8, 28), 13);
    EXPECT_DOUBLE_EQ(Interpolate(5, 3, 3.0005, 1, 2), 1.5);
    EXPECT_DOUBLE_EQ(Interpolate(5, 3, 2, 1, 2), 1.5);  // falling x counts as too close
}

class CurrentWeightTest : public SessionTest {
protected:
    void SetUp() override {
        makeDefaultProject();
        session.state.curDate = kToday;
    }

    void addSheep(const std::string& table, int id, const std::string& status, int birthdate, const char* exitdate) {
        session.projectDb.Execute(
            "INSERT INTO " + table +
                " (SheepID, Status, Birthdate, Exitdate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, "
                "pheMatureWeight) VALUES (?, ?, ?, " + exitdate + ", 9.5, 70, 130, 150)",
            {id, status, birthdate});
    }

    int weightOf(const std::string& table, int id) {
        return session.projectDb.scalar("SELECT currentWeight FROM " + table + " WHERE SheepID = ?", {id}).toInt();
    }

    // The weight updateCurrentWeight must store when its base weight is base plus spread
    // times one deviate (spread 0: no deviate), replayed on a copy of the session's stream.
    int expectedWeight(double base, double spread) {
        RandomSource replay = session.random;
        const double w = static_cast<double>(roundHalfEven(spread == 0 ? base : base + spread * replay.NormalDeviate()));
        return static_cast<int>(roundHalfEven(w + replay.NormalDeviate() * 0.01 * w));
    }
};

TEST_F(CurrentWeightTest, FollowsTheGrowthCurveByAgeWithItsRandomTerms) {
    struct Case {
        const char* status;
        int birthdate;
        const char* exitdate;
        double base, spread;
    };
    const Case cases[] = {
        {"L", kToday - 2, "NULL", 10, 0},                                     // age -1: birth weight, rounded to even
        {"L", kToday - 4, "NULL", 10, 0},                                     // age 1
        {"L", kToday - 5, "NULL", Interpolate(2, 0, 120, 9.5, 70), 1},        // age 2
        {"L", kToday - 123, "NULL", 70, 1},                                   // age 120: the weaning weight
        {"A", kToday - 124, "NULL", Interpolate(121, 120, 365, 70, 130), 2},  // age 121
        {"A", kToday - 368, "NULL", 130, 2},                                  // age 365
        {"A", kToday - 369, "NULL", Interpolate(366, 365, 420, 130, 150), 2},
        {"A", kToday - 423, "NULL", 150, 2},
        {"A", kToday - 2000, "NULL", 150, 2},
        // Left the farm at 400 days, long ago: weighed at its exit age, without the offset.
        {"D", kToday - 4000, "33292", Interpolate(400, 365, 420, 130, 150), 2},
        {"S", kToday - 130, "36832", Interpolate(70, 0, 120, 9.5, 70), 1},
    };
    int id = 1;
    for (const Case& c : cases) {
        for (const std::string table : {"Rams", "Ewes"}) {
            addSheep(table, id, c.status, c.birthdate, c.exitdate);
            const int expected = expectedWeight(c.base, c.spread);
            updateCurrentWeight(session, id, table == "Rams" ? 1 : 2);
            EXPECT_EQ(weightOf(table, id), expected) << table << " born " << kToday - c.birthdate << " days ago";
            ++id;
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tarnwick
