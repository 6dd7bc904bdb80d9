/*
 * A sorted list box of sheep entries, built from a flat list model whose rows are the entries in
 * order and a QListView that shows them. Every change the program makes (replacing the entries,
 * inserting, removing, moving the current row) raises changingByProgram_ around the model or
 * selection call. The currentRowChanged handler then stays quiet, so currentEntryChanged reports
 * only the person's moves. removeListEntry builds on removeRow and setCurrentRow to keep a current
 * entry after the current one is removed.
 */
#include "SheepList.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace tarnwick {

int SheepListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant SheepListModel::data(const QModelIndex& index, int role) const {
    // Only the display role carries data, and any row past the last gives an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return QString::fromStdString(entry(index.row()).text);
}

void SheepListModel::setEntries(EntryList entries) {
    // A reset tells the view that every row changed, so old indexes and the old selection no
    // longer hold.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int SheepListModel::insertSorted(ListEntry entry) {
    // The row comes from sortedPosition over the entries and the new text, so a list already in
    // text order stays in text order.
    const int row = static_cast<int>(sortedPosition(entries_, entry.text));
    // The begin and end calls bracket the insert so the view and its selection model shift the
    // rows below it down by one.
    beginInsertRows(QModelIndex(), row, row);
    entries_.insert(entries_.begin() + row, std::move(entry));
    endInsertRows();
    return row;
}

void SheepListModel::removeEntry(int row) {
    // Row must lie between 0 and count() - 1.
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

SheepList::SheepList(QAbstractItemView::SelectionMode mode, QWidget* parent)
    : QListView(parent), model_(new SheepListModel(this)) {
    setModel(model_);
    setSelectionMode(mode);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This also fires when inserting or removing rows moves the current row, which is why every
    // program change sets the flag first.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!changingByProgram_) emit currentEntryChanged();
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit entryDoubleClicked();
    });
}

void SheepList::setEntries(EntryList entries) {
    changingByProgram_ = true;
    model_->setEntries(std::move(entries));
    // Clearing after the reset leaves no entry current and none selected.
    selectionModel()->clear();
    changingByProgram_ = false;
}

int SheepList::count() const { return model_->rowCount(); }

QString SheepList::textAt(int row) const { return QString::fromStdString(entryAt(row).text); }

int SheepList::currentRow() const {
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

const ListEntry* SheepList::currentEntry() const {
    const int row = currentRow();
    return row < 0 ? nullptr : &model_->entry(row);
}

void SheepList::setCurrentRow(int row) {
    changingByProgram_ = true;
    // Any row outside the list, -1 included, clears the current entry and the selection.
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = model_->index(row);
        // ClearAndSelect drops every other selected row, so this row is the only one selected.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    }
    changingByProgram_ = false;
}

bool SheepList::isSelected(int row) const { return selectionModel()->isSelected(model_->index(row)); }

void SheepList::setSelected(int row, bool selected) {
    const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    selectionModel()->select(model_->index(row), command);
}

std::vector<int> SheepList::selectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model lists rows by selection range, not by row number, so they are sorted
    // here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SheepList::insertSorted(ListEntry entry) {
    // Inserting above the current row moves it down, which fires currentRowChanged; the flag keeps
    // that from being reported as the person's move.
    changingByProgram_ = true;
    model_->insertSorted(std::move(entry));
    changingByProgram_ = false;
}

void SheepList::removeRow(int row) {
    changingByProgram_ = true;
    model_->removeEntry(row);
    changingByProgram_ = false;
}

void removeListEntry(SheepList& list, int index) {
    // An index outside the list is ignored.
    if (index < 0 || index >= list.count()) return;
    const bool wasCurrent = index == list.currentRow();
    list.removeRow(index);
    // With 5 entries and row 4 current, removing it leaves 4 and min(4, 3) makes row 3 current;
    // removing current row 2 makes the entry that moved up into row 2 current; removing the only
    // entry gives -1, which clears.
    if (wasCurrent) list.setCurrentRow(std::min(index, list.count() - 1));
}

}  // namespace tarnwick
