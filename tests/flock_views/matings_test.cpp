/*
 * Exercises the mating screen against a fixture project database: its text entries, their index
 * annotations, the ram and ewe lists, the per-sheep details, and the mating, clearing and
 * auto-mating actions. Entry strings are built from a flock number padded to two digits and a
 * sheep number padded to six. The list tests compare texts and IDs in the order the list returns
 * them. Each action test ends with expectMateCountsExact, and the failure test uses an SQL trigger
 * to abort the batch part way.
 */
#include "flock_views/matings.h"

#include <gtest/gtest.h>

#include "flock_views/flock_views_fixture.h"
#include "flock_views/index_cells.h"

namespace tarnwick::testing {
namespace {

class MatingsTest : public FlockViewsTest {};

// Flock 6 and sheep 123 become "06-000123"; a two-digit flock and a six-digit sheep number fill
// their fields with no padding.
TEST(MatingEntries, FlockAndSheepAreZeroPadded) {
    EXPECT_EQ(matingRamEntry(6, 123), "Ram 06-000123");
    EXPECT_EQ(matingEweEntry(1, 457), "Ewe 01-000457");
    EXPECT_EQ(matedEweEntry(1, 457, 6, 123), "Ewe 01-000457 -> Ram 06-000123");
    EXPECT_EQ(matingRamEntry(12, 999999), "Ram 12-999999");
}

TEST(MatingEntries, IndexAndAccuracyFollowTheSheepsNumberWhenKnown) {
    // Stands in for evaluation results: two known sheep get an index and accuracy pair, and any
    // other sheep gets kIndexUnknown in both cells.
    const IndexCells cells = [](std::int32_t sheepID) {
        if (sheepID == 457) return std::array<std::string, 2>{"-3.25", "0.61"};
        if (sheepID == 123) return std::array<std::string, 2>{"12.40", "0.83"};
        return std::array<std::string, 2>{kIndexUnknown, kIndexUnknown};
    };
    const auto shown = [&cells](const std::string& text, std::int32_t sheepID) {
        return withIndexText({text, sheepID, 1, {}}, cells).text;
    };
    // The index goes right after the sheep's own number, two spaces in, with the dollar sign after
    // any minus, so -3.25 shows as -$3.25. A mated ewe's text keeps " -> Ram ..." after the index.
    EXPECT_EQ(shown(matingRamEntry(6, 123), 123), "Ram 06-000123  $12.40 (0.83)");
    EXPECT_EQ(shown(matedEweEntry(1, 457, 6, 123), 457), "Ewe 01-000457  -$3.25 (0.61) -> Ram 06-000123");
    EXPECT_EQ(shown(matingEweEntry(1, 999), 999), "Ewe 01-000999") << "a sheep evaluated since keeps its number";
    // An empty IndexCells and indexCells(nullptr) both leave the text as it was.
    EXPECT_EQ(withIndexText({"Ewe 01-000457", 457, 1, {}}, IndexCells()).text, "Ewe 01-000457");
    EXPECT_EQ(withIndexText({"Ewe 01-000457", 457, 1, {}}, indexCells(nullptr)).text, "Ewe 01-000457");
}

// Of the six rams, only the adult Dorset, Finnsheep and Suffolk remain. The flock-7 Suffolk
// offspring, the lamb (status "L") and the culled ram (status "C") are dropped.
TEST_F(MatingsTest, RamsListHoldsAdultsOfEveryFlockButSuffolkOffspringInTextOrder) {
    const std::int32_t finn = addRam(kFinnsheep);
    const std::int32_t dorset = addRam(kDorset);
    const std::int32_t suffolk = addRam(kSuffolk);
    addRam(kSuffolkOffspring);
    addRam(kDorset, 100, "L");
    set("Rams", addRam(kDorset), "Status", "C");

    const EntryList rams = loadMatingRams(session);
    // Text order puts flock 01 before 02 before 06, which differs here from the order the rams
    // were added.
    EXPECT_EQ(texts(rams), (Texts{matingRamEntry(1, dorset), matingRamEntry(2, finn), matingRamEntry(6, suffolk)}));
    EXPECT_EQ(ids(rams), (Ids{dorset, finn, suffolk}));
}

// A ewe pregnant with lambing 59 days off still counts as open, but lambing 58 days off removes
// her from both lists. A mated ewe that is also pregnant, lambing 10 days off, appears in neither
// list.
TEST_F(MatingsTest, EweListsHoldAvailableAdultsOfFlocksOneToFive) {
    const std::int32_t ram = addRam(kSuffolk);
    const std::int32_t open = addEwe(kF3);
    const std::int32_t lambingIn59 = addEwe(kDorset);
    makePregnant(lambingIn59, ram, session.state.curDate + 59);
    const std::int32_t lambingIn58 = addEwe(kDorset);
    makePregnant(lambingIn58, ram, session.state.curDate + 58);
    const std::int32_t mated = addEwe(kFinnsheep);
    mate(mated, ram);
    const std::int32_t matedDetectablyPregnant = addEwe(kFinnsheep);
    mate(matedDetectablyPregnant, ram);
    makePregnant(matedDetectablyPregnant, ram, session.state.curDate + 10);
    addEwe(kSuffolkOffspring);
    addEwe(kDorset, 100, "L");
    set("Ewes", addEwe(kDorset), "Status", "S");

    // Flock 05 (kF3) sorts after flock 01. The Suffolk offspring, the lamb and the sold ewe are
    // absent.
    EXPECT_EQ(texts(loadEwesWithoutMate(session)), (Texts{matingEweEntry(1, lambingIn59), matingEweEntry(5, open)}));
    EXPECT_EQ(texts(loadEwesWithMate(session)), (Texts{matedEweEntry(2, mated, 6, ram)}));
    EXPECT_EQ(ids(loadEwesWithMate(session)), (Ids{mated}));
}

TEST_F(MatingsTest, DetailsReadTheRowAndItsFlockName) {
    const std::int32_t ram = addRamWithMates(3, kSuffolk);
    set("Rams", ram, "Birthdate", 36000);
    // For a ram, record holds TotalMates; for a ewe it holds LastLambed and stays empty until she
    // has lambed.
    const std::optional<MatingDetails> ramDetails = matingDetails(session, kRamKind, ram);
    ASSERT_TRUE(ramDetails);
    EXPECT_EQ(ramDetails->record, 3) << "total mates";
    EXPECT_EQ(ramDetails->birthdate, 36000);
    EXPECT_EQ(ramDetails->flockName, "Suffolk");

    const std::int32_t ewe = addEwe(kFinnsheep);
    EXPECT_EQ(matingDetails(session, kEweKind, ewe)->record, std::nullopt) << "never lambed";
    EXPECT_EQ(matingDetails(session, kEweKind, ewe)->flockName, "Finnsheep");
    set("Ewes", ewe, "LastLambed", 37000);
    EXPECT_EQ(matingDetails(session, kEweKind, ewe)->record, 37000);

    // Asking with the wrong kind, or for sheep 0, gives no details.
    EXPECT_FALSE(matingDetails(session, kRamKind, ewe));
    EXPECT_FALSE(matingDetails(session, kEweKind, 0));
}

// Starting from 38, the ram can take only two more before reaching 40. The first two ewes in the
// given order are mated, the last three stay unmated, and one warning is shown.
TEST_F(MatingsTest, RamWithThirtyEightMatesTakesTheFirstTwoOfFiveEwes) {
    const std::int32_t ram = addRamWithMates(38);
    const std::vector<std::int32_t> ewes = addEwes(5);

    EXPECT_EQ(mateEwes(session, ram, ewes), 2);
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 40);
    EXPECT_EQ(get("Ewes", ewes[0], "MatedRamID").toInt(), ram);
    EXPECT_EQ(get("Ewes", ewes[1], "MatedRamID").toInt(), ram);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_TRUE(get("Ewes", ewes[i], "MatedRamID").isNull());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "Not all sheep could be mated because some the current ram has reached\n"
              "the maximum of 40 mates allowed.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    expectMateCountsExact();
}

// Reaching exactly 40 is allowed and shows no message; only a ewe that would take the ram past 40
// brings the warning.
TEST_F(MatingsTest, RamWithThirtyNineMatesTakesOneEweWithoutWarning) {
    const std::int32_t ram = addRamWithMates(39);
    const std::int32_t ewe = addEwe(kDorset);
    EXPECT_EQ(mateEwes(session, ram, {ewe}), 1);
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 40);
    EXPECT_TRUE(ui.messages.empty());
    expectMateCountsExact();
}

