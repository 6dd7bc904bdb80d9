/*
 * Tests the ewe view in several ways. They check the query built from the filter boxes, the cell
 * texts and sort order of the grid built from it, and the detectable-pregnancy check. They also
 * cover selling and mate assignment over a range of grid rows, including the checks and messages
 * each step gives. Each fixture test adds only the sheep it needs, loads the grid, and optionally
 * sorts it by SheepID so that grid row numbers equal ewe IDs. Sales and matings then take a
 * GridState, a RowRange and queued answers from the fake UI. Their outcome is checked through the
 * database, the UI messages and the change notices.
 */
#include <gtest/gtest.h>

#include "flock_views/ewe_info.h"
#include "genetics/flock_rules.h"
#include "flock_views/info_fixture.h"
#include "base/day_number.h"

namespace tarnwick::testing {
namespace {

using Texts = std::vector<std::string>;

class EweInfoTest : public InfoTest {};

TEST(EweQuery, BuiltFromTheCheckBoxes) {
    // The same day number as the fixture's kToday; eweQuery writes it literally into the age and
    // last-lambed comparisons.
    const int today = 37257;
    // Default filters tick flocks 1 to 5 and 7, leave out 6, and keep only statuses A and L. Each
    // filter group is parenthesised and the groups are joined with AND.
    EXPECT_EQ(eweQuery({}, today),
              R"(SELECT * FROM Ewes  WHERE (((FlockID = 1) OR (FlockID = 2) OR (FlockID = 3) OR (FlockID = 4) OR )"
              R"((FlockID = 5) OR (FlockID = 7)) AND ((Status = "A") OR (Status = "L"))))");

    // With every flock box off, the flock group is dropped entirely rather than matching nothing.
    EweFilters noFlock;
    noFlock.flocks.fill(false);
    EXPECT_EQ(eweQuery(noFlock, today), R"(SELECT * FROM Ewes  WHERE (((Status = "A") OR (Status = "L"))))");
    // Including dead and sold removes the status group too, leaving a bare SELECT with no WHERE
    // clause.
    noFlock.includeDeadSold = true;
    EXPECT_EQ(eweQuery(noFlock, today), "SELECT * FROM Ewes ");
    noFlock.flocks[5] = true;  // there is no Suffolk box to tick
    EXPECT_EQ(eweQuery(noFlock, today), "SELECT * FROM Ewes ");

    EweFilters notLambed;
    // Array index 1 maps to FlockID 2, so box i stands for flock i + 1.
    notLambed.flocks = {false, true, false, false, false, false, false};
    notLambed.notLambedInYear = true;
    // The not-lambed filter adds a third group: active, older than 219 + 219 days, and either
    // never lambed or last lambed more than 365 days before today.
    EXPECT_EQ(eweQuery(notLambed, today),
              R"(SELECT * FROM Ewes  WHERE (((FlockID = 2)) AND ((Status = "A") OR (Status = "L")) AND )"
              R"(((Status = "A") AND (37257 - Birthdate > (219 + 219)) AND ((IsNull(LastLambed)) OR )"
              R"((37257 - LastLambed > 365)))))");
}

// Ewe 2 is in flock 6, which the default boxes leave out. Ewe 3 is a lamb (L), so it passes the
// status filter while D, C and S do not.
TEST_F(EweInfoTest, FilterBoxesSelectTheEwes) {
    addEwe(1, 1000, "A", 1);
    addEwe(2, 1000, "A", 6);  // a Suffolk ewe, bought in
    addEwe(3, 100, "L", 7);
    addEwe(4, 1000, "D", 2);
    addEwe(5, 1000, "C", 3);
    addEwe(6, 1000, "S", 4);
    // IDs are sorted so the expectations do not depend on the grid's row order.
    auto ids = [&](const EweFilters& filters) {
        Texts texts = columnTexts(eweGrid(filters), 0);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    EXPECT_EQ(ids({}), (Texts{"1", "3"}));
    EweFilters all;
    all.flocks.fill(false);
    // Clearing every box lifts the flock restriction, so the flock-6 ewe appears too.
    EXPECT_EQ(ids(all), (Texts{"1", "2", "3"}));
    all.includeDeadSold = true;
    EXPECT_EQ(ids(all), (Texts{"1", "2", "3", "4", "5", "6"}));
}

// Boundaries traced: ewe 1 at 438 days is not over 438, but ewe 2 at 439 is. Ewe 3 lambed exactly
// 365 days ago and is not over 365, but ewe 4 at 366 is. Ewe 5 (L) and ewe 6 (D) fail the Status =
// "A" test.
TEST_F(EweInfoTest, NotLambedFilterListsTheEwesTheSideBarCounts) {
    addEwe(1, 438);  // exactly 438 days: not yet counted
    addEwe(2, 439);
    addEwe(3, 2000);
    set("Ewes", 3, "LastLambed", kToday - 365);
    addEwe(4, 2000);
    set("Ewes", 4, "LastLambed", kToday - 366);
    addEwe(5, 2000, "L");
    addEwe(6, 2000, "D");
    EweFilters filters;
    filters.notLambedInYear = true;
    Texts listed = columnTexts(eweGrid(filters), 0);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Texts{"2", "4"}));
    const std::string today = std::to_string(kToday);
    // The same condition run directly against Ewes must give the same count as the grid filter.
    const Recordset sideBar = session.projectDb.OpenRecordset(
        R"(SELECT MatedRamID FROM Ewes WHERE ((Status = "A") AND ()" + today +
        R"( - Birthdate > (219 + 219)) AND ((IsNull(LastLambed)) OR ()" + today + " - LastLambed > 365)))");
    EXPECT_EQ(sideBar.RecordCount(), static_cast<int>(listed.size()));
}

// With no matching ewes the grid still has one placeholder row: "No Ewes" in the SheepID column
// and "--" in the other 23 columns.
TEST_F(EweInfoTest, EmptyResultShowsTheNoEwesRow) {
    const SheepGrid grid = eweGrid();
    ASSERT_EQ(grid.rowCount(), 1);
    Texts expected(24, "--");
    expected[0] = "No Ewes";
    EXPECT_EQ(rowTexts(grid, 1), expected);
}

// Ewe 17 has a 58-day lambing, which the pregnancy test below shows is detectable; hence "True" in
// the pregnancy column. The weights 44.5, 120.4 and 170.5 show as whole numbers.
TEST_F(EweInfoTest, CellTextsOfAnAdultEweOnTheFarm) {
    addEwe(17, 949, "A", 3);
    set("Ewes", 17, "SireID", 4);
    set("Ewes", 17, "DamID", 5);
    set("Ewes", 17, "TotalBirths", 3);
    set("Ewes", 17, "TotalLambs", 5);
    set("Ewes", 17, "LastLambed", kToday - 100);
    set("Ewes", 17, "MatedRamID", 42);
    set("Ewes", 17, "SixtyDayWeight", 44.5);
    set("Ewes", 17, "pheBirthWeight", 10.5);
    makePregnant(17, 58);
    const Texts cells = rowTexts(eweGrid(), 1);
    const Texts expected = {"17", "3 (F1)", "4", "5", "A (Adult)", formatDate(kToday - 949), "-Still on farm", "True",
                            "150", "42", formatDate(kToday - 100), "3", "5",
                            "1.5",   // 3 lambings in (949 - 219) / 365 = 2 years
                            "2.5", "1", "10", "44", "120", "170", "10",  // halves go to the even neighbour
                            std::to_string(kToday - 949), "0", std::to_string(-(kToday - 100))};
    EXPECT_EQ(cells, expected);
}

// Thresholds traced: yearling weight shows from 365 days, mature weight from 420, and lambings per
// year from 439 days. Column 20 is known exactly when the yearling column is.
TEST_F(EweInfoTest, AgeDecidesWhichYieldsAreKnown) {
    struct Case {
        int age;
        const char* yearling;
        const char* mature;
        const char* lambingsPerYear;
    };
    for (const Case& c : {Case{364, "-Unknown", "-Unknown", "-Unknown"}, Case{365, "120", "-Unknown", "-Unknown"},
                          Case{419, "120", "-Unknown", "-Unknown"}, Case{420, "120", "170", "-Unknown"},
                          Case{438, "120", "170", "-Unknown"}, Case{439, "120", "170", "0"}}) {
        SCOPED_TRACE(c.age);
        // Each case starts from an empty Ewes table so that only ewe 1 is in the grid.
        session.projectDb.Execute("DELETE FROM Ewes");
        addEwe(1, c.age);
        const SheepGrid grid = eweGrid();
        EXPECT_EQ(grid.cell(1, 18), c.yearling);
        EXPECT_EQ(grid.cell(1, 20), std::string(c.yearling) == "-Unknown" ? "-Unknown" : "10");
        EXPECT_EQ(grid.cell(1, 19), c.mature);
        EXPECT_EQ(grid.cell(1, 13), c.lambingsPerYear);
    }
}

// A culled ewe's age and rates use her exit date, not today. She left 4100 days ago at age 900.
// Lambs per year is 3 / (681 / 365) = 1.6079, shown as "1.61".
TEST_F(EweInfoTest, EwesOffTheFarmAreMeasuredAtTheirExit) {
    addEwe(1, 5000, "C");
    set("Ewes", 1, "Exitdate", kToday - 4100);  // culled at 900 days, long ago
    set("Ewes", 1, "TotalBirths", 2);
    set("Ewes", 1, "TotalLambs", 3);
    // Dead and sold ewes must be included, or the culled ewe would not be loaded at all.
    const SheepGrid grid = eweGrid({.flocks = {true, true, true, true, true, false, true}, .includeDeadSold = true});
    EXPECT_EQ(grid.cell(1, 4), "C (Culled)");
    EXPECT_EQ(grid.cell(1, 6), formatDate(kToday - 4100));
    EXPECT_EQ(grid.cell(1, 7), "-Not on farm");
    EXPECT_EQ(grid.cell(1, 8), "-Not on farm");
    EXPECT_EQ(grid.cell(1, 9), "-No Mate");
    EXPECT_EQ(grid.cell(1, 10), "-Never");
    EXPECT_EQ(grid.cell(1, 13), "1.07");  // 2 / (681 / 365) = 1.0719...
    EXPECT_EQ(grid.cell(1, 14), "1.61");
    EXPECT_EQ(grid.cell(1, 17), "-Unknown");
    EXPECT_EQ(grid.cell(1, 22), std::to_string(kToday - 4100));
}

// A lambing 58 days away counts as detectable but 59 does not. That same ewe becomes detectable
// one day later, and an overdue lambing still counts.
TEST_F(EweInfoTest, DetectablePregnancyFollowsTheLambingDay) {
    addEwe(1, 1000);
    addEwe(2, 1000);
    makePregnant(2, 58);
    addEwe(3, 1000);
    makePregnant(3, 59);
    addEwe(4, 1000);
    makePregnant(4, -3);  // overdue
    EXPECT_FALSE(isDetectablyPregnant(session, 1, kToday));
    EXPECT_TRUE(isDetectablyPregnant(session, 2, kToday));
    EXPECT_FALSE(isDetectablyPregnant(session, 3, kToday));
    EXPECT_TRUE(isDetectablyPregnant(session, 3, kToday + 1));
    EXPECT_TRUE(isDetectablyPregnant(session, 4, kToday));
    EXPECT_TRUE(ui.messages.empty());

    // An unknown SheepID returns false and shows a critical error; the earlier calls showed no
    // messages.
    EXPECT_FALSE(isDetectablyPregnant(session, 99, kToday));
    EXPECT_EQ(ui.last().text, "Critical Error: SheepID not found to check pregnancy condition");
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

// Codes 1 to 7 have names; codes outside that range give an empty string.
TEST(FlockNames, EveryCodeAndTheRest) {
    EXPECT_EQ(FlockName(1), "Dorset");
    EXPECT_EQ(FlockName(2), "Finnsheep");
    EXPECT_EQ(FlockName(5), "F3");
    EXPECT_EQ(FlockName(6), "Suffolk");
    EXPECT_EQ(FlockName(7), "Suff. offspring");
    EXPECT_EQ(FlockName(0), "");
    EXPECT_EQ(FlockName(8), "");
}

// Column 10 sorts by the stored day number, not the displayed text. A never-lambed ewe has no date
// and comes first ascending, and a second heading click reverses the order.
TEST_F(EweInfoTest, LastLambedSortsByDateWithNeverLambedFirst) {
    addEwe(1, 2000);
    set("Ewes", 1, "LastLambed", dayNumber(2001, 3, 1));
    addEwe(2, 2000);
    addEwe(3, 2000);
    set("Ewes", 3, "LastLambed", dayNumber(2000, 12, 31));  // later in the year text, earlier date
    addEwe(4, 2000);
    set("Ewes", 4, "LastLambed", dayNumber(2001, 1, 2));
    SheepGrid grid = eweGrid();
    GridState state;
    // A sort request comes from a press followed by a click on the same heading.
    state.pressHeading(10);
    const SortRequest first = *state.clickHeading(10, grid);
    grid.sortRows(first.keyColumn, first.ascending);
    EXPECT_EQ(columnTexts(grid, 0), (Texts{"2", "3", "4", "1"}));
    state.pressHeading(10);
    const SortRequest second = *state.clickHeading(10, grid);
    grid.sortRows(second.keyColumn, second.ascending);
    EXPECT_EQ(columnTexts(grid, 0), (Texts{"1", "4", "3", "2"}));
}

// By age, ewe 10 (500 days) is oldest, then 100 (450), then 9 (400). Sorting column 0 orders IDs
// numerically, so 9 comes before 10 and 100, unlike a text sort.
TEST_F(EweInfoTest, DatesAndNumbersSortByValue) {
    addEwe(9, 400);
    addEwe(10, 500);
    addEwe(100, 450);
    SheepGrid grid = eweGrid();
    grid.sortRows(eweGridColumns()[5].keyColumn, true);  // Birthdate
    EXPECT_EQ(columnTexts(grid, 0), (Texts{"10", "100", "9"}));
    grid.sortRows(0, true);
    EXPECT_EQ(columnTexts(grid, 0), (Texts{"9", "10", "100"}));
}

// ---- Sell

class EweSaleTest : public InfoTest {
protected:
    // Rows 3 to 7: two detectably pregnant adults, one lamb and two open adults.
    void SetUp() override {
        // Ram 50 starts with one mate, which is ewe 6. Ewe 5 is the only lamb, and ewes 3 and 4
        // lambing in 30 and 58 days are detectably pregnant.
        InfoTest::SetUp();
        addRam(50, 1000, "A", 6, 1);
        for (std::int32_t id = 1; id <= 8; ++id) addEwe(id, id == 5 ? 100 : 1000, id == 5 ? "L" : "A");
        makePregnant(3, 30);
        makePregnant(4, 58);
        set("Ewes", 6, "MatedRamID", 50);
        grid = eweGrid();
        // After sorting by ID, grid row n shows ewe n.
        grid.sortRows(0, true);
    }
    SheepGrid grid{eweGridColumns()};
};

// Rows 3 to 7 are ewes 3 to 7. The pregnant 3 and 4 are skipped, the lamb 5 becomes "S" and the
// adults 6 and 7 become "C" with today as their exit date.
TEST_F(EweSaleTest, SellsTheOpenAdultsAndTheLambAndSkipsThePregnant) {
    ui.answers = {Answer::Yes};
    const auto sale = sellGridRows(session, kEweKind, grid, wholeRows(), RowRange{3, 7});
    ASSERT_TRUE(sale);
    EXPECT_EQ(ui.messages[0].text,
              "Are you sure you would like to sell all sheep that are\rin rows 3 through 7 and are still on the farm?");
    EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Sheep}});
    // The busy indicator must be balanced back to zero once the sale finishes.
    EXPECT_EQ(ui.busyDepth, 0);

    for (std::int32_t id : {1, 2, 3, 4, 8}) EXPECT_EQ(get("Ewes", id, "Status").toText(), "A") << id;
    EXPECT_EQ(get("Ewes", 5, "Status").toText(), "S");
    EXPECT_EQ(get("Ewes", 6, "Status").toText(), "C");
    EXPECT_EQ(get("Ewes", 7, "Status").toText(), "C");
    EXPECT_EQ(get("Ewes", 6, "Exitdate").toInt(), kToday);
    // Culling ewe 6 lowers her ram's TotalMates from 1 to 0.
    EXPECT_EQ(get("Rams", 50, "TotalMates").toInt(), 0);  // the culled ewe no longer counts as his mate

    ui.messages.clear();
    // The summary warns about the 2 skipped ewes before reporting 3 of 5 sold.
    showSaleSummary(ui, kEweKind, *sale);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              "WARNING: 2 ineligible ewes were selected.\n"
              "Ineligible ewes are ewes that are detectably pregnant, have died or been sold.\n"
              "These ewes were skipped, other ewes were sold successfully.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(ui.messages[1].text, "3 out of 5 ewes were\nsold successfully.");
    EXPECT_EQ(ui.messages[1].icon, Icon::None);
}

