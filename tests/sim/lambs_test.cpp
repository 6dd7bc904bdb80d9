/*
 * Tests the lamb stage: the death draw lambDeathDay and how its deaths are dated, ProcessLambs'
 * sixty-day and weaning weights, coming of age after 219 days, which sheep it weighs, the
 * sixtyDayWeight line and the invalid-sex message. Lambs are stored as status L rows through the
 * fixture's addSheep. LambDeath pairs the stage's draw with DisposeSheep, so the death tests can
 * count dead rows and their exit dates.
 */
#include "sim/lambs.h"

#include <cmath>

#include "sim/disposal.h"
#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

// The death test of one lamb as the lamb stage makes it, on a lamb already stored: the
// stage's draw, then the one way a sheep leaves.
void LambDeath(Session& session, std::int32_t sheepID, int sex, int litterSize, int birthdate) {
    // No day means the lamb survives; otherwise the day is its exit date.
    if (const std::optional<int> day = lambDeathDay(session.random, session.state.curDate, litterSize, birthdate))
        DisposeSheep(session, sheepID, sex, *day, "D");
}

class LambsTest : public SimTest {
protected:
    std::vector<std::int32_t> addLambs(int sex, int n, int ageInDays, int litterSize = 1) {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(addSheep(sex, kDorset, ageInDays, "L", litterSize));
        return ids;
    }
    std::string table(int sex) { return sex == kSexRam ? "Rams" : "Ewes"; }
};

TEST_F(LambsTest, DeathRisksDependOnAgeAndLitter) {
    struct Case {
        int ageInDays;
        int litterSize;
        double atBirth;  // share dated on the birth day
        double total;
    };
    // The total is the birth risk plus the later risk on the survivors, e.g. a 30-day single: 0.06
    // + 0.94 * 0.08 = 0.1352, about 406 of 3000. Lambs past 73 days have no birth share.
    const Case cases[] = {
        {30, 1, 0.06, 0.06 + 0.94 * 0.08},
        {30, 2, 0.03, 0.03 + 0.97 * 0.18},
        {150, 1, 0, 0.02},
        {250, 3, 0, 0.01},
    };
    // For 0.1352, sqrt(405.6) is about 20, so the four-deviation bound is about plus or minus 80.
    constexpr int kLambs = 3000;
    for (const Case& c : cases) {
        // Clearing the table keeps each case's counts to its own lambs.
        session.projectDb.Execute("DELETE FROM Ewes");
        const int birthdate = session.state.curDate - c.ageInDays;
        for (auto lamb : addLambs(kSexEwe, kLambs, c.ageInDays, c.litterSize))
            LambDeath(session, lamb, kSexEwe, c.litterSize, birthdate);
        const int dead = count("SELECT Count(*) FROM Ewes WHERE Status = 'D'");
        const int atBirth = count("SELECT Count(*) FROM Ewes WHERE Status = 'D' AND Exitdate = Birthdate");
        EXPECT_NEAR(dead, kLambs * c.total, 4 * std::sqrt(kLambs * c.total)) << c.ageInDays;
        if (c.atBirth > 0) {
            EXPECT_NEAR(atBirth, kLambs * c.atBirth, 4 * std::sqrt(kLambs * c.atBirth));
        }
        // Lambs up to 73 days old may die from their birth day; older ones die only within the
        // last 73-day period.
        const int earliestDeath = c.ageInDays <= 73 ? birthdate : session.state.curDate - 73;
        EXPECT_EQ(count("SELECT Count(*) FROM Ewes WHERE Status = 'D' AND (Exitdate < " +
                        std::to_string(earliestDeath) + " OR Exitdate > " + std::to_string(session.state.curDate) +
                        ")"),
                  0);
    }
}

