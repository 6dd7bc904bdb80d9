/*
 * Tests the StartupOptions dialog model over a ProjectState. initialEntry turns the state into
 * text: a year and a grid of flock rows by columns. pressOk parses the text and reports only the
 * first problem. It stores the year and whole counts into state only when every field is valid,
 * and then closes. pressDefaults closes and leaves the state as it was. The stored values show the
 * mapping: row r goes to flock index r-1, column 1 to kRams, column 2 to kEwes and column 4 to
 * kEweLambs. Row 6, Suffolk, takes a count only in column 1.
 */
#include <gtest/gtest.h>

#include "project/startup_options.h"
#include "base/day_number.h"
#include "session/project_state.h"
#include "session/project_variables.h"
#include "support/scripted_ui.h"

namespace tarnwick {
namespace {

using testing::ScriptedUi;

// Every test starts from 1 January 2024 and the default flock sizes. The dialog is offered six
// flock names and, optionally, number conventions.
class StartupOptionsTest : public ::testing::Test {
protected:
    StartupOptionsTest() {
        state.startDate = dayNumber(2024, 1, 1);
        setDefaultFlockSizes(state);
    }
    StartupOptions dialog(const Conventions& conventions = {}) {
        return StartupOptions(ui, state, {"Dorset", "Finnsheep", "F1", "F2", "F3", "Suffolk"}, conventions);
    }

