/*
 * Checks the startup-options dialog against a StartupOptions built over a scripted ui, a fresh
 * ProjectState and six flock names ending with Suffolk. The fixture sets the start date to 1
 * January 2024 and the default flock sizes before it builds the window, so every test starts from
 * those values. Cells are edited through the grid helpers. OK either warns through the scripted ui
 * and changes nothing, or stores the year, the sizes and the tutorial choice and closes. Defaults
 * closes without storing anything that was typed, and the Suffolk row takes only rams, showing
 * "---" in its other count columns.
 */
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

#include "project/startup_options.h"
#include "base/day_number.h"
#include "session/project_state.h"
#include "session/project_variables.h"
#include "support/scripted_ui.h"
#include "ui/FrmStartupOptions.h"
#include "window_test.h"

namespace tarnwick {
namespace {

using testing::cellText;
using testing::child;
using testing::editBoxOf;
using testing::typeIntoCell;

// Table rows and columns of the grid: flock row r and count column c sit at (r - 1, c - 1).
constexpr int kSuffolk = 5;
// kEwes is the grid column for ewes and also the first index into startFlockSizes, which is laid
// out as [count column][flock row].
constexpr int kEwes = 1;

class StartupOptionsWindowTest : public ::testing::Test {
protected:
    // The names come in grid-row order, so Suffolk, the sixth, is row 5.
    StartupOptionsWindowTest() : options(ui, state, {"Dorset", "Finnsheep", "F1", "F2", "F3", "Suffolk"}) {
        state.startDate = dayNumber(2024, 1, 1);
        // Defaults give 1 in row 0, column 0, and 10 ewes in row 1, as the first test checks.
        setDefaultFlockSizes(state);
        window = std::make_unique<FrmStartupOptions>(options);
        window->show();
    }

    QTableWidget& grid() { return window->grid(); }
    QLineEdit& year() { return child<QLineEdit>(*window, "TxtYear"); }
    void pressOk() { child<QPushButton>(*window, "CmdOK").click(); }
    // Sends a key release to the grid's edit box, where the dialog handles cell navigation.
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyRelease(&editBoxOf(grid()), static_cast<Qt::Key>(key), modifiers);
    }

    testing::ScriptedUi ui;
    ProjectState state;
    StartupOptions options;
    std::unique_ptr<FrmStartupOptions> window;
};

TEST_F(StartupOptionsWindowTest, OpensWithTheProjectStateAndTheSuffolkDashes) {
    EXPECT_EQ(window->windowTitle(), "Project startup options");
    EXPECT_EQ(year().text(), "2024");
    EXPECT_EQ(grid().horizontalHeaderItem(2)->text(), "Ram Lambs");
    EXPECT_EQ(grid().verticalHeaderItem(kSuffolk)->text(), "Suffolk");
    EXPECT_EQ(cellText(grid(), 0, 0), "1");
    EXPECT_EQ(cellText(grid(), 1, kEwes), "10");
    EXPECT_EQ(cellText(grid(), 2, 0), "0");
    EXPECT_EQ(cellText(grid(), kSuffolk, 0), "0");
    // Columns 1 to 3 of the Suffolk row hold dashes instead of counts.
    for (int column = 1; column < 4; ++column) EXPECT_EQ(cellText(grid(), kSuffolk, column), "---");
    EXPECT_FALSE(child<QCheckBox>(*window, "ChkTutorial").isChecked());
}

TEST_F(StartupOptionsWindowTest, TypingIntoASuffolkCellOtherThanRamsKeepsTheDashes) {
    // Typing into a non-ram Suffolk cell is undone, so both the cell and the edit box still read
    // "---".
    typeIntoCell(grid(), kSuffolk, kEwes, "12");
    EXPECT_EQ(cellText(grid(), kSuffolk, kEwes), "---");
    EXPECT_EQ(editBoxOf(grid()).text(), "---");

    typeIntoCell(grid(), kSuffolk, 0, "3");
    EXPECT_EQ(cellText(grid(), kSuffolk, 0), "3");
}

TEST_F(StartupOptionsWindowTest, OkWarnsAboutTheFirstProblemAndStaysOpen) {
    struct Case {
        const char* year;
        int row, column;
        const char* count;
        const char* message;
    };
    // Each case breaks exactly one rule: the year range, the year's digits, an empty count, or a
    // count outside 0 to 1000. The message shows 1-based places, so row 1, column 2 is reported as
    // "row 2, col 3".
    const std::vector<Case> cases{
        {"1899", 0, 0, "1", "The start year must be between 1900 and 2100"},
        {"20x0", 0, 0, "1", "The start year must be a valid number"},
        {"2000", 1, 2, "", "You have a non-numeric answer in row 2, col 3"},
        {"2000", 3, 3, "1001", "The size of each flock must start between 0 and 1000 sheeps."},
        {"2000", kSuffolk, 0, "-1", "The size of each flock must start between 0 and 1000 sheeps."},
    };
    for (const Case& c : cases) {
        year().setText(c.year);
        typeIntoCell(grid(), c.row, c.column, c.count);
        pressOk();
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.last().text, c.message) << c.year << " / " << c.count;
        EXPECT_EQ(ui.last().icon, Icon::Warning);
        EXPECT_TRUE(window->isVisible()) << "the dialog stays open";
        // The typed text stays in the cell, and the unchanged start date shows that nothing
        // reached the state.
        EXPECT_EQ(cellText(grid(), c.row, c.column), c.count) << "everything stays as typed";
        EXPECT_EQ(state.startDate, dayNumber(2024, 1, 1)) << "nothing stored";
        // Putting back a valid count means the next case reports only its own problem.
        typeIntoCell(grid(), c.row, c.column, "1");
        // Clearing the messages makes the next case's check look at a fresh message.
        ui.messages.clear();
    }
}

