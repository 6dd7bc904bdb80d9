/*
 * Tests the sheep grid's row sort, its typed cell writers and the state that turns heading clicks
 * into sorts. Rows are built with addRow or appendRow and read back one column at a time, walking
 * rows 1 to rowCount. sortRows(column, ascending) moves whole rows, so the SheepID column shows
 * where each row went. The order comes from cellBefore over CellKey pairs of a parsed number and
 * the original text: numbers sort by value ahead of texts, and the order must stay a strict weak
 * ordering. The GridState tests press a heading or cell before each click, because the press
 * decides whether the click sorts.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

#include "flock_views/cell_order.h"
#include "flock_views/sheep_grid.h"
#include "base/number_text.h"
#include "db/value.h"

namespace tarnwick {
namespace {

constexpr std::array<InfoColumn, 3> kColumns = {{
    {"SheepID", 900, true, 0},
    {"Weight", 1200, false, 1},
    {"Date", 1000, true, 2},
}};

// Row n of the grid, counted from 1, is the nth list given.
SheepGrid gridOf(std::initializer_list<std::vector<std::string>> rows) {
    SheepGrid grid(kColumns);
    for (const auto& row : rows) grid.addRow(row);
    return grid;
}

std::vector<std::string> column(const SheepGrid& grid, int index) {
    std::vector<std::string> texts;
    // Grid rows are numbered from 1, so index i of the result holds row i + 1.
    for (int row = 1; row <= grid.rowCount(); ++row) texts.push_back(grid.cell(row, index));
    return texts;
}

TEST(SheepGridSort, NumbersByValueComeBeforeTexts) {
    SheepGrid grid = gridOf({{"1", "120"}, {"2", "-Not on farm"}, {"3", "9"}, {"4", "1.5"}, {"5", "-3"}, {"6", "95"}});
    // "-Not on farm" starts with a minus but does not parse as a number, so it sorts as text after
    // every number.
    grid.sortRows(1, true);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"-3", "1.5", "9", "95", "120", "-Not on farm"}));
    // Descending reverses the whole order, so the text now comes before all the numbers.
    grid.sortRows(1, false);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"-Not on farm", "120", "95", "9", "1.5", "-3"}));
    // Each SheepID moves with its weight: row 2 held the text, row 1 held 120, row 6 held 95.
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"2", "1", "6", "3", "4", "5"}));
}

TEST(SheepGridSort, EqualKeysKeepTheirOrderAndTextSortsByCharacters) {
    SheepGrid grid = gridOf({{"1", "b"}, {"2", "a"}, {"3", "b"}, {"4", "10 (x)"}, {"5", "9 (x)"}});
    grid.sortRows(1, true);
    // "10 (x)" and "9 (x)" do not parse as numbers, so they compare character by character: '1' <
    // '9' < 'a' < 'b'. The two "b" rows keep their input order, 1 then 3.
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"4", "5", "2", "1", "3"}));
}

TEST(SheepGridSort, CellsThatTextOrderWouldPutInACircleSortOneWay) {
    // As numbers 9 < 10, as texts "10" < "1a" < "9": the numbers come first, the text after.
    SheepGrid grid = gridOf({{"1", "10"}, {"2", "9"}, {"3", "1a"}, {"4", "10"}, {"5", "9"}, {"6", "1a"}});
    grid.sortRows(1, true);
    // Ascending gives the 9s (rows 2, 5), then the 10s (1, 4), then "1a" (3, 6), each tied pair in
    // input order.
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"2", "5", "1", "4", "3", "6"}));
    grid.sortRows(1, false);
    // Descending flips the groups but not the tied rows inside them (3 still before 6), so it is
    // not the ascending result read backwards.
    EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"3", "6", "1", "4", "2", "5"}));
}

// The sort's comparison must be a strict weak ordering over any mix of cells: irreflexive,
// transitive, and with "neither before the other" transitive too.
TEST(CellOrder, IsAStrictWeakOrderingOverMixedCells) {
    const std::vector<std::string> texts = {"10", "9", "1a", "-3", "-Not on farm", "1.5", "1.50", "",
                                            " 7 ", "01/01/2002", "b", "a", "10 (x)", "-0", "0", "1e+06"};
    std::vector<CellKey> keys;
    // Each key pairs parseNumber's result for the text with the text itself.
    for (const std::string& text : texts) keys.push_back({parseNumber(text), text});
    const auto before = [](const CellKey& a, const CellKey& b) { return cellBefore(a, b); };
    // Two keys tie when neither comes first; ties must chain the way equality does.
    const auto tied = [&](const CellKey& a, const CellKey& b) { return !before(a, b) && !before(b, a); };
    // All 16 × 16 × 16 triples are checked, so a cycle among any of these texts fails here.
    for (const CellKey& a : keys) {
        EXPECT_FALSE(before(a, a)) << a.text;
        for (const CellKey& b : keys)
            for (const CellKey& c : keys) {
                if (before(a, b) && before(b, c)) {
                    EXPECT_TRUE(before(a, c)) << a.text << " " << b.text << " " << c.text;
                }
                if (tied(a, b) && tied(b, c)) {
                    EXPECT_TRUE(tied(a, c)) << a.text << " " << b.text << " " << c.text;
                }
            }
    }
    // The table holds the pairs the old mixed comparison ordered in a circle, and ties by value.
    EXPECT_TRUE(before(keys[1], keys[0]));  // 9 before 10
    EXPECT_TRUE(before(keys[0], keys[2]));  // 10 before "1a"
    EXPECT_TRUE(before(keys[1], keys[2]));  // 9 before "1a"
    // Different texts tie when their values are equal, so numbers compare by value alone.
    EXPECT_TRUE(tied(keys[5], keys[6]));    // 1.5 and 1.50
    // -0.0 == 0.0 as doubles, so the two keys tie even though their texts differ.
    EXPECT_TRUE(tied(keys[13], keys[14]));  // -0 and 0
}

// Typed cells must show and sort exactly as the texts they stand for would: each row is
// written once cell by cell and once as the texts the typed cells show.
TEST(SheepGridCells, TypedCellsShowAndSortAsTheirTexts) {
    using Write = std::function<void(GridRow&)>;
    // Each case pairs a writer for the second cell with the exact text that cell must then show.
    struct Case {
        Write write;
        std::string text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles show in shortest round-trip form (0.1 + 0.2 needs 17 digits). Integers show in full
    // even beyond 2^53. whole sends 180.5 to 180 and 181.5 to 182, the even neighbour each time.
    // The last case writes nothing and must read as empty.
    const std::vector<Case> cases = {
        {[](GridRow& r) { r.integer(1000000); }, "1000000"},
        {[](GridRow& r) { r.real(1000000.0); }, "1e+06"},
        {[](GridRow& r) { r.real(-0.0); }, "-0"},
        {[](GridRow& r) { r.real(0.1 + 0.2); }, "0.30000000000000004"},
        {[](GridRow& r) { r.integer(-37257); }, "-37257"},
        {[](GridRow& r) { r.integer(9007199254740993); }, "9007199254740993"},
        {[=](GridRow& r) { r.real(inf); }, "inf"},
        {[=](GridRow& r) { r.real(nan); }, "nan"},
        {[](GridRow& r) { r.day(37257); }, "01/01/2002"},
        {[](GridRow& r) { r.date(Value()); }, ""},
        {[](GridRow& r) { r.value(Value(12.5)); }, "12.5"},
        {[](GridRow& r) { r.value(Value(" 7 ")); }, " 7 "},
        {[](GridRow& r) { r.whole(Value(180.5)); }, "180"},
        {[](GridRow& r) { r.whole(Value(181.5)); }, "182"},
        {[](GridRow& r) { r.whole(Value(1e300)); }, "1e+300"},
        {[](GridRow& r) { r.whole(Value("NaN")); }, "NaN"},
        {[](GridRow& r) { r.text("-Not on farm"); }, "-Not on farm"},
        {[](GridRow&) {}, ""},
    };
    // Column 0 holds the case index, so the two grids can be compared by where each index lands
    // after a sort.
    constexpr std::array<InfoColumn, 2> columns = {{{"Row", 900, true, 0}, {"Cell", 900, true, 1}}};
    SheepGrid typed(columns);
    SheepGrid texts(columns);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each call on the returned row fills the next cell, so the index lands in column 0 and
        // the case's write in column 1.
        GridRow row = typed.appendRow();
        row.integer(static_cast<std::int64_t>(i));
        cases[i].write(row);
        texts.addRow({std::to_string(i), cases[i].text});
        EXPECT_EQ(typed.cell(static_cast<int>(i) + 1, 1), cases[i].text) << i;
    }
    // Sorting again from an already sorted order also has to give the same rows in both grids.
    for (const bool ascending : {true, false, true}) {
        typed.sortRows(1, ascending);
        texts.sortRows(1, ascending);
        EXPECT_EQ(column(typed, 0), column(texts, 0)) << ascending;
    }
}

TEST(SheepGridCells, ARowTakesNoMoreCellsThanColumnsAndUnwrittenCellsAreEmpty) {
    SheepGrid grid(kColumns);
    // The fourth integer has no column to go in and is dropped; the chain still adds only one row.
    grid.appendRow().integer(1).integer(2).integer(3).integer(4);
    grid.appendRow().integer(5);
    EXPECT_EQ(grid.rowCount(), 2);
    // Row 2 wrote only its first cell, so its third reads as empty.
    EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"3", ""}));
}

TEST(GridStateClicks, FirstClickOrderThenReversingThenRestoring) {
    SheepGrid grid = gridOf({{"1", "5", "x"}});
    GridState state;
    // Each click follows a press on the same heading, because a click after a data cell press does
    // not sort.
    auto clickHeading = [&](int column) {
        state.pressHeading(column);
        return state.clickHeading(column, grid);
    };
    // lastSortedCol starts at 0, so the first SheepID sort is descending.
    auto sort = clickHeading(0);
    ASSERT_TRUE(sort);
    EXPECT_FALSE(sort->ascending);
    // A descending sort leaves lastSortedCol at -1, so the next click on column 0 no longer
    // matches it and sorts ascending, setting it back to 0.
    EXPECT_EQ(state.lastSortedCol, -1);
    EXPECT_TRUE(clickHeading(0)->ascending);
    EXPECT_EQ(state.lastSortedCol, 0);

    // A first click on a different column gives a sort of that column.
    sort = clickHeading(1);  // descending first
    EXPECT_EQ(sort->column, 1);
    EXPECT_FALSE(sort->ascending);
    // Further clicks on the same column alternate the direction.
    EXPECT_TRUE(clickHeading(1)->ascending);
    EXPECT_FALSE(clickHeading(1)->ascending);
    // Column 2's first click sorts ascending while column 1's first click sorted descending; their
    // InfoColumn entries differ in the third field.
    EXPECT_TRUE(clickHeading(2)->ascending);
}

TEST(GridStateClicks, PressesDecideWhatTheSelectionIsAndWhetherAClickSorts) {
    SheepGrid grid = gridOf({{"1", "5", "x"}});
    GridState state;
    // A press on cell 0 sets rowDown; a press on any other cell clears it.
    state.pressCell(0);
    EXPECT_TRUE(state.rowDown);
    EXPECT_FALSE(state.colDown);
    state.pressCell(2);
    EXPECT_FALSE(state.rowDown);
    // The click returns no sort and lastSortedCol keeps its starting 0.
    EXPECT_FALSE(state.clickHeading(2, grid));  // a click after a press on a data cell
    EXPECT_EQ(state.lastSortedCol, 0);

    state.pressHeading(2);
    EXPECT_FALSE(state.rowDown);
    EXPECT_TRUE(state.colDown);
    // A heading press on column 0 sets both flags.
    state.pressHeading(0);  // the top-left corner cell
    EXPECT_TRUE(state.rowDown);
    EXPECT_TRUE(state.colDown);
    // The corner press still lets the click sort column 0.
    const auto sort = state.clickHeading(0, grid);
    ASSERT_TRUE(sort);
    EXPECT_EQ(sort->column, 0);
}

}  // namespace
}  // namespace tarnwick
