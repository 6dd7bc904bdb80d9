#pragma once
#include <QAbstractListModel>
#include <QListView>
#include <vector>

#include "flock_views/view_lists.h"

namespace tarnwick {

// The entries of a sorted list box of sheep, held in text order.
class SheepListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setEntries(EntryList entries);
    const ListEntry& entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }
    // Adds the entry where its text sorts it; returns its row.
    int insertSorted(ListEntry entry);
    void removeEntry(int row);

private:
    EntryList entries_;
};

// A sorted list box of sheep entries with single or extended (shift and ctrl) selection. It
// has a current entry (the focus, -1 for none) and a set of selected entries, as a list box
// has. currentEntryChanged reports the person moving the focus; changes made by the program
// report nothing.
class SheepList : public QListView {
    Q_OBJECT
public:
    SheepList(QAbstractItemView::SelectionMode mode, QWidget* parent);

    // Replaces every entry; afterwards none is current and none selected.
    void setEntries(EntryList entries);
    int count() const;
    const ListEntry& entryAt(int row) const { return model_->entry(row); }
    QString textAt(int row) const;

    int currentRow() const;
    // The current entry, or none.
    const ListEntry* currentEntry() const;
    // Makes the row current and the only selected entry; -1 leaves no entry current or selected.
    void setCurrentRow(int row);

    bool isSelected(int row) const;
    void setSelected(int row, bool selected);
    // The selected rows, first to last.
    std::vector<int> selectedRows() const;

    void insertSorted(ListEntry entry);
    void removeRow(int row);

    // The width the list asks for when there is room, beyond the least it needs.
    void setPreferredWidth(int width) { preferredWidth_ = width; }
    QSize sizeHint() const override {
        return QListView::sizeHint().expandedTo(QSize(qMax(preferredWidth_, minimumWidth()), 0));
    }

signals:
    void currentEntryChanged();
    void entryDoubleClicked();

private:
    SheepListModel* model_;
    bool changingByProgram_ = false;
    int preferredWidth_ = 0;
};

// Removes the entry at index. When it was the current entry, the entry that takes its place
// (or, for the last entry, the one before it) becomes current and selected.
void removeListEntry(SheepList& list, int index);

}  // namespace tarnwick
