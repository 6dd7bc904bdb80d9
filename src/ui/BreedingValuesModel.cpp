/*
 * Lists an evaluation's sheep as grid rows: the setters store their input and call relist, which
 * rebuilds the columns, filters and sorts the sheep positions and resets the model with one batch
 * fetched. The view pulls later batches through fetchMore, so rowCount is the fetched count while
 * the lookups by sheep ID search every listed sheep.
 */
#include "BreedingValuesModel.h"

#include <algorithm>
#include <unordered_set>

#include "GridExport.h"
#include "core_text.h"
#include "shown_numbers.h"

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

void BreedingValuesModel::setDisplay(const Units& units, const Conventions& conventions) {
    // Only the unit system and the decimal point are compared, so a change in other fields of
    // either, on its own, is neither stored nor shown.
    if (units.system == units_.system && conventions.decimalPoint == conventions_.decimalPoint) return;
    units_ = units;
    conventions_ = conventions;
    relist();
}

void BreedingValuesModel::indexChanged() {
    // Index weights change the order only when the rows are sorted by an index column or by the
    // index percentile; then the whole list must be sorted again.
    if (sorted_ && (sortKind_ == BreedingValueColumn::Index || sortKind_ == BreedingValueColumn::IndexAccuracy ||
                    sortKind_ == BreedingValueColumn::TrueIndex ||
                    (sortKind_ == BreedingValueColumn::Percentile && sortTrait_ == kRankedIndex))) {
        relist();
        return;
    }
    // Otherwise only the fetched rows are repainted, since rowCount is the fetched count, and the
    // order stays.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void BreedingValuesModel::relist() {
    beginResetModel();
    columns_ = evaluation_ ? breedingValueColumns(*evaluation_, trueValuesShown_, units_) : std::vector<BreedingValueColumn>{};
    sheep_ = evaluation_ ? filteredSheep(*evaluation_, filter_) : std::vector<int>{};
    // The sort is looked up in the freshly built columns: when its column is not shown the sheep
    // stay in filter order, but the sort is kept for when the column returns.
    if (const int column = sortedByColumn(); column >= 0)
        sortSheep(sheep_, *evaluation_, columns_[static_cast<std::size_t>(column)], sortOrder_ == Qt::AscendingOrder);
    // For example, 4500 listed sheep give 2000 rows now; fetchMore later adds 2000 and then 500.
    fetched_ = std::min(kBatch, listedCount());
    endResetModel();
}

int BreedingValuesModel::rowOfSheepID(std::int32_t sheepID) const {
    if (!evaluation_) return -1;
    const auto found = std::find_if(sheep_.begin(), sheep_.end(),
                                    [&](int sheep) { return evaluation_->sheep(sheep).id == sheepID; });
    return found == sheep_.end() ? -1 : static_cast<int>(found - sheep_.begin());
}

std::vector<int> BreedingValuesModel::rowsOfSheepIDs(const std::vector<std::int32_t>& sheepIDs) const {
    std::vector<int> rows;
    if (!evaluation_ || sheepIDs.empty()) return rows;
    // A set makes each row's test constant time; repeated IDs count once, and rows come back in
    // listed order.
    const std::unordered_set<std::int32_t> wanted(sheepIDs.begin(), sheepIDs.end());
    for (std::size_t row = 0; row < sheep_.size(); ++row)
        if (wanted.count(evaluation_->sheep(sheep_[row]).id)) rows.push_back(static_cast<int>(row));
    return rows;
}

std::int32_t BreedingValuesModel::sheepIDAt(int row) const { return evaluation_->sheep(sheepAt(row)).id; }

int BreedingValuesModel::sortColumn() const {
    if (columns_.empty()) return -1;
    // Zero stands for the SheepID column when no shown column is sorted by.
    return std::max(0, sortedByColumn());
}

Qt::SortOrder BreedingValuesModel::sortOrder() const {
    return sortedByColumn() >= 0 ? sortOrder_ : Qt::AscendingOrder;
}

int BreedingValuesModel::sortedByColumn() const {
    if (!sorted_) return -1;
    const auto column = std::find_if(columns_.begin(), columns_.end(), [this](const BreedingValueColumn& candidate) {
        return candidate.kind == sortKind_ && candidate.trait == sortTrait_;
    });
    return column == columns_.end() ? -1 : static_cast<int>(column - columns_.begin());
}

void BreedingValuesModel::fetchThrough(int row) {
    while (row >= fetched_ && canFetchMore({})) fetchMore({});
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
    // Displayed text goes through the display conventions; kPlainTextRole gives the unformatted
    // text.
    if (role == Qt::DisplayRole)
        return shownFigure(columnText(*evaluation_, sheepAt(index.row()), column), conventions_);
    if (role == kPlainTextRole) return QString::fromStdString(columnText(*evaluation_, sheepAt(index.row()), column));
    if (role == Qt::TextAlignmentRole && column.kind != BreedingValueColumn::Flock &&
        column.kind != BreedingValueColumn::Sex && column.kind != BreedingValueColumn::Status)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant BreedingValuesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const BreedingValueColumn& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return coreText(column.heading);
    // A header click first sorts in the column's own preferred direction.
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
    // At the list's end the batch shrinks: with 4000 of 4500 fetched, rows 4000 to 4499 are added.
    const int more = std::min(kBatch, listedCount() - fetched_);
    beginInsertRows({}, fetched_, fetched_ + more - 1);
    fetched_ += more;
    endInsertRows();
}

}  // namespace tarnwick
