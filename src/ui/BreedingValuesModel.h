#pragma once
#include <QAbstractTableModel>
#include <vector>

#include "base/conventions.h"
#include "base/units.h"
#include "breeding_views/breeding_values_table.h"

namespace tarnwick {

// The rows of the Breeding Values grid over an evaluation it does not own. Cell texts are
// made when the view asks for them, and rows are handed to the view a batch at a time as it
// scrolls, so that tens of thousands of sheep open at once.
class BreedingValuesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kBatch = 2000;

    explicit BreedingValuesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // A new evaluation (or none), listed with the filter and sorted as before.
    void setEvaluation(const Evaluation* evaluation);
    void setFilter(const BreedingValuesFilter& filter);
    void setTrueValuesShown(bool shown);
    // Weights in units and decimals as the conventions write them; CSV keeps the machine form.
    void setDisplay(const Units& units, const Conventions& conventions);
    // The index weights changed: the index columns read afresh.
    void indexChanged();

    const Evaluation* evaluation() const { return evaluation_; }
    const std::vector<BreedingValueColumn>& columns() const { return columns_; }
    // The evaluation's position of the sheep at a row.
    int sheepAt(int row) const { return sheep_[static_cast<std::size_t>(row)]; }
    // The row of a sheep among all listed (fetched or not); -1 when it is not listed.
    int rowOfSheepID(std::int32_t sheepID) const;
    // The rows of those of the sheep that are listed, fetched or not, in the order listed.
    std::vector<int> rowsOfSheepIDs(const std::vector<std::int32_t>& sheepIDs) const;
    std::int32_t sheepIDAt(int row) const;
    // The column the rows are listed in the order of, and that order: the column sorted by,
    // else the SheepID column (0) upwards; -1 when there are no columns.
    int sortColumn() const;
    Qt::SortOrder sortOrder() const;
    // Every listed sheep, fetched or not.
    int listedCount() const { return static_cast<int>(sheep_.size()); }
    // Hands every listed row to the view.
    void fetchAll();
    // Hands the view the rows up to that one.
    void fetchThrough(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // Lists the sheep afresh: filter, columns and sort; a reset of the model.
    void relist();
    // The column sorted by when it is shown, else -1.
    int sortedByColumn() const;

    const Evaluation* evaluation_ = nullptr;
    BreedingValuesFilter filter_;
    bool trueValuesShown_ = false;
    Units units_;
    Conventions conventions_;
    std::vector<BreedingValueColumn> columns_;
    std::vector<int> sheep_;
    int fetched_ = 0;
    BreedingValueColumn::Kind sortKind_ = BreedingValueColumn::SheepID;
    int sortTrait_ = 0;
    bool sorted_ = false;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace tarnwick
