#include "BreedingValuesModel.h"

#include <algorithm>

namespace tarnwick {

void BreedingValuesModel::setEvaluation(const Evaluation* evaluation) {
    evaluation_ = evaluation;
    relist();
}

void BreedingValuesModel::setFilter(const BreedingValuesFilter& filter) {
    filter_ = filter;
    relist();
}

void BreedingValuesModel::setTrueValuesShown(bool shown) {
    trueValuesShown_ = shown;
    relist();
}

void BreedingValuesModel::indexChanged() {
    if (sorted_ && (sortKind_ == BreedingValueColumn::Index || sortKind_ == BreedingValueColumn::IndexAccuracy ||
                    sortKind_ == BreedingValueColumn::TrueIndex ||
                    (sortKind_ == BreedingValueColumn::Percentile && sortTrait_ == kRankedIndex))) {
        relist();
        return;
    }
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void BreedingValuesModel::relist() {
    beginResetModel();
    columns_ = evaluation_ ? breedingValueColumns(*evaluation_, trueValuesShown_) : std::vector<BreedingValueColumn>{};
    sheep_ = evaluation_ ? filteredSheep(*evaluation_, filter_) : std::vector<int>{};
    const auto sortColumn = std::find_if(columns_.begin(), columns_.end(), [this](const BreedingValueColumn& column) {
        return column.kind == sortKind_ && column.trait == sortTrait_;
    });
    if (sorted_ && sortColumn != columns_.end())
        sortSheep(sheep_, *evaluation_, *sortColumn, sortOrder_ == Qt::AscendingOrder);
    fetched_ = std::min(kBatch, listedCount());
    endResetModel();
}

int BreedingValuesModel::rowOfSheepID(std::int32_t sheepID) const {
    if (!evaluation_) return -1;
    const auto found = std::find_if(sheep_.begin(), sheep_.end(),
                                    [&](int sheep) { return evaluation_->sheep(sheep).id == sheepID; });
    return found == sheep_.end() ? -1 : static_cast<int>(found - sheep_.begin());
}

void BreedingValuesModel::fetchAll() {
    while (canFetchMore({})) fetchMore({});
}

int BreedingValuesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fetched_; }

int BreedingValuesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant BreedingValuesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !evaluation_) return {};
    const BreedingValueColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(columnText(*evaluation_, sheepAt(index.row()), column));
    if (role == Qt::TextAlignmentRole && column.kind != BreedingValueColumn::Flock &&
        column.kind != BreedingValueColumn::Sex && column.kind != BreedingValueColumn::Status)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant BreedingValuesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const BreedingValueColumn& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return QString::fromStdString(column.heading);
    if (role == Qt::InitialSortOrderRole) return column.descendingFirst ? Qt::DescendingOrder : Qt::AscendingOrder;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void BreedingValuesModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    sortKind_ = columns_[static_cast<std::size_t>(column)].kind;
    sortTrait_ = columns_[static_cast<std::size_t>(column)].trait;
    sortOrder_ = order;
    sorted_ = true;
    relist();
}

bool BreedingValuesModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && fetched_ < listedCount();
}

void BreedingValuesModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int more = std::min(kBatch, listedCount() - fetched_);
    beginInsertRows({}, fetched_, fetched_ + more - 1);
    fetched_ += more;
    endInsertRows();
}

}  // namespace tarnwick
