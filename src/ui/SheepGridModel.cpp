#include "SheepGridModel.h"

#include "GridExport.h"
#include "core_text.h"

namespace tarnwick {

// A reset rather than a layout change: keeping a selection of thousands of cells across a
// reordering would cost more than the sort itself, and the window selects afresh anyway.
void SheepGridModel::setGrid(SheepGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

void SheepGridModel::sortRows(int keyColumn, bool ascending) {
    beginResetModel();
    grid_.sortRows(keyColumn, ascending);
    endResetModel();
}

int SheepGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.rowCount(); }

int SheepGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.columnCount();
}

QVariant SheepGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(grid_.cell(index.row() + 1, index.column()));
    if (role == kPlainTextRole) return QString::fromStdString(grid_.plainCell(index.row() + 1, index.column()));
    return {};
}

QVariant SheepGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= grid_.columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return coreText(grid_.heading(section));
}

}  // namespace tarnwick