// Each refusal happens before the Yes/No question: pressing a heading rather than the SheepID
// column, then having no row range.
TEST_F(EweSaleTest, ChecksComeBeforeTheQuestion) {
    GridState headingClicked;
    headingClicked.pressHeading(8);
    EXPECT_FALSE(sellGridRows(session, kEweKind, grid, headingClicked, RowRange{1, 8}));
    EXPECT_EQ(ui.last().text,
              "To sell sheep you must click their SheepID (the leftmost\ncolumn) to select the entire record.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);

    EXPECT_FALSE(sellGridRows(session, kEweKind, grid, wholeRows(), std::nullopt));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.last().icon, Icon::Warning);

    // Answering No changes nothing: the 7 adults stay "A" (ewe 5 is "L") and no change notice is
    // sent.
    ui.answers = {Answer::No};
    EXPECT_FALSE(sellGridRows(session, kEweKind, grid, wholeRows(), RowRange{1, 8}));
    EXPECT_EQ(session.projectDb.scalar(R"(SELECT Count(*) FROM Ewes WHERE Status = "A")").toInt(), 7);
    EXPECT_TRUE(ui.notices.empty());
}

// The placeholder row of an empty grid cannot be sold or mated, and each refusal is a plain
// message with no icon.
TEST_F(EweInfoTest, NoEwesRowRefusesSellAndAssignMate) {
    const SheepGrid grid = eweGrid();
    const std::string noEwes = "There are currently no ewes in the table above available to select.";
    EXPECT_FALSE(sellGridRows(session, kEweKind, grid, wholeRows(), RowRange{1, 1}));
    assignMate(session, grid, wholeRows(), RowRange{1, 1});
    EXPECT_EQ(ui.texts(), (Texts{noEwes, noEwes}));
    EXPECT_EQ(ui.last().icon, Icon::None);
}

