/*
 * Tests the adult death chance by age and ProcessRams, which kills rams at random, records each
 * death and reweighs the rams. The flock tests check death counts statistically: the count must
 * fall within four standard deviations of the expected binomial count.
 */
#include "sim/ram_processing.h"

#include <cmath>

#include "sim/death_risk.h"
#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

// The chance is the young value up to 2922 days (8 × 365.25), rises in a straight line to 0.95 at
// 5478.75 days (15 × 365.25), and stays at 0.95 beyond. Halfway, at 4200.375 days, a ram's chance
// is 0.0025 + 0.5 × 0.9475 = 0.47625.
TEST(DeathRiskTest, ChanceRisesFromEightToFifteenYears) {
    struct Case {
        double age;
        double young;
        double chance;
    };
    const Case cases[] = {
        {5 * 365.25, kYoungRamDeathChance, 0.0025},
        {3 * 365.25, kYoungEweDeathChance, 0.01},
        {2921.9, kYoungRamDeathChance, 0.0025},
        {2922, kYoungRamDeathChance, 0.0025},
        {4200.375, kYoungRamDeathChance, 0.0025 + (4200.375 - 2922) / 2556.75 * 0.9475},
        {5478.75, kYoungEweDeathChance, 0.95},
        {16 * 365.25, kYoungRamDeathChance, 0.95},
        {20 * 365.25, kYoungEweDeathChance, 0.95},
    };
    for (const Case& c : cases) EXPECT_NEAR(adultDeathChance(c.age, c.young), c.chance, 1e-12) << c.age;
    EXPECT_NEAR(adultDeathChance(4200.375, kYoungRamDeathChance), 0.476, 0.001);
}

using RamProcessingTest = SimTest;

// Rams aged 16 × 365 = 5840 days are past 15 years, so each dies with chance 0.95: 380 of 400
// expected, with sd √19 ≈ 4.36. Every death gets a 'D' health record and an exit date within the
// 73 days ending on the current date. Every ram but the lamb has its weight rewritten from -1.
TEST_F(RamProcessingTest, OldRamsMostlyDieWithinThePeriodAndAllAreWeighed) {
    constexpr int kRams = 400;
    for (int i = 0; i < kRams; ++i) addRam(kDorset, 16 * 365);
    const std::int32_t lamb = addSheep(kSexRam, kDorset, 100, "L");
    session.projectDb.Execute("UPDATE Rams SET currentWeight = -1");

    ProcessRams(session);

    const int dead = count("SELECT Count(*) FROM Rams WHERE Status = 'D'");
    const double sd = std::sqrt(kRams * 0.95 * 0.05);
    EXPECT_NEAR(dead, kRams * 0.95, 4 * sd);
    EXPECT_EQ(count("SELECT Count(*) FROM HealthRecords WHERE HealthType = 'D'"), dead);
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE Status = 'D' AND (Exitdate < " +
                    std::to_string(session.state.curDate - 73) + " OR Exitdate > " +
                    std::to_string(session.state.curDate) + ")"),
              0);
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE currentWeight = -1"), 1) << "only the ram lamb is left alone";
    EXPECT_EQ(get("Rams", lamb, "Status").toText(), "L");
}

// At five years the chance is 0.0025, so 5 deaths in 2000 are expected with sd ≈ 2.23, and up to
// about 13 deaths still pass.
TEST_F(RamProcessingTest, YoungRamsRarelyDie) {
    constexpr int kRams = 2000;
    for (int i = 0; i < kRams; ++i) addRam(kFinnsheep, 5 * 365);
    ProcessRams(session);
    const double sd = std::sqrt(kRams * 0.0025 * 0.9975);
    EXPECT_NEAR(count("SELECT Count(*) FROM Rams WHERE Status = 'D'"), kRams * 0.0025, 4 * sd);
}

}  // namespace
}  // namespace tarnwick::testing