TEST_F(LambsTest, SixtyDayAndWeaningWeightsAreTakenOnceAfterFifteenDays) {
    // At 10 days old, the first run takes no sixty-day weight.
    const auto lambs = addLambs(kSexRam, 30, 10);
    ProcessLambs(session, kSexRam);
    for (auto lamb : lambs) EXPECT_TRUE(get("Rams", lamb, "SixtyDayWeight").isNull());

    session.state.curDate += 73;  // 83 days old
    ProcessLambs(session, kSexRam);
    int weighed = 0;
    for (auto lamb : lambs) {
        if (get("Rams", lamb, "Status").toText() != "L") continue;
        ++weighed;
        EXPECT_FALSE(get("Rams", lamb, "SixtyDayWeight").isNull());
        // The weaning weight is the current weight when it is taken.
        EXPECT_EQ(get("Rams", lamb, "TrueWeaningWeight").toDouble(), get("Rams", lamb, "currentWeight").toDouble());
    }
    // More than half of the 30 lambs are expected to survive.
    EXPECT_GT(weighed, 15);

    // Dead weighed lambs are returned to L, so the third run sees every weighed lamb; an unchanged
    // sum shows none was weighed again.
    session.projectDb.Execute("UPDATE Rams SET Status = 'L', Exitdate = null WHERE SixtyDayWeight IS NOT NULL");
    const double kept = session.projectDb.scalar("SELECT Sum(SixtyDayWeight) FROM Rams").toDouble();
    session.state.curDate += 73;  // 156 days old: nothing is taken again
    ProcessLambs(session, kSexRam);
    EXPECT_EQ(session.projectDb.scalar("SELECT Sum(SixtyDayWeight) FROM Rams").toDouble(), kept);
}

TEST_F(LambsTest, LambsComeOfAgeAfter219Days) {
    // At 220 days a lamb comes of age; at 219 it is never active, though it may have died.
    const auto older = addLambs(kSexEwe, 20, 220);
    const auto younger = addLambs(kSexEwe, 20, 219);
    ProcessLambs(session, kSexEwe);
    for (auto lamb : older) EXPECT_NE(get("Ewes", lamb, "Status").toText(), "L");
    for (auto lamb : younger) EXPECT_NE(get("Ewes", lamb, "Status").toText(), "A");
    EXPECT_GT(count("SELECT Count(*) FROM Ewes WHERE Status = 'A'"), 15);
}

TEST_F(LambsTest, LambsAndYoungLeaversAreWeighedAdultsAreNot) {
    const auto lambs = addLambs(kSexEwe, 5, 100);
    const std::int32_t adult = addEwe(kDorset, 1000);
    // A 200-day ewe that left 10 days ago is still weighed; the 1000-day adult is not.
    const std::int32_t youngLeaver = addEwe(kDorset, 200);
    set("Ewes", youngLeaver, "Status", "D");
    set("Ewes", youngLeaver, "Exitdate", session.state.curDate - 10);
    // -1 marks each weight as not yet taken.
    session.projectDb.Execute("UPDATE Ewes SET currentWeight = -1");
    ProcessLambs(session, kSexEwe);
    for (auto lamb : lambs) EXPECT_GT(get("Ewes", lamb, "currentWeight").toInt(), 0);
    EXPECT_GT(get("Ewes", youngLeaver, "currentWeight").toInt(), 0);
    EXPECT_EQ(get("Ewes", adult, "currentWeight").toInt(), -1);
}

TEST(SixtyDayWeight, LiesOnTheLineFromBirthToNow) {
    // Birth weight plus the gain per day from birth to now, times 60.
    EXPECT_DOUBLE_EQ(sixtyDayWeight(40, 8.0, 28), 38.0);   // 8 + 20 / 40 * 60
    EXPECT_DOUBLE_EQ(sixtyDayWeight(20, 8.0, 28), 68.0);   // 8 + 20 / 20 * 60
    EXPECT_DOUBLE_EQ(sixtyDayWeight(80, 10.0, 50), 40.0);  // 10 + 40 / 80 * 60
}

TEST_F(LambsTest, AnInvalidSexIsReported) {
    // 3 is neither sex, so nothing is processed and one error message is shown.
    ProcessLambs(session, 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: an invalid sex was given to the ProcessLambs procedure.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
}

}  // namespace
}  // namespace tarnwick::testing
