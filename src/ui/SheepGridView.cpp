/*
 * Shows a SheepGridModel in a table whose first column is covered by a second, child QTableView,
 * so that the SheepID column stays in place while the rest scroll sideways. The two views share
 * the model and the selection model, and keep their vertical scroll bars in step. On each model
 * reset, rememberWidths records the column widths, and then applyColumns hides the zero-width key
 * columns and sets the widths again. A column the person resized keeps its width; any other takes
 * the larger of its old width and fittedWidth. Grid rows are numbered from 1 and model rows from
 * 0, so calls between the two add or subtract one.
 */
#include "SheepGridView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "SheepGridModel.h"
#include "twips.h"

namespace tarnwick {

// The fixed view is a child of this view and is deleted with it.
SheepGridView::SheepGridView(QWidget* parent) : QTableView(parent), sheepIDColumn_(new QTableView(this)) {
    verticalHeader()->hide();
    setSelectionBehavior(SelectItems);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(true);
    // A cell shows its text on one line; its column is made wide enough for it.
    setWordWrap(false);
    // Tab goes on to the window's buttons and filters; the arrow keys move about the grid.
    setTabKeyNavigation(false);

    QTableView& fixed = *sheepIDColumn_;
    fixed.setFocusPolicy(Qt::NoFocus);
    fixed.verticalHeader()->hide();
    fixed.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed.setFrameShape(QFrame::NoFrame);
    // The fixed view has no scroll bars of its own; its rows follow this view's vertical scroll
    // bar.
    fixed.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed.setSelectionBehavior(SelectRows);
    fixed.setSelectionMode(ContiguousSelection);
    fixed.setEditTriggers(NoEditTriggers);
    fixed.setWordWrap(false);
    fitRowHeight();
    // The fixed view draws over this view's first column.
    viewport()->stackUnder(&fixed);
    connectSheepIDColumn();
}

void SheepGridView::connectSheepIDColumn() {
    QTableView& fixed = *sheepIDColumn_;
    connect(fixed.verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    // The link runs both ways without looping, because QAbstractSlider emits valueChanged only
    // when the value actually changes.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixed.verticalScrollBar(), &QAbstractSlider::setValue);

    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { emit cellPressed(index.column()); });
    connect(&fixed, &QAbstractItemView::pressed, this, [this] { emit cellPressed(0); });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &SheepGridView::headingPressed);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SheepGridView::headingClicked);
    // The fixed view's header only ever shows column 0, so every press there is reported as column
    // 0.
    connect(fixed.horizontalHeader(), &QHeaderView::sectionPressed, this, [this] { emit headingPressed(0); });
    connect(fixed.horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { emit headingClicked(0); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        // Resizes made by applyColumns itself do not count as the person's.
        if (!sizingColumns_ && column < static_cast<int>(sizedByHand_.size())) sizedByHand_[column] = true;
    });
}

void SheepGridView::setGridModel(SheepGridModel* model) {
    model_ = model;
    setModel(model);
    sheepIDColumn_->setModel(model);
    // With a shared selection model, a selection made in either view shows in both.
    sheepIDColumn_->setSelectionModel(selectionModel());
    // After both views have reset their headers, which forgets widths and hidden columns.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &SheepGridView::rememberWidths);
    connect(model, &QAbstractItemModel::modelReset, this, &SheepGridView::applyColumns);
    sizedByHand_.assign(static_cast<std::size_t>(model->grid().columnCount()), false);
    applyColumns();
}

void SheepGridView::rememberWidths() {
    sizingColumns_ = true;
    widths_.clear();
    for (int column = 0; column < model_->grid().columnCount(); ++column) widths_.push_back(columnWidth(column));
}

void SheepGridView::applyColumns() {
    sizingColumns_ = true;
    const SheepGrid& grid = model_->grid();
    // A grid may come with more or fewer columns than before (the index columns).
    sizedByHand_.resize(static_cast<std::size_t>(grid.columnCount()), false);
    for (int column = 0; column < grid.columnCount(); ++column) {
        const bool hidden = grid.column(column).widthTwips == 0;
        setColumnHidden(column, hidden);
        sheepIDColumn_->setColumnHidden(column, column != 0);
        if (hidden) continue;
        const std::size_t index = static_cast<std::size_t>(column);
        const int before = index < widths_.size() ? widths_[index] : 0;
        // For example, an old width of 80 px and a fitted width of 95 px give 95, unless the
        // person set 80. On the first load widths_ is empty, so the fitted width is used.
        setColumnWidth(column, sizedByHand_[index] ? before : qMax(before, fittedWidth(column)));
    }
    // The overlay's column is as wide as the column it covers.
    sheepIDColumn_->setColumnWidth(0, columnWidth(0));
    placeSheepIDColumn();
    sizingColumns_ = false;
}

