#pragma once
#include <QAbstractTableModel>
#include <span>

#include "flock_views/sheep_grid.h"

namespace tarnwick {

// The rows of an information grid for a table view. Every column of the grid is a column of
// the model, the hidden sort keys included.
class SheepGridModel : public QAbstractTableModel {
public:
    explicit SheepGridModel(std::span<const InfoColumn> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), grid_(columns) {}

    const SheepGrid& grid() const { return grid_; }
    void setGrid(SheepGrid grid);
    void sortRows(int keyColumn, bool ascending);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SheepGrid grid_;
};

}  // namespace tarnwick