// ---- Assign Mate

class AssignMateTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // Ram 500 starts at 37 mates, three short of the 40 limit, and every ewe is an adult.
        addRam(500, 1000, "A", 6, 37);
        for (std::int32_t id = 1; id <= 10; ++id) addEwe(id, 1000);
        grid = eweGrid();
        grid.sortRows(0, true);
    }
    int mates(std::int32_t ram) { return get("Rams", ram, "TotalMates").toInt(); }
    int ewesOf(std::int32_t ram) {
        return session.projectDb.scalar("SELECT Count(*) FROM Ewes WHERE MatedRamID = ?", {ram}).toInt();
    }
    SheepGrid grid{eweGridColumns()};
};

// Leading zeros in the typed ID are accepted. Only rows 1 to 3 fit before ram 500 reaches 40, and
// the rest stay unmated.
TEST_F(AssignMateTest, StopsWhenTheRamReachesFortyMates) {
    ui.inputs = {"000500"};
    assignMate(session, grid, wholeRows(), RowRange{1, 10});
    EXPECT_EQ(mates(500), 40);
    EXPECT_EQ(ewesOf(500), 3);
    for (std::int32_t id : {1, 2, 3}) EXPECT_EQ(get("Ewes", id, "MatedRamID").toInt(), 500);
    EXPECT_TRUE(get("Ewes", 4, "MatedRamID").isNull());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text,
              "Not all of the selected ewes could be mated because the\n"
              "ram has reached his the maximum number of mates (40).\n\n"
              "Ewes in row 1 to 3 were assigned\n"
              "to ram 000500 successfully.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(ui.messages[1].text, "3 out of 10 adult ewes were\nassigned to ram 000500 successfully.");
    // Matings raise a Matings notice, not the Sheep notice a sale raises.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Matings}});
    EXPECT_EQ(ui.busyDepth, 0);
}

