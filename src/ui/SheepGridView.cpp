#include "SheepGridView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "SheepGridModel.h"
#include "twips.h"

namespace tarnwick {

SheepGridView::SheepGridView(QWidget* parent) : QTableView(parent), sheepIDColumn_(new QTableView(this)) {
    verticalHeader()->hide();
    setSelectionBehavior(SelectItems);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(true);

    QTableView& fixed = *sheepIDColumn_;
    fixed.setFocusPolicy(Qt::NoFocus);
    fixed.verticalHeader()->hide();
    fixed.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed.setFrameShape(QFrame::NoFrame);
    fixed.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed.setSelectionBehavior(SelectRows);
    fixed.setSelectionMode(ContiguousSelection);
    fixed.setEditTriggers(NoEditTriggers);
    fixed.verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    viewport()->stackUnder(&fixed);
    connectSheepIDColumn();
}

void SheepGridView::connectSheepIDColumn() {
    QTableView& fixed = *sheepIDColumn_;
    connect(fixed.verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixed.verticalScrollBar(), &QAbstractSlider::setValue);

    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { emit cellPressed(index.column()); });
    connect(&fixed, &QAbstractItemView::pressed, this, [this] { emit cellPressed(0); });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &SheepGridView::headingPressed);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SheepGridView::headingClicked);
    connect(fixed.horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { emit headingPressed(0); });
    connect(fixed.horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { emit headingClicked(0); });
}

void SheepGridView::setGridModel(SheepGridModel* model) {
    model_ = model;
    setModel(model);
    sheepIDColumn_->setModel(model);
    sheepIDColumn_->setSelectionModel(selectionModel());
    // After both views have reset their headers, which forgets widths and hidden columns.
    connect(model, &QAbstractItemModel::modelReset, this, &SheepGridView::applyColumns);
    applyColumns();
}

void SheepGridView::applyColumns() {
    const SheepGrid& grid = model_->grid();
    for (int column = 0; column < grid.columnCount(); ++column) {
        const int width = grid.column(column).widthTwips;
        setColumnHidden(column, width == 0);
        if (width > 0) setColumnWidth(column, twipsX(this, width));
        sheepIDColumn_->setColumnHidden(column, column != 0);
    }
    sheepIDColumn_->setColumnWidth(0, columnWidth(0));
    placeSheepIDColumn();
}

void SheepGridView::placeSheepIDColumn() {
    sheepIDColumn_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                                viewport()->height() + horizontalHeader()->height());
}

void SheepGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeSheepIDColumn();
}

void SheepGridView::updateGeometries() {
    QTableView::updateGeometries();
    if (model_) placeSheepIDColumn();
}

// Keeps the current cell out from under the fixed column when moving to the left.
QModelIndex SheepGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < sheepIDColumn_->columnWidth(0)) {
        const int shift = visualRect(current).topLeft().x() - sheepIDColumn_->columnWidth(0);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
    }
    return current;
}

void SheepGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() > 0) QTableView::scrollTo(index, hint);
}

std::optional<RowRange> SheepGridView::selectedRows() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return std::nullopt;
    int top = selection.front().top();
    int bottom = selection.front().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    return RowRange{top + 1, bottom + 1};
}

void SheepGridView::selectDataColumn(int column) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    selectionModel()->select(QItemSelection(model_->index(0, column), model_->index(rows - 1, column)),
                             QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(model_->index(0, column), QItemSelectionModel::NoUpdate);
}

void SheepGridView::selectDataRow(int dataRow) {
    if (dataRow < 1 || dataRow > model_->rowCount()) return;
    const QModelIndex first = model_->index(dataRow - 1, 0);
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

}  // namespace tarnwick