// The first mating takes the ram from 39 to 40. The second is refused, writes nothing, and shows
// the single-mating text rather than the batch one.
TEST_F(MatingsTest, SingleMatingIsRefusedOnceTheRamHasForty) {
    const std::int32_t ram = addRamWithMates(39);
    const std::int32_t first = addEwe(kDorset);
    const std::int32_t second = addEwe(kDorset);
    EXPECT_TRUE(mateEwe(session, ram, first));
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_FALSE(mateEwe(session, ram, second));
    EXPECT_TRUE(get("Ewes", second, "MatedRamID").isNull());
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 40);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "This ram already has the maximum number of mates allowed (40)\n"
              "and cannot have any more.  You can reduce this number by\n"
              "clearing matings from the list on the right.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    expectMateCountsExact();
}

// Each cleared ewe lowers the count of her own ram: the Dorset goes from 2 to 1, the Suffolk from
// 2 to 0.
TEST_F(MatingsTest, ClearingGivesEachRamBackHisPlace) {
    const std::int32_t dorset = addRam(kDorset);
    const std::int32_t suffolk = addRam(kSuffolk);
    const std::vector<std::int32_t> ewes = addEwes(4);
    mateEwes(session, dorset, {ewes[0], ewes[1]});
    mateEwes(session, suffolk, {ewes[2], ewes[3]});

    EXPECT_TRUE(clearMates(session, {ewes[1], ewes[2], ewes[3]}));
    EXPECT_EQ(get("Rams", dorset, "TotalMates").toInt(), 1);
    EXPECT_EQ(get("Rams", suffolk, "TotalMates").toInt(), 0);
    EXPECT_EQ(ids(loadEwesWithoutMate(session)), (Ids{ewes[1], ewes[2], ewes[3]}));
    expectMateCountsExact();

    // A ewe without a ram (say, one cleared elsewhere meanwhile) changes nobody's count.
    EXPECT_TRUE(clearMates(session, {ewes[1]}));
    EXPECT_EQ(get("Rams", dorset, "TotalMates").toInt(), 1);
    expectMateCountsExact();
}

