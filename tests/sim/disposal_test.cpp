/*
 * Checks DisposeSheep, which marks a ram or ewe as gone with a status code and exit date, adjusts
 * mating assignments and ram mate counts, and writes one health record; it also checks the mate
 * counters. Each test builds sheep with the SimTest fixture (addRam, addEwe, mate, makePregnant),
 * then reads the tables back with get and count. The fixture's ui collects any messages shown.
 */
#include "sim/disposal.h"

#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

using DisposalTest = SimTest;

TEST_F(DisposalTest, DeadRamLeavesOpenEwesCreditedAndPregnantEweWithHerSire) {
    // The dying ram has four ewes, three open and one pregnant; earlierSire is her recorded sire
    // and also holds a fifth ewe, which must stay as she is.
    const std::int32_t ram = addRam(kDorset);
    const std::int32_t earlierSire = addRam(kDorset);
    std::int32_t open[3];
    for (auto& ewe : open) {
        ewe = addEwe(kDorset);
        mate(ewe, ram);
    }
    const std::int32_t pregnant = addEwe(kDorset);
    mate(pregnant, ram);
    // Naming earlierSire as sire means the pregnant ewe ends with MatedRamID2 pointing at him, not
    // at the dead ram.
    makePregnant(pregnant, earlierSire, session.state.curDate + 40);
    const std::int32_t otherRamsEwe = addEwe(kDorset);
    mate(otherRamsEwe, earlierSire);

    // The exit date lies 20 days back; the health record is still dated on the current date, as
    // the later test checks.
    ASSERT_TRUE(DisposeSheep(session, ram, kSexRam, session.state.curDate - 20, "D"));

    EXPECT_EQ(get("Rams", ram, "Status").toText(), "D");
    EXPECT_EQ(get("Rams", ram, "Exitdate").toInt(), session.state.curDate - 20);
    // Four, one for each mate call.
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 4) << "his own count is left as it was";
    for (auto ewe : open) {
        // Open ewes lose their assigned ram, but MatedRamID2 keeps him as the credited sire for a
        // later pregnancy check.
        EXPECT_EQ(get("Ewes", ewe, "MatedRamID2").toInt(), ram);
        EXPECT_TRUE(get("Ewes", ewe, "MatedRamID").isNull());
    }
    EXPECT_TRUE(get("Ewes", pregnant, "MatedRamID").isNull());
    EXPECT_EQ(get("Ewes", pregnant, "MatedRamID2").toInt(), earlierSire);
    EXPECT_EQ(get("Ewes", otherRamsEwe, "MatedRamID").toInt(), earlierSire);
    EXPECT_TRUE(get("Ewes", otherRamsEwe, "MatedRamID2").isNull());
    // One disposal gives one health record; the ewes' changes add none.
    EXPECT_EQ(count("SELECT Count(*) FROM HealthRecords"), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DisposalTest, SellingAEweReleasesHerRamsPlaceOnly) {
    const std::int32_t ram = addRam(kDorset);
    const std::int32_t assigned = addEwe(kDorset);
    const std::int32_t unassigned = addEwe(kDorset);
    mate(assigned, ram);
    ASSERT_EQ(get("Rams", ram, "TotalMates").toInt(), 1);

    // The unassigned ewe's sale leaves the ram's count alone.
    DisposeSheep(session, unassigned, kSexEwe, session.state.curDate, "S");
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 1);

    DisposeSheep(session, assigned, kSexEwe, session.state.curDate, "S");
    // The assigned ewe's sale takes the ram's count from 1 to 0.
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 0);
    EXPECT_EQ(get("Ewes", assigned, "MatedRamID").toInt(), ram) << "her record keeps the ram she had";
    EXPECT_EQ(get("Ewes", assigned, "Status").toText(), "S");
}

TEST_F(DisposalTest, EachDisposalWritesOneHealthRecordOnTheCurrentDate) {
    struct Case {
        const char* status;
        const char* description;
    };
    // Each status code has its own description: C is Culled, S is Sold and D is Death.
    for (const Case& c : {Case{"C", "Culled"}, Case{"S", "Sold"}, Case{"D", "Death"}}) {
        const std::int32_t ewe = addEwe(kFinnsheep);
        // The exit date is 30 days back, yet the health record is dated on the current date.
        DisposeSheep(session, ewe, kSexEwe, session.state.curDate - 30, c.status);
        Recordset record = session.projectDb.OpenRecordset(
            "SELECT HealthDate, HealthDescription, HealthType FROM HealthRecords WHERE SheepID = ?", {ewe});
        ASSERT_EQ(record.RecordCount(), 1) << c.status;
        EXPECT_EQ(record["HealthDate"].toInt(), session.state.curDate);
        EXPECT_EQ(record["HealthDescription"].toText(), c.description);
        EXPECT_EQ(record["HealthType"].toText(), c.status);
    }
}

TEST_F(DisposalTest, UnknownSheepOrWrongTableIsReportedAndChangesNothing) {
    const std::int32_t ram = addRam(kDorset);
    EXPECT_FALSE(DisposeSheep(session, 999, kSexEwe, session.state.curDate, "C"));
    // A ram's ID looked up with kSexEwe is not found either, and gets the same message as an
    // unknown ID.
    EXPECT_FALSE(DisposeSheep(session, ram, kSexEwe, session.state.curDate, "C"));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Error culling sheep, no sheep with ID 999.");
    EXPECT_EQ(ui.messages[0].icon, Icon::None);
    EXPECT_EQ(ui.messages[1].text, "Error culling sheep, no sheep with ID " + std::to_string(ram) + ".");
    // The failed calls leave the ram active.
    EXPECT_EQ(get("Rams", ram, "Status").toText(), "A");
    EXPECT_EQ(count("SELECT Count(*) FROM HealthRecords"), 0);
}

TEST_F(DisposalTest, MateCountsMoveByOne) {
    const std::int32_t ram = addRam(kF1);
    // A new ram starts at 0, so two increments and one decrement leave 1.
    incrementTotalMates(session, ram);
    incrementTotalMates(session, ram);
    decrementTotalMates(session, ram);
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 1);
}

}  // namespace
}  // namespace tarnwick::testing