TEST_F(StartupOptionsWindowTest, OkStoresTheChoiceAndCloses) {
    year().setText("2100");
    typeIntoCell(grid(), 2, 1, "25");
    typeIntoCell(grid(), kSuffolk, 0, "2");
    child<QCheckBox>(*window, "ChkTutorial").setChecked(true);
    pressOk();

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(window->isVisible());
    // 2100 is accepted, so the upper bound is inclusive; the start date becomes 1 January of that
    // year.
    EXPECT_EQ(state.startDate, dayNumber(2100, 1, 1));
    // Grid row 2, column kEwes lands at startFlockSizes[kEwes][2].
    EXPECT_EQ(state.startFlockSizes[kEwes][2], 25);
    EXPECT_EQ(state.startFlockSizes[0][kSuffolk], 2);
    // Suffolk ewes stay 0 because those cells only ever hold dashes.
    EXPECT_EQ(state.startFlockSizes[kEwes][kSuffolk], 0);
    EXPECT_TRUE(state.openTutorial);
}

TEST_F(StartupOptionsWindowTest, DefaultsClosesAndKeepsTheStateWhateverWasTyped) {
    year().setText("1990");
    typeIntoCell(grid(), 0, 0, "7");
    child<QCheckBox>(*window, "ChkTutorial").setChecked(true);
    child<QPushButton>(*window, "CmdDefaults").click();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui.messages.empty());
    // The typed year, cell and checkbox are all ignored, and the state keeps the fixture's values.
    EXPECT_EQ(state.startDate, dayNumber(2024, 1, 1));
    EXPECT_EQ(state.startFlockSizes[0][0], 1);
    EXPECT_EQ(state.startFlockSizes[kEwes][1], 10);
    EXPECT_FALSE(state.openTutorial);
}

TEST_F(StartupOptionsWindowTest, ArrowKeysMoveTheCurrentCell) {
    grid().setCurrentCell(0, 0);
    release(Qt::Key_Up);
    // Up in row 0 leaves the current row where it is.
    EXPECT_EQ(grid().currentRow(), 0) << "Up in the first row does nothing";
    release(Qt::Key_Down);
    EXPECT_EQ(grid().currentRow(), 1);
    release(Qt::Key_Right);
    // Without Shift, the arrow stays with the edit box, so only Shift with an arrow changes the
    // column.
    EXPECT_EQ(grid().currentColumn(), 0) << "Right without Shift is left to the edit box";
    release(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentColumn(), 1);
    release(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentColumn(), 0);
    release(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentColumn(), 0) << "no column left of the first";

    // The bottom-right corner: the Suffolk row and the last column.
    grid().setCurrentCell(kSuffolk, 3);
    release(Qt::Key_Down);
    EXPECT_EQ(grid().currentRow(), kSuffolk) << "Down in the last row does nothing";
    release(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid().currentColumn(), 3);
    // The edit box shows the text of the new current cell, a dash cell here.
    EXPECT_EQ(editBoxOf(grid()).text(), "---") << "the edit box follows the current cell";
}

TEST_F(StartupOptionsWindowTest, EscapeDoesNotCloseTheDialog) {
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tarnwick