// Surrounding spaces in the typed ID are accepted. The lamb (ewe 2) and the dead ewe (ewe 5) are
// the two ineligible ewes.
TEST_F(AssignMateTest, PromptNamesTheRowsAndLambsAndRemateAreHandled) {
    addRam(600, 1000, "A", 1, 2);
    set("Rams", 500, "TotalMates", 1);
    set("Ewes", 2, "Status", "L");
    set("Ewes", 3, "MatedRamID", 600);
    set("Ewes", 4, "MatedRamID", 500);
    set("Ewes", 5, "Status", "D");
    EXPECT_EQ(mateInputPrompt(RowRange{1, 5}),
              "Please enter in the SheepID of the ram who you would wish\n"
              "to mated to all adult ewes in rows 1 to 5:\n"
              "(You do not need to include leading zeroes in the SheepID)");
    ui.inputs = {" 500 "};
    assignMate(session, grid, wholeRows(), RowRange{1, 5});
    // Moving ewe 3 from ram 600 to 500 lowers 600 from 2 to 1. Ewe 4 was already ram 500's, so she
    // does not raise his count again.
    EXPECT_EQ(mates(600), 1);
    EXPECT_EQ(mates(500), 3);  // ewes 1, 3 and 4 (who had him already)
    EXPECT_EQ(ewesOf(500), 3);
    EXPECT_EQ(ui.texts(), (Texts{"WARNING: 2 inelible ewes were selected.\n"
                                 "Ineligible ewes are ewe lambs, and ewes that have died or been sold.\n"
                                 "These sheep were skipped, other adult ewes were assigned to ram\n"
                                 "000500 successfully.",
                                 "3 out of 5 adult ewes were\nassigned to ram 000500 successfully."}));
}

