/*
 * Tests GridEditor, which lays one edit box over the current cell of a QTableWidget. The box moves
 * and resizes with its cell and writes typed text into that cell at once, emitting cellEdited. It
 * leaves locked cells unchanged, moves between visible cells on arrow keys and hides when its cell
 * scrolls out of view. Each cell starts with text built from its row and column, so any mix-up of
 * cells shows in the text.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "ui/grid_editor.h"
#include "window_test.h"

namespace tarnwick {
namespace {

using testing::cellText;
using testing::typeIntoCell;

// A grid of rows x 3 visible columns and a hidden fourth one, shown a few rows high.
class GridEditorTest : public ::testing::Test {
protected:
    // grid is declared before editor, so it exists when the editor is given it. The default 4 rows
    // fit the view; the 40-row subclass must scroll inside the 300×140 size.
    explicit GridEditorTest(int rows = 4) : grid(rows, 4), editor(grid) {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 4; ++column)
                grid.setItem(row, column, new QTableWidgetItem(QString("r%1c%2").arg(row).arg(column)));
        grid.setColumnHidden(3, true);
        grid.resize(300, 140);
        grid.show();
    }

    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the edit box, which is where the editor handles them, not to the grid.
        QTest::keyClick(&editor.editBox(), static_cast<Qt::Key>(key), modifiers);
    }
    std::pair<int, int> current() const { return {grid.currentRow(), grid.currentColumn()}; }

    QTableWidget grid;
    GridEditor editor;
};

TEST_F(GridEditorTest, TheBoxSitsOverTheCurrentCellWithItsText) {
    EXPECT_FALSE(editor.editBox().isVisible());
    grid.setCurrentCell(1, 2);
    const QRect cell = grid.visualRect(grid.model()->index(1, 2));
    EXPECT_TRUE(editor.editBox().isVisible());
    EXPECT_EQ(editor.editBox().text(), "r1c2");
    // The box starts at the cell's top-left corner and is narrower and lower than the cell by at
    // most 2 pixels of width.
    EXPECT_EQ(editor.editBox().pos(), cell.topLeft());
    EXPECT_LT(editor.editBox().width(), cell.width());
    EXPECT_GE(editor.editBox().width(), cell.width() - 2);
    EXPECT_LT(editor.editBox().height(), cell.height());
}

TEST_F(GridEditorTest, TheBoxFollowsItsCellWhenRowsAndColumnsGrow) {
    grid.setCurrentCell(1, 2);
    // Widening column 0 and heightening row 0 move cell (1, 2); widening column 2 changes its
    // size. The box must follow both.
    grid.setColumnWidth(0, grid.columnWidth(0) + 40);
    grid.setRowHeight(0, grid.rowHeight(0) + 10);
    grid.setColumnWidth(2, grid.columnWidth(2) + 20);
    const QRect cell = grid.visualRect(grid.model()->index(1, 2));
    EXPECT_EQ(editor.editBox().pos(), cell.topLeft());
    EXPECT_GE(editor.editBox().width(), cell.width() - 2);
}

TEST_F(GridEditorTest, TypedTextGoesIntoTheCurrentCellAtOnce) {
    QSignalSpy edited(&editor, &GridEditor::cellEdited);
    typeIntoCell(grid, 2, 1, "42");
    EXPECT_EQ(cellText(grid, 2, 1), "42");
    // The last cellEdited signal carries row 2 and column 1 as its two arguments.
    ASSERT_EQ(edited.count(), 2);
    EXPECT_EQ(edited.last().at(0).toInt(), 2);
    EXPECT_EQ(edited.last().at(1).toInt(), 1);
    // Moving on does not copy the box's old text anywhere.
    grid.setCurrentCell(0, 0);
    // After moving, the old cell keeps the typed text and the new cell keeps its own text; nothing
    // is copied over.
    EXPECT_EQ(cellText(grid, 0, 0), "r0c0");
    EXPECT_EQ(editor.editBox().text(), "r0c0");
}

TEST_F(GridEditorTest, LockedCellsKeepTheirText) {
    // Locks row 1 from column 1 on, so (1, 2) is refused while (1, 0) still takes the typed text.
    editor.setLockedCells([](int row, int column) { return row == 1 && column > 0; });
    typeIntoCell(grid, 1, 2, "7");
    EXPECT_EQ(cellText(grid, 1, 2), "r1c2");
    EXPECT_EQ(editor.editBox().text(), "r1c2");
    typeIntoCell(grid, 1, 0, "7");
    EXPECT_EQ(cellText(grid, 1, 0), "7");
}

TEST_F(GridEditorTest, ArrowKeysMoveWithinTheEnterableCells) {
    struct Case {
        std::pair<int, int> from;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::pair<int, int> to;
    };
    // Left and Right move between cells only with Shift alone; without it, with Ctrl+Shift, or on
    // a letter key the cell stays the same.
    const Case cases[] = {
        {{0, 1}, Qt::Key_Up, Qt::NoModifier, {0, 1}},          // first row: nowhere to go
        {{1, 1}, Qt::Key_Up, Qt::NoModifier, {0, 1}},
        {{1, 1}, Qt::Key_Down, Qt::NoModifier, {2, 1}},
        {{3, 1}, Qt::Key_Down, Qt::NoModifier, {3, 1}},        // last row
        {{1, 1}, Qt::Key_Right, Qt::NoModifier, {1, 1}},       // without Shift the text cursor moves
        {{1, 1}, Qt::Key_Right, Qt::ShiftModifier, {1, 2}},
        {{1, 2}, Qt::Key_Right, Qt::ShiftModifier, {1, 2}},    // the hidden column is never entered
        {{1, 1}, Qt::Key_Left, Qt::ShiftModifier, {1, 0}},
        {{1, 0}, Qt::Key_Left, Qt::ShiftModifier, {1, 0}},
        {{1, 1}, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, {1, 1}},
        {{1, 1}, Qt::Key_A, Qt::NoModifier, {1, 1}},
    };
    for (const Case& c : cases) {
        grid.setCurrentCell(c.from.first, c.from.second);
        release(c.key, c.modifiers);
        EXPECT_EQ(current(), c.to) << c.from.first << "," << c.from.second << " key " << c.key;
        // After every key, the box shows the text of the cell it ends on.
        EXPECT_EQ(editor.editBox().text(), cellText(grid, c.to.first, c.to.second));
    }
}

class LongGridEditorTest : public GridEditorTest {
protected:
    LongGridEditorTest() : GridEditorTest(40) {}
};

TEST_F(LongGridEditorTest, MovingPastTheVisibleRowsScrollsAndTheBoxFollows) {
    grid.setCurrentCell(0, 0);
    // Steps down while the next row still fits in the viewport, so no scrolling happens until the
    // next Down.
    while (grid.visualRect(grid.model()->index(grid.currentRow() + 1, 0)).bottom() < grid.viewport()->height())
        release(Qt::Key_Down);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    release(Qt::Key_Down);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    const QRect cell = grid.visualRect(grid.model()->index(grid.currentRow(), 0));
    EXPECT_EQ(editor.editBox().pos(), cell.topLeft());
    EXPECT_TRUE(editor.editBox().isVisible());

    // Scrolling the current cell out of view hides the box.
    grid.setCurrentCell(39, 0);
    // Scrolling to the top while row 39 is current takes the cell out of view, so the box is
    // hidden.
    grid.verticalScrollBar()->setValue(0);
    EXPECT_FALSE(editor.editBox().isVisible());
}

}  // namespace
}  // namespace tarnwick