// The Dorset ram starts at 2 and takes the three Dorset ewes to reach 5. The Finnsheep ram takes
// the four Finnsheep ewes, and the Suffolk ram, with no ewes of his flock, gets none.
TEST_F(MatingsTest, AutoMateAssignsWithinEachFlockAndKeepsCountsExact) {
    const std::int32_t dorsetRam = addRamWithMates(2);
    const std::int32_t finnRam = addRam(kFinnsheep);
    addRam(kSuffolk);
    const std::vector<std::int32_t> dorsetEwes = addEwes(3, kDorset);
    addEwes(4, kFinnsheep);

    // Returns false in this case, where every ewe found a ram.
    EXPECT_FALSE(autoMateEwes(session));
    EXPECT_TRUE(loadEwesWithoutMate(session).empty());
    EXPECT_EQ(get("Rams", dorsetRam, "TotalMates").toInt(), 5);
    EXPECT_EQ(get("Rams", finnRam, "TotalMates").toInt(), 4);
    expectMateCountsExact();
}

// With a single Dorset ram and 40 Dorset ewes, no ewe is assigned at all, the call returns true,
// and one warning is shown.
TEST_F(MatingsTest, AutoMateWithTooFewRamsAssignsNobody) {
    addRam(kDorset);
    addEwes(40, kDorset);
    EXPECT_TRUE(autoMateEwes(session));
    EXPECT_EQ(loadEwesWithoutMate(session).size(), 40u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    expectMateCountsExact();
}

TEST_F(MatingsTest, DatabaseFailureIsShownAndLeavesTheFlockAsItWas) {
    const std::int32_t ram = addRam(kDorset);
    const std::vector<std::int32_t> ewes = addEwes(3);
    // The third assignment fails: the two before it are undone with it.
    session.projectDb.ExecuteScript(
        "CREATE TRIGGER refuse BEFORE UPDATE OF MatedRamID ON Ewes WHEN NEW.SheepID = " + std::to_string(ewes[2]) +
        " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // Returns 0 rather than 2, and the ram's TotalMates is rolled back along with the ewes.
    EXPECT_EQ(mateEwes(session, ram, ewes), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().icon, Icon::Error);
    // The error text shown includes the database's own message.
    EXPECT_NE(ui.last().text.find("disk full"), std::string::npos);
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 0);
    EXPECT_EQ(loadEwesWithoutMate(session).size(), 3u);
    expectMateCountsExact();
}

}  // namespace
}  // namespace tarnwick::testing