// Every non-integer, signed, hex, overlong or SQL-like input is rejected with the same warning
// before any query runs.
TEST_F(AssignMateTest, OnlyAWholeNumberReachesTheDatabase) {
    for (const char* typed : {"1 OR 1=1", "5; DELETE FROM Ewes", "", "500.0", "12.5", "abc", "0x1F4", "99999999999",
                              "500)) OR ((1=1"}) {
        SCOPED_TRACE(typed);
        ui.messages.clear();
        ui.inputs = {typed};
        assignMate(session, grid, wholeRows(), RowRange{1, 10});
        EXPECT_EQ(ui.texts(), (Texts{"The SheepID you entered is not a valid number,\n"
                                     "please enter a valid number for the SheepID."}));
        EXPECT_EQ(ui.last().icon, Icon::Warning);
    }
    // After all the rejected inputs, no ewe was deleted or mated and ram 500's count is unchanged.
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM Ewes").toInt(), 10);
    EXPECT_EQ(ewesOf(500), 0);
    EXPECT_EQ(mates(500), 37);
    EXPECT_TRUE(ui.notices.empty());
}

// With a space as thousands separator and a comma as decimal point, "1,500" is rejected but "1
// 500" is read as 1500.
TEST_F(AssignMateTest, TheRamsIDTakesThePersonsThousandsSeparator) {
    addRam(1500, 1000, "A", 6, 0);
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    ui.inputs = {"1,500", "1 500"};
    assignMate(session, grid, wholeRows(), RowRange{1, 2});
    EXPECT_EQ(ui.last().text, "The SheepID you entered is not a valid number,\n"
                              "please enter a valid number for the SheepID.");
    assignMate(session, grid, wholeRows(), RowRange{1, 2});
    EXPECT_EQ(ewesOf(1500), 2);
    EXPECT_EQ(mates(1500), 2);
}

