/*
 * Checks EnoughRams and AutoMateFlocks. AutoMateFlocks assigns each flock's available adult ewes
 * to that flock's rams by setting Ewes.MatedRamID and raising the ram's TotalMates, and it returns
 * true when it fails. The cases cover the 40-ewes-per-ram limit that stops every flock with a
 * warning, flocks without rams, rams already above the average, the cap of 40 mates, which ewes
 * count as available, and a ram row with a null id.
 */
#include "sim/auto_mate.h"

#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

class AutoMateTest : public SimTest {
protected:
    std::vector<std::int32_t> addEwes(int flockID, int n) {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(addEwe(flockID));
        return ids;
    }
    // Reads TotalMates, which counts earlier mates as well as this run's, so it can differ from
    // ewesOf.
    int mates(std::int32_t ram) { return get("Rams", ram, "TotalMates").toInt(); }
    int ewesOf(std::int32_t ram) {
        return count("SELECT Count(*) FROM Ewes WHERE MatedRamID = " + std::to_string(ram));
    }
    int unmated() { return count("SELECT Count(*) FROM Ewes WHERE MatedRamID IS NULL"); }

    // The warning text is compared word for word, line breaks included.
    static constexpr const char* kTooFewRams =
        "You don't have enough rams to successfully mate with\n"
        "with the number of ewes you have.  The maximum ratio for\n"
        "each flock is 40 ewes to 1 ram.";
};

// The ratio fails at exactly 40 ewes per ram. A flock with no rams passes, and so does one with no
// ewes.
TEST(EnoughRamsTest, FortyEwesPerRamIsTooMany) {
    EXPECT_TRUE(EnoughRams(39, 1));
    EXPECT_FALSE(EnoughRams(40, 1));
    EXPECT_TRUE(EnoughRams(79, 2));
    EXPECT_FALSE(EnoughRams(80, 2));
    EXPECT_TRUE(EnoughRams(500, 0));
    EXPECT_TRUE(EnoughRams(0, 3));
}

// 79 ewes for 2 rams is under the limit. The first ram ends with 40 mates and the second with the
// remaining 39, and no message is shown.
TEST_F(AutoMateTest, SeventyNineEwesSpreadOverTwoRams) {
    addEwes(kDorset, 79);
    const std::int32_t first = addRam(kDorset);
    const std::int32_t second = addRam(kDorset);
    EXPECT_FALSE(AutoMateFlocks(session));
    EXPECT_EQ(mates(first), 40);
    EXPECT_EQ(mates(second), 39);
    EXPECT_EQ(ewesOf(first), 40);
    EXPECT_EQ(ewesOf(second), 39);
    EXPECT_TRUE(ui.messages.empty());
}

// Dorset's 80 ewes for 2 rams fail the ratio, so one warning is shown and nothing is mated. The
// Finnsheep flock would pass, yet it stays unmated too: all 80 + 5 = 85 ewes remain unassigned.
TEST_F(AutoMateTest, EightyEwesForTwoRamsFailsAndNoFlockIsMated) {
    addEwes(kDorset, 80);
    addRam(kDorset);
    addRam(kDorset);
    addEwes(kFinnsheep, 5);
    const std::int32_t finnRam = addRam(kFinnsheep);
    EXPECT_TRUE(AutoMateFlocks(session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kTooFewRams);
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(unmated(), 85);
    EXPECT_EQ(mates(finnRam), 0);
}

// The Dorset flock has no ram, so its 100 ewes pass silently and stay unmated, while F1 is still
// mated. The Suffolk ram has no ewes in its own flock and gets none from other flocks.
TEST_F(AutoMateTest, AFlockWithoutRamsPassesAndTheOthersAreMated) {
    addEwes(kDorset, 100);
    addEwes(kF1, 4);
    const std::int32_t f1Ram = addRam(kF1);
    const std::int32_t suffolkRam = addRam(kSuffolk);
    EXPECT_FALSE(AutoMateFlocks(session));
    EXPECT_EQ(ewesOf(f1Ram), 4);
    EXPECT_EQ(ewesOf(suffolkRam), 0);
    EXPECT_EQ(unmated(), 100);
    EXPECT_TRUE(ui.messages.empty());
}

// With 10 earlier mates, the busy ram stands above the flock's average and gets no ewes. The idle
// ram takes all 6.
TEST_F(AutoMateTest, RamsAboveTheAverageGetNoEwes) {
    addEwes(kF2, 6);
    const std::int32_t busy = addRam(kF2);
    const std::int32_t idle = addRam(kF2);
    set("Rams", busy, "TotalMates", 10);
    EXPECT_FALSE(AutoMateFlocks(session));
    EXPECT_EQ(mates(busy), 10);
    EXPECT_EQ(mates(idle), 6);
    EXPECT_EQ(ewesOf(idle), 6);
}

// One ram for 30 ewes is within the ratio, but this ram already has 20 mates. It takes 20 more to
// reach 40, and the last 10 ewes stay unmated without any warning.
TEST_F(AutoMateTest, NoRamGoesPastFortyAndTheRestStayUnmatedSilently) {
    addEwes(kF3, 30);
    const std::int32_t ram = addRam(kF3);
    set("Rams", ram, "TotalMates", 20);
    EXPECT_FALSE(AutoMateFlocks(session));
    EXPECT_EQ(mates(ram), 40);
    EXPECT_EQ(ewesOf(ram), 20);
    EXPECT_EQ(unmated(), 10);
    EXPECT_TRUE(ui.messages.empty());
}

// A ewe lambing 59 days from now is still assigned, while one lambing 58 days away is not. Lambs,
// sold ewes and other flocks' ewes are never assigned. The ram ends with one mate.
TEST_F(AutoMateTest, OnlyAvailableAdultEwesAreAssigned) {
    const std::int32_t ram = addRam(kDorset);
    const std::int32_t earlyPregnancy = addEwe(kDorset);
    const std::int32_t detectablyPregnant = addEwe(kDorset);
    const std::int32_t lamb = addSheep(kSexEwe, kDorset, 100, "L");
    const std::int32_t sold = addEwe(kDorset, 1000, "S");
    const std::int32_t otherFlock = addEwe(kFinnsheep);
    makePregnant(earlyPregnancy, ram, session.state.curDate + 59);
    makePregnant(detectablyPregnant, ram, session.state.curDate + 58);
    EXPECT_FALSE(AutoMateFlocks(session));
    EXPECT_EQ(get("Ewes", earlyPregnancy, "MatedRamID").toInt(), ram);
    for (auto ewe : {detectablyPregnant, lamb, sold, otherFlock})
        EXPECT_TRUE(get("Ewes", ewe, "MatedRamID").isNull()) << ewe;
    EXPECT_EQ(mates(ram), 1);
}

TEST_F(AutoMateTest, ARamWithoutAnIDIsReportedAndTheAssignmentGoesOn) {
    addEwes(kDorset, 3);
    // The first ram has a null SheepID. An error is shown, and its TotalMates still rises to 2,
    // while the ram with an id gets the one remaining ewe.
    session.projectDb.Execute("INSERT INTO Rams (SheepID, FlockID, Status, TotalMates) VALUES (null, 1, 'A', 0)");
    const std::int32_t ram = addRam(kDorset);
    EXPECT_FALSE(AutoMateFlocks(session));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "ERROR assigning null matedRamID's");
    EXPECT_EQ(ui.messages[0].icon, Icon::None);
    EXPECT_EQ(ewesOf(ram), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE SheepID IS NULL AND TotalMates = 2"), 1);
}

}  // namespace
}  // namespace tarnwick::testing