// Cells of a column of the same length differ little in width (digits, dates and the same few
// words): measuring the different texts among the longest is enough, however many rows there are.
int SheepGridView::fittedWidth(int column) const {
    // At most this many distinct texts are measured.
    constexpr std::size_t kMeasured = 32;
    const SheepGrid& grid = model_->grid();
    std::size_t longest = 0;
    for (int row = 1; row <= grid.rowCount(); ++row) longest = std::max(longest, grid.cell(row, column).size());
    std::vector<std::string> measured;
    int widest = 0;
    for (int row = 1; row <= grid.rowCount() && measured.size() < kMeasured; ++row) {
        const auto& text = grid.cell(row, column);
        // For example, if the longest cell has 10 characters, cells of 8 or fewer are skipped and
        // cells of 9 or 10 are measured, each distinct text once.
        if (text.size() + 2 < longest || std::find(measured.begin(), measured.end(), text) != measured.end()) continue;
        measured.emplace_back(text);
        // Grid row r is model row r − 1.
        widest = std::max(widest, sizeHintForIndex(model_->index(row - 1, column)).width());
    }
    const int gridLine = showGrid() ? 1 : 0;
    // Never narrower than the layout width, which is 0 for a key column.
    return std::max({twipsX(this, grid.column(column).widthTwips), horizontalHeader()->sectionSizeHint(column),
                     widest + gridLine});
}

int SheepGridView::widthShowingEveryColumn() const {
    // Both frame borders, plus room for the vertical scroll bar whether or not it is showing.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        if (!isColumnHidden(column)) width += columnWidth(column);
    return width;
}

void SheepGridView::placeSheepIDColumn() {
    // The overlay covers the heading and every visible row of column 0, and stops above the
    // horizontal scroll bar.
    sheepIDColumn_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                                viewport()->height() + horizontalHeader()->height());
}

// Rows as high as a line of text, so that a taller window shows many more of them.
void SheepGridView::fitRowHeight() {
    // A margin of 6 pixels is added to the line height.
    const int height = fontMetrics().height() + 6;
    verticalHeader()->setDefaultSectionSize(height);
    sheepIDColumn_->verticalHeader()->setDefaultSectionSize(height);
}

void SheepGridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitRowHeight();
}

void SheepGridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeSheepIDColumn();
}

void SheepGridView::updateGeometries() {
    QTableView::updateGeometries();
    // Only once a model is set, because QTableView also calls this during its own setup.
    if (model_) placeSheepIDColumn();
}

// Keeps the current cell out from under the fixed column when moving to the left.
QModelIndex SheepGridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < sheepIDColumn_->columnWidth(0)) {
        // For example, if the cell starts at x = 30 under an overlay 80 wide, the view scrolls 50
        // pixels to the left.
        const int shift = visualRect(current).topLeft().x() - sheepIDColumn_->columnWidth(0);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
    }
    return current;
}

void SheepGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A cell of column 0 causes no scrolling at all, not even vertically.
    if (index.column() > 0) QTableView::scrollTo(index, hint);
}

std::optional<RowRange> SheepGridView::selectedRows() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return std::nullopt;
    // The result spans from the topmost to the bottommost range, so any gap between ranges is
    // included.
    int top = selection.front().top();
    int bottom = selection.front().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    // For example, model rows 4 to 6 become rows 5 to 7.
    return RowRange{top + 1, bottom + 1};
}

void SheepGridView::selectDataColumn(int column) {
    const int rows = model_->rowCount();
    // An empty grid leaves the selection as it was.
    if (rows == 0) return;
    selectionModel()->select(QItemSelection(model_->index(0, column), model_->index(rows - 1, column)),
                             QItemSelectionModel::ClearAndSelect);
    // The current cell moves to the column's top without changing the selection just made.
    selectionModel()->setCurrentIndex(model_->index(0, column), QItemSelectionModel::NoUpdate);
}

void SheepGridView::selectDataRow(int dataRow) {
    // Rows outside 1 to rowCount are ignored.
    if (dataRow < 1 || dataRow > model_->rowCount()) return;
    const QModelIndex first = model_->index(dataRow - 1, 0);
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

}  // namespace tarnwick