// Dead (700) and lamb (900) rams are reported as not found, just like the missing 7. A ram already
// at 40 gets its own message. IDs in these messages are right-aligned to six characters.
TEST_F(AssignMateTest, RefusesRamsThatAreMissingOffTheFarmOrFull) {
    addRam(700, 1000, "D");
    addRam(800, 1000, "A", 6, 40);
    addRam(900, 100, "L");
    ui.inputs = {"7", "700", "800", "900"};
    for (int i = 0; i < 4; ++i) assignMate(session, grid, wholeRows(), RowRange{1, 10});
    EXPECT_EQ(ui.texts(), (Texts{"ERROR: SheepID      7 not found.", "ERROR: SheepID    700 not found.",
                                 "Unfortunately ram    800 already has the maximum number of mates (40).",
                                 "ERROR: SheepID    900 not found."}));
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM Ewes WHERE MatedRamID IS NOT NULL").toInt(), 0);
}

// A press on column 3 instead of column 0 is refused with a mate-specific wording.
TEST_F(AssignMateTest, ASelectionThatIsNotWholeRowsIsRefused) {
    GridState cellPressed;
    cellPressed.pressCell(3);
    assignMate(session, grid, cellPressed, RowRange{1, 3});
    EXPECT_EQ(ui.texts(), (Texts{"To select a mate for sheep you must click their SheepID (the\n"
                                 "leftmost column) to select the entire record."}));
}

}  // namespace
}  // namespace tarnwick::testing

