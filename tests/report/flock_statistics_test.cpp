/*
 * Checks the flock statistics section: four tables of lambs-to-ewes ratios, each with a total row
 * and rows for flocks 1 to 5, built from the ewes and lambs each test adds. Helpers find a table
 * by its title line, build the expected row prefixes, and add mothers and lambs with ids drawn
 * from one shared counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/flock_statistics.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;
using testing::Sheep;

// Written in place of the lambs, ewes and ratio figures when a row has no ewes to divide by.
const std::string kDashes = "         ---         ---         ---";

class FlockStatisticsTest : public ReportTest {
protected:
    std::vector<std::string> section() {
        ReportLines out;
        WriteFlockStatistics(session, out);
        return linesOf(out);
    }
    // The lines of the table with this title: the title, the header, the total, five flocks
    // and the empty line after them.
    static std::vector<std::string> table(const std::vector<std::string>& lines, const std::string& title) {
        // A match must start the line and be exactly 40 characters long, the width of a title
        // line.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(title, 0) == 0 && lines[i].size() == 40)
                return {lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i) + 9};
        // On no match the test fails, but it still returns nine empty strings so the callers'
        // indexing keeps working.
        ADD_FAILURE() << "no table " << title;
        return std::vector<std::string>(9);
    }
    static std::string flockRow(int flock) { return "     (FlockID " + std::to_string(flock) + ")" + sp(4); }
    static std::string totalRow() { return "     Total" + sp(10); }

    // Shared by addMother and addLambs, so every sheep added this way gets a distinct id across
    // both tables.
    int nextId = 1;
    int addMother(int flock, int lastLambed) {
        addEwe({.id = nextId, .flock = flock, .birth = d - 1000, .lastLambed = lastLambed});
        return nextId++;
    }
    void addLambs(int dam, int count, int born) {
        // Lambs are added as rams with status L, each naming dam as its mother.
        for (int i = 0; i < count; ++i) addRam({.id = nextId++, .status = "L", .birth = born, .dam = dam});
    }
};

TEST_F(FlockStatisticsTest, NoLambsShowsDashesAndEligibleEwesStillCount) {
    addEwe({.id = 1, .flock = 2, .birth = d - 1000, .lastLambed = d - 300});
    const auto lines = section();

    // A heading and a blank line, four tables of nine lines each, and two more blank lines at the
    // end.
    ASSERT_EQ(lines.size(), 2u + 4 * 9 + 2);
    EXPECT_EQ(lines[0], "Sheep Stats For The Last Orba Period ***********************");
    EXPECT_EQ(lines[1], "");
    for (const char* title : {"Lambs Born Per Ewe Lambing", "Lambs Born Alive Per Ewe Lambing",
                              "Lambs Weaned Per Ewe Lambing"}) {
        const auto rows = table(lines, title);
        EXPECT_EQ(rows[1], sp(20) + "!   lambs   !   ewes    ! lambs/ewe !");
        EXPECT_EQ(rows[2], totalRow() + kDashes) << title;
        for (int flock = 1; flock <= 5; ++flock) EXPECT_EQ(rows[2 + flock], flockRow(flock) + kDashes);
        EXPECT_EQ(rows[8], "");
    }
    const auto eligible = table(lines, "Lambs Weaned Per Eligible Ewe");
    const std::string zeroOfOne = sp(11) + "0" + sp(11) + "1" + sp(11) + "0";
    // The ewe who did not lamb in the window still counts as eligible: flock 2 and the total show
    // zero lambs of one ewe, while flock 1, with no ewe, shows dashes.
    EXPECT_EQ(eligible[2], totalRow() + zeroOfOne);
    EXPECT_EQ(eligible[3], flockRow(1) + kDashes);
    EXPECT_EQ(eligible[4], flockRow(2) + zeroOfOne);
    // The row is the 20-character label followed by three 12-character columns.
    EXPECT_EQ(eligible[2].size(), 56u);
    EXPECT_EQ(lines[lines.size() - 1], "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
}

TEST_F(FlockStatisticsTest, LambsCountAsBornAliveOrWeanedByTheirFate) {
    const int dam = addMother(3, d - 40);
    const int born = d - 40;
    addRam({.id = 10, .status = "D", .birth = born, .exit = born, .dam = dam});      // died on its birth day
    addRam({.id = 11, .status = "D", .birth = born, .exit = born + 10, .dam = dam}); // died 10 days old
    addEwe({.id = 12, .status = "D", .birth = born, .exit = d - 3, .dam = dam});     // left 3 days ago: not weaned
    addEwe({.id = 13, .status = "S", .birth = born, .exit = d - 2, .dam = dam});     // sold 2 days ago: weaned
    addEwe({.id = 14, .status = "L", .birth = born, .dam = dam});                    // still a lamb
    const auto lines = section();

    auto counts = [](int lambs, int ratio) {
        return sp(11) + std::to_string(lambs) + sp(11) + "1" + sp(11) + std::to_string(ratio);
    };
    // All five lambs count as born and the one that died on its birth day drops out of born alive;
    // only two of the remaining four count as weaned.
    EXPECT_EQ(table(lines, "Lambs Born Per Ewe Lambing")[5], flockRow(3) + counts(5, 5));
    EXPECT_EQ(table(lines, "Lambs Born Alive Per Ewe Lambing")[5], flockRow(3) + counts(4, 4));
    EXPECT_EQ(table(lines, "Lambs Weaned Per Ewe Lambing")[5], flockRow(3) + counts(2, 2));
    EXPECT_EQ(table(lines, "Lambs Weaned Per Ewe Lambing")[2], totalRow() + counts(2, 2));
    // The mother lambed in the window, so she is also eligible.
    EXPECT_EQ(table(lines, "Lambs Weaned Per Eligible Ewe")[5], flockRow(3) + counts(2, 2));
}

TEST_F(FlockStatisticsTest, RatiosAreWrittenInTheirShortestForm) {
    // Flock 1 has 2 lambs of 1 ewe, flock 2 has 3 of 2 (1.5), and flock 4 has 7 of 3 (2.33); the
    // total of 12 over 6 is written as a bare 2.
    addLambs(addMother(1, d - 30), 2, d - 30);
    addLambs(addMother(2, d - 30), 2, d - 30);
    addLambs(addMother(2, d - 30), 1, d - 30);
    for (int i = 0; i < 3; ++i) addLambs(addMother(4, d - 30), i == 0 ? 3 : 2, d - 30);
    const auto born = table(section(), "Lambs Born Per Ewe Lambing");

    EXPECT_EQ(born[2], totalRow() + sp(10) + "12" + sp(11) + "6" + sp(11) + "2");
    EXPECT_EQ(born[3], flockRow(1) + sp(11) + "2" + sp(11) + "1" + sp(11) + "2");
    EXPECT_EQ(born[4], flockRow(2) + sp(11) + "3" + sp(11) + "2" + sp(9) + "1.5");
    EXPECT_EQ(born[5], flockRow(3) + kDashes);
    EXPECT_EQ(born[6], flockRow(4) + sp(11) + "7" + sp(11) + "3" + sp(8) + "2.33");
}

TEST_F(FlockStatisticsTest, TheWindowBoundsAreExclusive) {
    // Only the mothers lambing on d - 16 and d - 87 count, not those on the bounds; among the
    // lambs only the one born on d - 16 counts, even though its dam's own lambing falls on a
    // bound.
    const int onEnd = addMother(1, d - 15);
    addMother(1, d - 88);
    addMother(1, d - 16);
    addMother(1, d - 87);
    addLambs(onEnd, 1, d - 15);
    addLambs(onEnd, 1, d - 88);
    addLambs(onEnd, 1, d - 16);
    const auto born = table(section(), "Lambs Born Per Ewe Lambing");
    EXPECT_EQ(born[3], flockRow(1) + sp(11) + "1" + sp(11) + "2" + sp(9) + "0.5");
}

TEST_F(FlockStatisticsTest, EligibleEwes) {
    addEwe({.id = 1, .birth = d - 900, .lastLambed = d - 100, .lastLambed2 = d - 300});  // lambed twice, long gap
    addEwe({.id = 2, .birth = d - 900, .lastLambed = d - 100, .lastLambed2 = d - 200});  // too recent
    addEwe({.id = 3, .birth = d - 900, .lastLambed = d - 100});                           // first lambing lately
    addEwe({.id = 4, .status = "D", .birth = d - 900, .exit = d - 5, .lastLambed = d - 300});  // left after lambing
    // Culled long ago, but after her last lambing: the rule still counts her.
    addEwe({.id = 5, .status = "C", .birth = d - 900, .exit = d - 400, .lastLambed = d - 500});
    addEwe({.id = 6, .birth = d - 900});                              // never lambed
    addEwe({.id = 7, .status = "D", .birth = d - 900, .exit = d - 5});  // left without lambing
    const auto eligible = table(section(), "Lambs Weaned Per Eligible Ewe");
    // Of the seven ewes, three meet the eligibility rule, so flock 1 shows zero lambs weaned over
    // three eligible ewes.
    EXPECT_EQ(eligible[3], flockRow(1) + sp(11) + "0" + sp(11) + "3" + sp(11) + "0");
}

TEST_F(FlockStatisticsTest, LambsWithoutAKnownBreedingDamAreLeftOut) {
    const int dam = addMother(1, d - 30);
    addLambs(dam, 1, d - 30);
    addLambs(999, 1, d - 30);  // dam not in Ewes
    addEwe({.id = 50, .flock = 6, .birth = d - 900});
    addLambs(50, 1, d - 30);  // Suffolk dam: no flock row
    const auto born = table(section(), "Lambs Born Per Ewe Lambing");
    // Only the lamb of the flock-1 dam counts: the lambs whose dam is missing from Ewes or is in
    // flock 6 appear in no flock row and not in the total.
    EXPECT_EQ(born[2], totalRow() + sp(11) + "1" + sp(11) + "1" + sp(11) + "1");
}

}  // namespace
}  // namespace tarnwick
