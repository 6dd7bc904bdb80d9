/*
 * Tests the ram information grid, starting with the SQL query built from the flock and dead/sold
 * check boxes. It then covers the grid's rows and cells, heading clicks that sort it, and selling
 * rams selected by whole rows. Fixture tests add rams by ID, age in days, status and flock, build
 * a SheepGrid through ramGrid, and read cells by row and column, with row 0 as the headings.
 * Selling goes through sellGridRows, which first asks for confirmation answered from ui.answers;
 * showSaleSummary then reports the outcome.
 */
#include <gtest/gtest.h>

#include "flock_views/info_fixture.h"
#include "flock_views/ram_info.h"
#include "base/day_number.h"

namespace tarnwick::testing {
namespace {

using Texts = std::vector<std::string>;

class RamInfoTest : public InfoTest {};

TEST(RamQuery, BuiltFromTheCheckBoxesSuffolkIncluded) {
    // Default filters check all seven flocks and leave out dead and sold rams, so only statuses
    // "A" and "L" pass.
    EXPECT_EQ(ramQuery({}),
              R"(SELECT * FROM Rams  WHERE (((FlockID = 1) OR (FlockID = 2) OR (FlockID = 3) OR (FlockID = 4) OR )"
              R"((FlockID = 5) OR (FlockID = 6) OR (FlockID = 7)) AND ((Status = "A") OR (Status = "L"))))");
    RamFilters filters;
    filters.flocks = {false, false, false, false, false, true, false};
    filters.includeDeadSold = true;
    // With dead and sold included, the status clause disappears altogether.
    EXPECT_EQ(ramQuery(filters), "SELECT * FROM Rams  WHERE (((FlockID = 6)))");
    filters.flocks.fill(false);
    // No flock checked means no flock clause, so every flock is listed, the same as with all boxes
    // checked.
    EXPECT_EQ(ramQuery(filters), "SELECT * FROM Rams ");
    filters.includeDeadSold = false;
    EXPECT_EQ(ramQuery(filters), R"(SELECT * FROM Rams  WHERE (((Status = "A") OR (Status = "L"))))");
}

TEST_F(RamInfoTest, ClearedFlockBoxesListEveryFlockAndDeadSoldBoxEveryRow) {
    addRam(1, 1000, "A", 6);
    addRam(2, 1000, "A", 1);
    addRam(3, 100, "L", 7);
    addRam(4, 1000, "D", 6);
    auto ids = [&](const RamFilters& filters) {
        // Column 0 holds the SheepID; sorting makes the comparison independent of row order.
        Texts texts = columnTexts(ramGrid(filters), 0);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    RamFilters filters;
    filters.flocks.fill(false);
    // Ram 4 is dead, so it appears only once dead and sold rams are included.
    EXPECT_EQ(ids(filters), (Texts{"1", "2", "3"}));
    filters.includeDeadSold = true;
    EXPECT_EQ(ids(filters), (Texts{"1", "2", "3", "4"}));
    filters.flocks = {false, false, false, false, false, false, true};
    EXPECT_EQ(ids(filters), (Texts{"3"}));

    session.projectDb.Execute("DELETE FROM Rams");
    // An empty table still shows one row of 17 cells: "No Rams" in the first and "--" in the rest.
    Texts empty(17, "--");
    empty[0] = "No Rams";
    EXPECT_EQ(rowTexts(ramGrid(), 1), empty);
}

TEST_F(RamInfoTest, DeadRamShowsHisExitDateAndWeightsByAgeAtExit) {
    addRam(7, 800, "D", 6, 12);
    set("Rams", 7, "Exitdate", kToday - 436);  // died at 364 days
    set("Rams", 7, "SixtyDayWeight", 61.5);
    addRam(8, 800, "D", 6);
    set("Rams", 8, "Exitdate", kToday - 380);  // died at 420 days
    RamFilters filters;
    filters.includeDeadSold = true;
    SheepGrid grid = ramGrid(filters);
    // Sorting by SheepID ascending puts ram 7 in row 1 and ram 8 in row 2.
    grid.sortRows(0, true);
    // A dead ram shows "-Not on farm" for current weight, and his sixty-day weight of 61.5 shows
    // as 62. Weights for ages he never reached read "-Unknown", and the last two cells carry the
    // birth and exit day numbers.
    EXPECT_EQ(rowTexts(grid, 1),
              (Texts{"7", "6 (Suffolk)", "0", "0", "D (Dead)", formatDate(kToday - 800), formatDate(kToday - 436),
                     "-Not on farm", "12", "2", "12", "62", "-Unknown", "-Unknown", "-Unknown",
                     std::to_string(kToday - 800), std::to_string(kToday - 436)}));
    // Ram 8 lived to 420 days, so the columns ram 7 lacked hold values.
    EXPECT_EQ(grid.cell(2, 12), "180");  // 180.5 to the even neighbour
    EXPECT_EQ(grid.cell(2, 13), "280");
    EXPECT_EQ(grid.cell(2, 14), "12");
}

TEST_F(RamInfoTest, LiveRamCellsAndFirstClickOrders) {
    addRam(1, 1000, "A", 7, 3);
    set("Rams", 1, "currentWeight", 240);
    addRam(2, 1000, "A", 7, 10);
    set("Rams", 2, "currentWeight", 260);
    addRam(3, 100, "L", 7, 0);
    set("Rams", 3, "currentWeight", 40);
    SheepGrid grid = ramGrid();
    // Flock 7 is labelled "Suff. offspring", and a live ram's exit date reads "-Still on farm".
    EXPECT_EQ(grid.cell(rowOf(grid, 1), 1), "7 (Suff. offspring)");
    EXPECT_EQ(grid.cell(rowOf(grid, 1), 6), "-Still on farm");
    EXPECT_EQ(grid.cell(rowOf(grid, 3), 4), "L (Lamb)");
    EXPECT_EQ(grid.cell(rowOf(grid, 3), 11), "-Unknown");

    GridState state;
    // A heading is pressed, then clicked; the returned SortRequest gives the key column and
    // direction applied to the grid.
    auto click = [&](int column) {
        state.pressHeading(column);
        const SortRequest sort = *state.clickHeading(column, grid);
        grid.sortRows(sort.keyColumn, sort.ascending);
        return columnTexts(grid, 0);
    };
    EXPECT_EQ(click(8), (Texts{"3", "1", "2"}));  // TotalMates ascending first
    EXPECT_EQ(click(7), (Texts{"2", "1", "3"}));  // CurrentWeight descending first
    // Rams 1 and 2 share a birthdate, so the stable sort keeps the order left by the previous
    // click.
    EXPECT_EQ(click(5), (Texts{"2", "1", "3"}));  // Birthdate by its day number; 2 and 1 keep their order
}

TEST_F(RamInfoTest, SellingAnAdultALambAndADeadRam) {
    addRam(1, 1000, "A", 6, 1);
    addRam(2, 100, "L", 6);
    addRam(3, 1000, "D", 6);
    addEwe(10, 1000);
    set("Ewes", 10, "MatedRamID", 1);
    RamFilters filters;
    filters.includeDeadSold = true;
    SheepGrid grid = ramGrid(filters);
    grid.sortRows(0, true);

    ui.answers = {Answer::Yes};
    // Rows 1 to 3 hold an adult, a lamb and a dead ram, in SheepID order.
    const auto sale = sellGridRows(session, kRamKind, grid, wholeRows(), RowRange{1, 3});
    ASSERT_TRUE(sale);
    EXPECT_EQ(ui.messages[0].text, "Are you sure you would like to sell all sheep that are\rin rows 1 through 3?");
    // The adult is culled and the lamb sold; the dead ram keeps his status and his earlier exit
    // date.
    EXPECT_EQ(get("Rams", 1, "Status").toText(), "C");
    EXPECT_EQ(get("Rams", 2, "Status").toText(), "S");
    EXPECT_EQ(get("Rams", 3, "Status").toText(), "D");
    EXPECT_EQ(get("Rams", 3, "Exitdate").toInt(), kToday - 10);
    // The ewe mated to the sold ram loses him as current mate and keeps him in MatedRamID2.
    EXPECT_TRUE(get("Ewes", 10, "MatedRamID").isNull());
    EXPECT_EQ(get("Ewes", 10, "MatedRamID2").toInt(), 1);
    // There is one health record per sheep actually sold, and a single Sheep change notice for the
    // whole sale.
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM HealthRecords").toInt(), 2);
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Sheep}});