    ScriptedUi ui;
    ProjectState state;
};

TEST_F(StartupOptionsTest, OpensWithTheStateAndDashesForSuffolksOtherCells) {
    const StartupOptions options = dialog();
    const StartupOptions::Entry entry = options.initialEntry();
    EXPECT_EQ(entry.yearText, "2024");
    // These texts come from setDefaultFlockSizes: for example, row 2 shows 10 in the Ewes column.
    EXPECT_EQ(entry.cell(1, 1), "1");
    EXPECT_EQ(entry.cell(2, 2), "10");
    EXPECT_EQ(entry.cell(3, 2), "0");
    EXPECT_EQ(entry.cell(6, 1), "0");
    // Suffolk's cells in columns 2 to 4 are shown as "---" rather than a number.
    for (int column = 2; column <= 4; ++column) EXPECT_EQ(entry.cell(6, column), "---");
    EXPECT_FALSE(entry.openTutorial);
    EXPECT_EQ(options.flockName(6), "Suffolk");
    // Typing into those Suffolk cells still shows "---". Column 1 and other rows keep what was
    // typed.
    EXPECT_EQ(StartupOptions::typedCellText(6, 2, "5"), "---") << "typing into Suffolk's Ewes cell";
    EXPECT_EQ(StartupOptions::typedCellText(6, 1, "5"), "5");
    EXPECT_EQ(StartupOptions::typedCellText(5, 4, "5"), "5");
}

TEST_F(StartupOptionsTest, OkReportsOnlyTheFirstProblem) {
    struct Case {
        const char* year;
        int row, column;
        const char* cell;
        const char* message;
    };
    // In each case only one field is bad, apart from the check on row 5 column 4. The year is
    // checked before any cell: "20x0" with cell "x" reports the year. "1e400" overflows a double
    // and counts as non-numeric, not out of range.
    const Case cases[] = {
        {"1899", 1, 1, "1", "The start year must be between 1900 and 2100"},
        {"2101", 1, 1, "1", "The start year must be between 1900 and 2100"},
        {"20x0", 1, 1, "x", "The start year must be a valid number"},
        {"", 1, 1, "1", "The start year must be a valid number"},
        {"2000", 2, 3, "", "You have a non-numeric answer in row 2, col 3"},
        {"2000", 5, 4, "many", "You have a non-numeric answer in row 5, col 4"},
        {"2000", 6, 1, "nan", "You have a non-numeric answer in row 6, col 1"},
        {"2000", 3, 1, "1001", "The size of each flock must start between 0 and 1000 sheeps."},
        {"2000", 6, 1, "-1", "The size of each flock must start between 0 and 1000 sheeps."},
        {"2000", 4, 2, "1e400", "You have a non-numeric answer in row 4, col 2"},
    };
    for (const Case& c : cases) {
        StartupOptions options = dialog();
        StartupOptions::Entry entry = options.initialEntry();
        entry.yearText = c.year;
        entry.cell(c.row, c.column) = c.cell;
        entry.cell(5, 4) = c.row == 5 ? c.cell : "7";  // a later cell is never the one reported
        ui.messages.clear();
        // A copy of the state from before OK, to show a rejected OK stores nothing.
        const ProjectState before = state;
        EXPECT_FALSE(options.pressOk(entry)) << c.year << " " << c.cell;
        EXPECT_FALSE(options.closed());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, c.message);
        EXPECT_EQ(ui.last().icon, Icon::Warning);
        EXPECT_EQ(ui.last().buttons, Buttons::Ok);
        EXPECT_EQ(state.startDate, before.startDate);
        EXPECT_EQ(state.startFlockSizes, before.startFlockSizes) << "nothing is stored";
    }
}

TEST_F(StartupOptionsTest, OkStoresWholeNumbersAndTheYear) {
    StartupOptions options = dialog();
    StartupOptions::Entry entry = options.initialEntry();
    // Spaces around the year are allowed, and 2100 is the upper bound itself.
    entry.yearText = " 2100 ";
    // Traced: 2.5 lies between 2 and 3 and is stored as 2, as the check on kRams index 2 shows.
    entry.cell(3, 1) = "2.5";   // halves go to the even neighbour
    // 1000 is the largest count accepted.
    entry.cell(4, 4) = "1000";
    entry.cell(6, 1) = "+3";
    entry.cell(6, 2) = "99";  // never offered, stored as 0
    entry.openTutorial = true;
    EXPECT_TRUE(options.pressOk(entry));
    EXPECT_TRUE(options.closed());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(state.startDate, dayNumber(2100, 1, 1));
    EXPECT_EQ(state.startFlockSizes[kRams][2], 2);
    EXPECT_EQ(state.startFlockSizes[kEweLambs][3], 1000);
    EXPECT_EQ(state.startFlockSizes[kRams][5], 3);
    EXPECT_EQ(state.startFlockSizes[kEwes][5], 0);
    EXPECT_EQ(state.startFlockSizes[kEwes][0], 10);
    // The index 6 entry, past the six rows offered, is stored as zero.
    EXPECT_EQ(state.startFlockSizes[kRams][6], 0) << "Suffolk offspring has no founders";
    EXPECT_TRUE(state.openTutorial);
}

// Grouping follows the conventions given. The defaults accept "," between thousands but not a
// space. The spaced conventions accept a space but not ",". A separator in the wrong place, as in
// "20 04", makes the year invalid. "1 001" parses to 1001 and fails the range check instead.
TEST_F(StartupOptionsTest, TheYearAndTheCountsTakeThePersonsThousandsSeparator) {
    Conventions spaced;
    spaced.decimalPoint = ',';
    spaced.thousandsSeparator = ' ';
    const struct {
        Conventions conventions;
        const char* year;
        const char* count;
        const char* message;  // none: stored
    } cases[] = {
        {spaced, "2 004", "1 000", nullptr},
        {{}, "2,004", "1,000", nullptr},
        {{}, "2004", "1 000", "You have a non-numeric answer in row 4, col 4"},
        {spaced, "2004", "1,000", "You have a non-numeric answer in row 4, col 4"},
        {spaced, "2004", "1 001", "The size of each flock must start between 0 and 1000 sheeps."},
        {spaced, "20 04", "7", "The start year must be a valid number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.count);
        // Cleared each time so that 1000, when stored, comes from this case alone.
        state.startFlockSizes[kEweLambs][3] = 0;
        ui.messages.clear();
        StartupOptions options = dialog(c.conventions);
        StartupOptions::Entry entry = options.initialEntry();
        entry.yearText = c.year;
        entry.cell(4, 4) = c.count;
        EXPECT_EQ(options.pressOk(entry), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.last().text, c.message);
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(state.startDate, dayNumber(2004, 1, 1));
            EXPECT_EQ(state.startFlockSizes[kEweLambs][3], 1000);
        }
    }
}

TEST_F(StartupOptionsTest, DefaultsKeepsTheStateWhateverWasTyped) {
    StartupOptions options = dialog();
    StartupOptions::Entry entry = options.initialEntry();
    entry.yearText = "1899";
    // This failed OK leaves the dialog open and the state untouched, so Defaults below starts from
    // the original state.
    EXPECT_FALSE(options.pressOk(entry));
    const ProjectState before = state;
    options.pressDefaults();
    EXPECT_TRUE(options.closed());
    EXPECT_EQ(state.startDate, before.startDate);
    EXPECT_EQ(state.startFlockSizes, before.startFlockSizes);
}

// Accepts a decimal number with surrounding spaces, a sign or an exponent. Rejects empty or blank
// text, infinity and NaN, grouping, trailing letters, a doubled sign, hex and a sign alone.
TEST(ParseTypedNumber, AcceptsDecimalTextOnly) {
    EXPECT_EQ(parseTypedNumber("12"), 12.0);
    EXPECT_EQ(parseTypedNumber(" -1.5 "), -1.5);
    EXPECT_EQ(parseTypedNumber("1e3"), 1000.0);
    EXPECT_EQ(parseTypedNumber("+4"), 4.0);
    for (const char* text : {"", " ", "inf", "nan", "1,000", "12a", "--1", "0x10", "+"})
        EXPECT_FALSE(parseTypedNumber(text).has_value()) << text;
}

}  // namespace
}  // namespace tarnwick
