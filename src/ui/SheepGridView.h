#pragma once
#include <QTableView>
#include <optional>
#include <vector>

#include "flock_views/sheep_grid.h"

namespace tarnwick {

class SheepGridModel;

// An information grid: one fixed heading row and the SheepID column fixed at the left, which
// stays in place while the other columns scroll sideways. Pressing and dragging on the
// SheepID column selects whole rows, a heading selects its column; the hidden key columns
// are never shown. The SheepID heading is the grid's top-left corner cell.
//
// Each column starts at its layout width, widened where its heading (bold while the column is
// selected) or its widest cell needs more. A reload or a sort keeps the widths: a column the
// person resized keeps that width, any other widens when new cells need it.
class SheepGridView : public QTableView {
    Q_OBJECT
public:
    explicit SheepGridView(QWidget* parent = nullptr);

    void setGridModel(SheepGridModel* model);

    // The first and last data row of the selection, numbered from 1.
    std::optional<RowRange> selectedRows() const;
    void selectDataColumn(int column);
    void selectDataRow(int dataRow);
    // Never scrolls a cell of the fixed column into view: it is always in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The outer width that shows every column whole beside the vertical scroll bar.
    int widthShowingEveryColumn() const;

    // The view of the fixed SheepID column, laid over the first column of this one.
    QTableView& sheepIDColumn() const { return *sheepIDColumn_; }

signals:
    void cellPressed(int column);
    void headingPressed(int column);
    void headingClicked(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void connectSheepIDColumn();
    void rememberWidths();
    void applyColumns();
    // The least width that shows the column's heading and every cell whole.
    int fittedWidth(int column) const;
    void placeSheepIDColumn();
    void fitRowHeight();

    SheepGridModel* model_ = nullptr;
    QTableView* sheepIDColumn_;
    std::vector<int> widths_;       // by column, as they were before the reload
    std::vector<bool> sizedByHand_;  // by column
    bool sizingColumns_ = false;
};

}  // namespace tarnwick