    ui.messages.clear();
    showSaleSummary(ui, kRamKind, *sale);
    // The dead ram counts as ineligible: the warning comes first, then the tally of 2 out of 3.
    EXPECT_EQ(ui.texts(), (Texts{"WARNING: 1 ineligible rams were selected.\n"
                                 "Ineligible rams are rams that have died or been sold.\n"
                                 "These sheep were skipped, other rams were sold successfully.",
                                 "2 out of 3 rams were\nsold successfully."}));
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
}

TEST_F(RamInfoTest, SaleAfterAHeadingClickOrOnNoRamsIsRefused) {
    addRam(1, 1000);
    const SheepGrid grid = ramGrid();
    GridState state;
    // Pressing a heading other than the SheepID selects a column rather than whole rows, so the
    // sale is refused.
    state.pressHeading(7);
    EXPECT_FALSE(sellGridRows(session, kRamKind, grid, state, RowRange{1, 1}));
    EXPECT_EQ(ui.last().text,
              "To sell sheep you must click their SheepID (the leftmost\ncolumn) to select the entire record.");

    session.projectDb.Execute("DELETE FROM Rams");
    EXPECT_FALSE(sellGridRows(session, kRamKind, ramGrid(), wholeRows(), RowRange{1, 1}));
    EXPECT_EQ(ui.last().text, "There are currently no rams in the table above available to select.");
    // Neither refusal sends a change notice.
    EXPECT_TRUE(ui.notices.empty());
}

}  // namespace
}  // namespace tarnwick::testing