namespace tarnwick::testing {
namespace {

// Dropping the table makes loading fail with no grid. The error message starts with the fixed text
// and carries more detail after it.
TEST_F(EweInfoTest, UnreadableTableIsReportedAndGivesNoGrid) {
    session.projectDb.Execute("DROP TABLE Ewes");
    EXPECT_FALSE(loadEweGrid(session, {}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text.rfind("ERROR There has been an error opening the Ewes table.\n\n", 0), 0u);
    EXPECT_GT(ui.last().text.size(), std::string("ERROR There has been an error opening the Ewes table.\n\n").size());
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

// The trigger fails the health record insert for ewe 7 after ewe 6 has been processed. Everything
// is rolled back: ewe 6 stays "A", ram 50 keeps his mate, no health record remains, no notice is
// sent, and the busy indicator returns to zero.
TEST_F(EweSaleTest, AFailureHalfwayUndoesTheWholeSale) {
    // The health record of the second sale cannot be written.
    session.projectDb.Execute(
        "CREATE TRIGGER refuse AFTER INSERT ON HealthRecords WHEN NEW.SheepID = 7 BEGIN SELECT RAISE(ABORT, 'disk "
        "full'); END");
    ui.answers = {Answer::Yes};
    EXPECT_FALSE(sellGridRows(session, kEweKind, grid, wholeRows(), RowRange{6, 7}));
    EXPECT_EQ(ui.last().text, "There has been an error saving information to the database.\n\ndisk full");
    EXPECT_EQ(get("Ewes", 6, "Status").toText(), "A");
    EXPECT_EQ(get("Rams", 50, "TotalMates").toInt(), 1);
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM HealthRecords").toInt(), 0);
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

}  // namespace
}  // namespace tarnwick::testing
