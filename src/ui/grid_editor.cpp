/*
 * Keeps one line edit floating over a QTableWidget's current cell in place of the table's own
 * editing. GridEditor switches off the table's edit triggers. On clicks, changes of the current
 * cell and scrolling, it calls placeGridEditor, which fits the box over the cell, loads the cell's
 * text and focuses it, or hides the box when the cell is out of view. Every user edit is copied
 * into the cell's item at once, unless the lock callback refuses it, in which case the box's text
 * is put back. Arrow keys released in the box reach moveGridCell through the event filter. Its
 * setCurrentCell then fires currentCellChanged, which places the box again.
 */
#include "grid_editor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "twips.h"

namespace tarnwick {
namespace {

// Columns that are hidden or have zero width count as not enterable.
bool isEnterable(const QTableWidget& grid, int column) {
    return !grid.isColumnHidden(column) && grid.columnWidth(column) > 0;
}

bool isShown(const QTableWidget& grid, int row, int column) {
    // Returns false for no current cell (-1), a hidden row, a column that is not enterable, or a
    // cell scrolled wholly outside the viewport.
    if (row < 0 || column < 0 || grid.isRowHidden(row) || !isEnterable(grid, column)) return false;
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    return cell.isValid() && cell.intersects(grid.viewport()->rect());
}

void makeCurrent(QTableWidget& grid, int row, int column) {
    const QModelIndex index = grid.model()->index(row, column);
    // Scrolling comes first: setCurrentCell triggers place, and isShown would hide the box for a
    // cell still out of view.
    grid.scrollTo(index);
    grid.setCurrentCell(row, column);
}

// The grid must not see the cursor keys typed into the box: it would move its current cell on
// the key press as well as moveGridCell on the release.
class FloatingEditBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The line edit handles the key first. Accepting the navigation keys afterwards keeps them
        // from propagating to the grid.
        QLineEdit::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: event->accept(); break;
        default: break;
        }
    }
};

// The keypad flag is masked out so keypad arrows count. Shift must be the only other modifier, so
// Ctrl+Shift+Right does not move.
bool onlyShift(Qt::KeyboardModifiers modifiers) { return (modifiers & ~Qt::KeypadModifier) == Qt::ShiftModifier; }

// The box covers the cell but its bottom and right grid lines.
void fitOverCell(const QTableWidget& grid, QLineEdit& editBox, int row, int column) {
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    editBox.setGeometry(cell.left(), cell.top(), cell.width() - twipsX(&grid, 15), cell.height() - twipsY(&grid, 15));
}

}  // namespace

void placeGridEditor(QTableWidget& grid, QLineEdit& editBox) {
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    // The box is hidden rather than left over a cell that has scrolled away.
    if (!isShown(grid, row, column)) {
        editBox.hide();
        return;
    }
    fitOverCell(grid, editBox, row, column);
    const QTableWidgetItem* item = grid.item(row, column);
    // A cell never filled has no item and shows empty.
    editBox.setText(item ? item->text() : QString());
    editBox.show();
    editBox.raise();
    editBox.setFocus();
}

void moveGridCell(QTableWidget& grid, int keyCode, Qt::KeyboardModifiers shift) {
    const int row = grid.currentRow();
    const int column = grid.currentColumn();
    // With no current cell, no key moves anything.
    if (row < 0 || column < 0) return;
    switch (keyCode) {
    case Qt::Key_Up:
        // At the first or last row the cell stays; there is no wrapping.
        if (row > 0) makeCurrent(grid, row - 1, column);
        break;
    case Qt::Key_Down:
        if (row < grid.rowCount() - 1) makeCurrent(grid, row + 1, column);
        break;
    case Qt::Key_Left:
        // Without Shift, Left and Right only move the text cursor in the box. Moving right also
        // refuses a next column that is hidden or has zero width.
        if (onlyShift(shift) && column > 0) makeCurrent(grid, row, column - 1);
        break;
    case Qt::Key_Right:
        if (onlyShift(shift) && column < grid.columnCount() - 1 && isEnterable(grid, column + 1))
            makeCurrent(grid, row, column + 1);
        break;
    default: break;
    }
}

// The box lives in the viewport, so visualRect's coordinates apply to it directly. The editor is a
// child of the grid and is deleted with it.
GridEditor::GridEditor(QTableWidget& grid) : QObject(&grid), grid_(grid), editBox_(new FloatingEditBox(grid.viewport())) {
    editBox_->setFrame(false);
    editBox_->hide();
    editBox_->installEventFilter(this);
    // With the table's own editors off, the box is the only way to change a cell.
    grid_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_.setSelectionMode(QAbstractItemView::SingleSelection);

    connect(&grid_, &QTableWidget::cellClicked, this, &GridEditor::place);
    connect(&grid_, &QTableWidget::currentCellChanged, this, &GridEditor::place);
    // Scrolling moves the cell under the box, so the box is placed again and its text reloaded.
    connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, &GridEditor::place);
    connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridEditor::place);
    connect(editBox_, &QLineEdit::textEdited, this, &GridEditor::copyIntoCurrentCell);
    // Rows and columns that grow with the window move the cell under a shown box.
    connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this, &GridEditor::follow);
    connect(grid_.verticalHeader(), &QHeaderView::sectionResized, this, &GridEditor::follow);
}

void GridEditor::place() { placeGridEditor(grid_, *editBox_); }

void GridEditor::follow() {
    // Only refits a box already shown. Unlike place, it neither reloads the text nor takes the
    // focus.
    if (editBox_->isVisible()) fitOverCell(grid_, *editBox_, grid_.currentRow(), grid_.currentColumn());
}

void GridEditor::copyIntoCurrentCell(const QString& text) {
    const int row = grid_.currentRow();
    const int column = grid_.currentColumn();
    if (row < 0 || column < 0) return;
    QTableWidgetItem* item = grid_.item(row, column);
    // With no lock callback set, every cell is editable. Putting the text back with setText does
    // not emit textEdited, so this cannot loop.
    if (isLocked_ && isLocked_(row, column)) {
        editBox_->setText(item ? item->text() : QString());
        return;
    }
    if (!item) {
        // The first edit of an empty cell creates its item, and setItem hands it to the table.
        item = new QTableWidgetItem;
        grid_.setItem(row, column, item);
    }
    item->setText(text);
    emit cellEdited(row, column);
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release, after FloatingEditBox has handled the press. The event still goes on to
    // the box.
    if (watched == editBox_ && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        moveGridCell(grid_, key->key(), key->modifiers());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarnwick
