#pragma once
#include <QLineEdit>
#include <QObject>
#include <QTableWidget>
#include <functional>

namespace tarnwick {

// The floating edit box of an editable grid. The grid's headers are its fixed heading row and
// column; hidden columns (width 0) hold data that is never entered with the keyboard.

// Puts editBox (a child of the grid's viewport) over the grid's current cell with that cell's
// text and gives it the focus; hides it when the current cell is not in the visible area.
void placeGridEditor(QTableWidget& grid, QLineEdit& editBox);

// Moves the current cell for an arrow key released in the edit box: Up and Down, Left and
// Right with Shift alone, scrolling one step when the new cell is out of view. Any other key is
// left to the edit box.
void moveGridCell(QTableWidget& grid, int keyCode, Qt::KeyboardModifiers shift);

// Ties a grid to its floating edit box: the box follows clicks, changes of the current cell and
// scrolling; text typed into it goes into the current cell at once; arrow keys move the cell.
class GridEditor : public QObject {
    Q_OBJECT
public:
    explicit GridEditor(QTableWidget& grid);

    QLineEdit& editBox() { return *editBox_; }

    // Cells for which this returns true keep their text: typing into them is undone.
    void setLockedCells(std::function<bool(int row, int column)> isLocked) { isLocked_ = std::move(isLocked); }

signals:
    // Typed text has been copied into the cell.
    void cellEdited(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // Keeps a shown box over its cell when the cell moves or changes size, focus untouched.
    void follow();
    void copyIntoCurrentCell(const QString& text);

    QTableWidget& grid_;
    QLineEdit* editBox_;
    std::function<bool(int, int)> isLocked_;
};

}  // namespace tarnwick
