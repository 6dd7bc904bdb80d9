/*
 * Checks the removal of sheep that left the farm 730 days or more before the current date, either
 * copied into RamArchive or EweArchive and then deleted, or simply deleted. The fixture puts sheep
 * on both sides of that line, and the failure tests break one step so that the work done before it
 * can be seen to remain beside a single error message.
 */
#include "sim/sheep_archiving.h"

#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

class SheepArchivingTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // Both rams are old and dead and only their exit days differ: 731 and 729 days before 1
        // January 2002, one day either side of the cut-off.
        leftLongAgo = addRam(kDorset, 3000, "D");
        set("Rams", leftLongAgo, "Exitdate", dayNumber(2000, 1, 1));  // 731 days before 1 January 2002
        leftRecently = addRam(kDorset, 3000, "D");
        set("Rams", leftRecently, "Exitdate", dayNumber(2000, 1, 3));  // 729 days
        soldEwe = addEwe(kFinnsheep, 3000, "S");
        set("Ewes", soldEwe, "Exitdate", session.state.curDate - 730);
        // Ten thousand days old but still on the farm: age alone removes no one.
        veteran = addEwe(kFinnsheep, 10000);
    }
    // True when exactly one row of the table has the id.
    bool in(const char* table, std::int32_t id) {
        return count(std::string("SELECT Count(*) FROM ") + table + " WHERE SheepID = " + std::to_string(id)) == 1;
    }

    std::int32_t leftLongAgo = 0, leftRecently = 0, soldEwe = 0, veteran = 0;
};

TEST_F(SheepArchivingTest, SheepThatLeft730DaysAgoMoveToTheArchive) {
    ArchiveOldSheep(session);
    EXPECT_TRUE(in("RamArchive", leftLongAgo));
    EXPECT_FALSE(in("Rams", leftLongAgo));
    EXPECT_TRUE(in("Rams", leftRecently));
    EXPECT_FALSE(in("RamArchive", leftRecently));
    EXPECT_TRUE(in("EweArchive", soldEwe));
    EXPECT_FALSE(in("Ewes", soldEwe));
    EXPECT_TRUE(in("Ewes", veteran));
    EXPECT_EQ(get("RamArchive", leftLongAgo, "Exitdate").toInt(), dayNumber(2000, 1, 1));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SheepArchivingTest, WithoutArchivingTheRowsAreDeleted) {
    DeleteOldSheep(session);
    EXPECT_FALSE(in("Rams", leftLongAgo));
    EXPECT_FALSE(in("Ewes", soldEwe));
    EXPECT_TRUE(in("Rams", leftRecently));
    EXPECT_TRUE(in("Ewes", veteran));
    EXPECT_EQ(count("SELECT Count(*) FROM RamArchive") + count("SELECT Count(*) FROM EweArchive"), 0);
}

TEST_F(SheepArchivingTest, AFailureIsReportedAndWhatWasDoneStays) {
    // Renaming the ewe archive makes the ewe step fail, while the ram copy before it has already
    // succeeded.
    session.projectDb.Execute("ALTER TABLE EweArchive RENAME TO EweArchiveGone");
    ArchiveOldSheep(session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_EQ(ui.messages[0].text.rfind("ERROR: There has been an error moving dead/culled/sold\n"
                                        "ewe or ram records that are more then 1 year old to\n"
                                        "either the EweArchive table or the RamArchive table\n\n",
                                        0),
              0u);
    EXPECT_NE(ui.messages[0].text.find("no such table"), std::string::npos) << "the engine's own description";
    EXPECT_TRUE(in("RamArchive", leftLongAgo));
    EXPECT_TRUE(in("Rams", leftLongAgo)) << "copied but not yet deleted";
}

TEST_F(SheepArchivingTest, WithoutArchivingAFailedDeletionIsReportedAndWhatWasDoneStays) {
    // The trigger aborts every delete from Ewes with the text 'kept', which ends the reported
    // message; the rams deleted before it are not restored.
    session.projectDb.ExecuteScript("CREATE TRIGGER keep BEFORE DELETE ON Ewes BEGIN SELECT RAISE(ABORT, 'kept'); END");
    DeleteOldSheep(session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "ERROR: There has been an error deleting the records of dead/culled/sold\n"
              "ewes or rams that left the farm 730 days or more ago.\n\nkept");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_FALSE(in("Rams", leftLongAgo));
    EXPECT_TRUE(in("Ewes", soldEwe));
}

}  // namespace
}  // namespace tarnwick::testing
