/*
 * Tests sideBarFigures, which counts the flock in a project database for a given day and works out
 * the farm year from a start day. It also tests the feed text that SideBarFigures builds from its
 * counts and adultsFed.
 */
#include <gtest/gtest.h>

#include "flock_views/side_bar.h"
#include "base/day_number.h"
#include "project/project_fixture.h"

namespace tarnwick {
namespace {

using testing::ProjectTest;

TEST_F(ProjectTest, SideBarCountsTheFlockOnTheDay) {
    const int today = dayNumber(2005, 3, 1);
    Database db = Database::OpenDatabase(writeProjectFile("farm.mdb", [&](Database& db) {
        db.Execute("DELETE FROM Ewes");
        db.Execute("DELETE FROM Rams");
        // A ewe's Birthdate is `age` days before today.
        const auto ewe = [&](int id, const char* status, int age, Value lastLambed) {
            db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, LastLambed) "
                       "VALUES (?, 1, ?, 1, ?, ?)",
                       {id, status, today - age, lastLambed});
        };
        ewe(1, "A", 438, nullptr);           // not yet old enough
        ewe(2, "A", 439, nullptr);           // never lambed
        ewe(3, "A", 900, today - 365);       // lambed exactly a year ago
        ewe(4, "A", 900, today - 366);       // lambed longer ago
        ewe(5, "L", 100, nullptr);
        ewe(6, "D", 900, nullptr);           // gone
        for (const char* status : {"A", "A", "A", "L", "S"})
            db.Execute("INSERT INTO Rams (SheepID, FlockID, Status, Birthdate) VALUES (7, 1, ?, 30000)", {status});
    }));
    // Worked counts: 3 rams have status "A" and the "L" row is the one ram lamb, while the "S" row
    // is counted nowhere. Ewes 1 to 4 have status "A", ewe 5 ("L") is the ewe lamb, and ewe 6
    // ("D") is left out.
    const SideBarFigures figures = sideBarFigures(db, today, dayNumber(2003, 1, 1));
    EXPECT_EQ(figures.date, "03/01/2005");
    EXPECT_EQ(figures.farmYear, 3);
    EXPECT_EQ(figures.rams, 3);
    EXPECT_EQ(figures.ewes, 4);
    EXPECT_EQ(figures.ramLambs, 1);
    EXPECT_EQ(figures.eweLambs, 1);
    // Ewe 2 never lambed and ewe 4 lambed 366 days ago. Ewe 1 is one day too young to count, and
    // ewe 3, at exactly 365 days, counts as having lambed.
    EXPECT_EQ(figures.ewesNotLambedInPastYear, 2);
}

TEST_F(ProjectTest, FarmYearCountsCalendarYearsFromTheStart) {
    Database db = Database::OpenDatabase(writeProjectFile("farm.mdb", [](Database&) {}));
    const int start = dayNumber(2000, 1, 1);
    EXPECT_EQ(sideBarFigures(db, start, start).farmYear, 1);
    EXPECT_EQ(sideBarFigures(db, dayNumber(2000, 10, 19), start).farmYear, 1) << "the last period of the first year";
    EXPECT_EQ(sideBarFigures(db, dayNumber(2001, 1, 1), start).farmYear, 2) << "the leap year's fifth step";
}

TEST(SideBarFeed, TheFlockIsSetAgainstItsFeed) {
    SideBarFigures figures;
    figures.rams = 20;
    figures.ewes = 100;
    // With adultsFed unset the text is empty.
    EXPECT_EQ(figures.feedText(), "") << "unknown feed says nothing";
    figures.adultsFed = 120;
    EXPECT_FALSE(figures.outgrewFeed());
    EXPECT_EQ(figures.feedText(), "Feed for 120 adults");
    figures.ewes = 626;
    EXPECT_TRUE(figures.outgrewFeed());
    // 20 rams + 626 ewes = 646 adults, 526 more than the 120 fed.
    EXPECT_EQ(figures.feedText(), "526 adults more than the feed");
    EXPECT_NE(figures.outgrewFeedWarning().find("646 adult sheep, and the pastures with the hay bought feed 120"),
              std::string::npos);
}

}  // namespace
}  // namespace tarnwick
