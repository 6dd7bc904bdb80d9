/*
 * Runs ProcessEwes, the ewe stage of a period, on small flocks built with the SimTest fixture. It
 * checks the pregnancy test and the sire and lambing day it records, the ewes it leaves untested,
 * the lines it writes to the debug log and its age-dependent death draw. setConception fixes a
 * breed's test outcome, so only the deaths stay random. The tests therefore assert only on living
 * ewes and use statistical bounds for counts.
 */
#include "sim/ewe_processing.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "sim/disposal.h"
#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

class EweProcessingTest : public SimTest {
protected:
    // Young ewes die in 1 percent of periods; the tests look at the living ones.
    bool alive(std::int32_t ewe) { return get("Ewes", ewe, "Status").toText() == "A"; }

    // Closing the stream flushes its output to sheep_info.txt before the file is read back whole;
    // the stream stays closed afterwards.
    std::string debugText() {
        session.debug.close();
        std::ifstream in(dir.file("sheep_info.txt"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(EweProcessingTest, ConceptionMakesTheAssignedRamTheSireAndSetsTheLambingDay) {
    setConception(kDorset, true);
    const std::int32_t ram = addRam(kDorset);
    std::vector<std::int32_t> ewes;
    // With 50 ewes and about 1 percent dying, well over 40 are expected to survive for the checks
    // below.
    for (int i = 0; i < 50; ++i) {
        ewes.push_back(addEwe(kDorset));
        mate(ewes.back(), ram);
    }
    ProcessEwes(session);

    double sum = 0, sumOfSquares = 0;
    int pregnant = 0;
    for (auto ewe : ewes) {
        if (!alive(ewe)) continue;
        ++pregnant;
        EXPECT_EQ(get("Ewes", ewe, "MatingStatus").toInt(), 2);
        EXPECT_EQ(get("Ewes", ewe, "MatedRamID2").toInt(), ram);
        EXPECT_EQ(get("Ewes", ewe, "MatedRamID").toInt(), ram);
        const Value lambing = get("Ewes", ewe, "NextLambing");
        ASSERT_TRUE(lambing.isInteger()) << "a whole day";
        const double delay = lambing.toInt() - session.state.curDate;
        sum += delay;
        sumOfSquares += delay * delay;
    }
    ASSERT_GT(pregnant, 40);
    const double mean = sum / pregnant;
    // The expected delay is 83 days with a spread of 5; the tolerance is four standard errors,
    // e.g. 48 living ewes give 4 * 5 / sqrt(48), about 2.9 days.
    EXPECT_NEAR(mean, 83, 4 * 5 / std::sqrt(pregnant));
    // sqrt(mean of squares minus squared mean) is the population standard deviation of the delays,
    // expected near 5.
    EXPECT_NEAR(std::sqrt(sumOfSquares / pregnant - mean * mean), 5, 2);
}

TEST_F(EweProcessingTest, FailedTestClearsTheCreditKeepsTheRamAndLogsZero) {
    setConception(kFinnsheep, false);
    session.debug.open(dir.file("sheep_info.txt"));
    const std::int32_t ram = addRam(kFinnsheep);
    const std::int32_t departed = addRam(kFinnsheep);
    const std::int32_t ewe = addEwe(kFinnsheep);
    mate(ewe, ram);
    set("Ewes", ewe, "MatedRamID2", departed);
    ProcessEwes(session);
    ASSERT_TRUE(alive(ewe));
    // 1 is not pregnant and 2 is pregnant, as in the other tests.
    EXPECT_EQ(get("Ewes", ewe, "MatingStatus").toInt(), 1);
    EXPECT_TRUE(get("Ewes", ewe, "MatedRamID2").isNull());
    EXPECT_EQ(get("Ewes", ewe, "MatedRamID").toInt(), ram);
    EXPECT_TRUE(get("Ewes", ewe, "NextLambing").isNull());
    // The period just simulated, 20 October to 31 December 2001, is period 5.
    EXPECT_NE(debugText().find("\n\n\"Process Ewes, check pregnancy (1 true, 0 false)\"\n\n" + std::to_string(ewe) +
                               ",2,5,0\n"),
              std::string::npos);
}

TEST_F(EweProcessingTest, UntestedEwesAreLeftAsTheyWereAndLogNothing) {
    setConception(kDorset, true);
    session.debug.open(dir.file("sheep_info.txt"));
    const std::int32_t suffolkRam = addRam(kSuffolk);
    // Although she has a ram and conception is forced, this Suffolk-offspring ewe is not tested
    // and stays at MatingStatus 1.
    const std::int32_t offspring = addEwe(kSuffolkOffspring);
    mate(offspring, suffolkRam);
    const std::int32_t withoutRam = addEwe(kDorset);
    const std::int32_t alreadyPregnant = addEwe(kDorset);
    makePregnant(alreadyPregnant, suffolkRam, session.state.curDate + 30);
    ProcessEwes(session);
    // Each check runs only if the ewe survived the period's death draw.
    if (alive(offspring)) {
        EXPECT_EQ(get("Ewes", offspring, "MatingStatus").toInt(), 1);
    }
    if (alive(withoutRam)) {
        EXPECT_EQ(get("Ewes", withoutRam, "MatingStatus").toInt(), 1);
    }
    if (alive(alreadyPregnant)) {
        EXPECT_EQ(get("Ewes", alreadyPregnant, "NextLambing").toInt(), session.state.curDate + 30);
    }
    const std::string text = debugText();
    // The log heading is written even when no ewe is tested.
    EXPECT_NE(text.find("\"Process Ewes, check pregnancy (1 true, 0 false)\"\n\n"), std::string::npos);
    // Each ewe's ID at the start of a log line would mean she was logged.
    for (auto ewe : {offspring, withoutRam, alreadyPregnant})
        EXPECT_EQ(text.find(std::string(1, '\n').append(std::to_string(ewe)).append(",")), std::string::npos) << ewe;
}

TEST_F(EweProcessingTest, EwesOfARamWhoDiedAreTestedWithHimAsTheSire) {
    setConception(kF1, true);
    const std::int32_t ram = addRam(kF1);
    std::vector<std::int32_t> ewes;
    for (int i = 0; i < 10; ++i) {
        ewes.push_back(addEwe(kF1));
        mate(ewes.back(), ram);
    }
    // The dead ram keeps his ewes' MatedRamID2 credit, so their tests name him as sire.
    DisposeSheep(session, ram, kSexRam, session.state.curDate - 50, "D");
    ProcessEwes(session);
    int tested = 0;
    for (auto ewe : ewes) {
        if (!alive(ewe)) continue;
        ++tested;
        EXPECT_EQ(get("Ewes", ewe, "MatingStatus").toInt(), 2);
        EXPECT_EQ(get("Ewes", ewe, "MatedRamID2").toInt(), ram);
        EXPECT_TRUE(get("Ewes", ewe, "MatedRamID").isNull());
    }
    // Of 10 ewes, more than 7 are expected to survive.
    EXPECT_GT(tested, 7);
}

TEST_F(EweProcessingTest, DeathRiskFollowsAgeAndTheDeadEweKeepsHerExit) {
    struct Case {
        int ageInDays;
        double chance;
    };
    // A 3-year-old dies in about 1 percent of periods, a 20-year-old in about 95 percent.
    for (const Case& c : {Case{3 * 365, 0.01}, Case{20 * 365, 0.95}}) {
        // Clearing the table keeps the second case's count to its own 1000 ewes.
        session.projectDb.Execute("DELETE FROM Ewes");
        constexpr int kEwes = 1000;
        for (int i = 0; i < kEwes; ++i) addEwe(kDorset, c.ageInDays);
        ProcessEwes(session);
        // Deaths must be dated within the period just simulated, the last 73 days.
        const int dead = count("SELECT Count(*) FROM Ewes WHERE Status = 'D' AND Exitdate BETWEEN " +
                               std::to_string(session.state.curDate - 73) + " AND " +
                               std::to_string(session.state.curDate));
        // Four binomial standard deviations: at 1 percent, 10 deaths are expected with a deviation
        // of sqrt(9.9), about 3.1, so 10 plus or minus 12.6.
        EXPECT_NEAR(dead, kEwes * c.chance, 4 * std::sqrt(kEwes * c.chance * (1 - c.chance))) << c.ageInDays;
        // No ewe left in any other way than one of these dated deaths.
        EXPECT_EQ(count("SELECT Count(*) FROM Ewes WHERE Status <> 'A'"), dead);
    }
}

}  // namespace
}  // namespace tarnwick::testing
