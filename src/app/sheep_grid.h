#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One column of an information grid. Columns of width 0 hold sort keys and are never shown.
struct InfoColumn {
    std::string_view heading;
    int widthTwips = 0;
    bool ascendingFirst = true;  // the order of the first sort by this column
    int keyColumn = 0;           // the column whose cells order the rows when this one is sorted
};

// Data rows of an information grid numbered from 1, as the grid shows them.
struct RowRange {
    int first = 1;
    int last = 1;
    int count() const { return last - first + 1; }
};

// The cell texts of an information grid: one row per sheep, every column as text. Each cell
// that reads as a number keeps that number, so that sorting compares numbers as numbers.
class SheepGrid {
public:
    explicit SheepGrid(std::span<const InfoColumn> columns) : columns_(columns) {}

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return rowCount_; }
    const InfoColumn& column(int index) const { return columns_[index]; }
    std::span<const InfoColumn> columns() const { return columns_; }

    // dataRow from 1 to rowCount().
    const std::string& cell(int dataRow, int column) const;
    // Appends a data row; cells holds one text per column.
    void addRow(std::vector<std::string> cells);

    // Orders the data rows by the cells of keyColumn. Two cells that both read as numbers
    // compare as numbers, any other pair as text. Rows with equal keys keep their order.
    void sortRows(int keyColumn, bool ascending);

private:
    std::size_t at(int dataRow, int column) const {
        return static_cast<std::size_t>(dataRow - 1) * columns_.size() + static_cast<std::size_t>(column);
    }
    bool less(std::size_t a, std::size_t b) const;

    std::span<const InfoColumn> columns_;
    int rowCount_ = 0;
    std::vector<std::string> texts_;               // row by row
    std::vector<std::optional<double>> numbers_;   // the same cells read as numbers
};

struct SortRequest {
    int column = 0;
    int keyColumn = 0;
    bool ascending = true;
};

// What an information grid remembers between a mouse press and the click that follows it.
class GridState {
public:
    // Column of the last first-click sort; -1 after a reversing click.
    int lastSortedCol = 0;
    // The last press was on the SheepID column: the selection consists of whole rows.
    bool rowDown = false;
    // The last press was on a heading: the selection consists of a whole column.
    bool colDown = false;

    void pressCell(int column) {
        rowDown = column == 0;
        colDown = false;
    }
    // The SheepID heading is the top-left corner cell: pressing it sets both flags.
    void pressHeading(int column) {
        rowDown = column == 0;
        colDown = true;
    }
    // The sort that a click on the heading of column asks for. A click that follows a press on
    // the corner cell counts as a click on the SheepID heading; a click that follows a press
    // on a data cell sorts nothing. A second click on the same heading reverses its order.
    std::optional<SortRequest> clickHeading(int column, const SheepGrid& grid);
};

}  // namespace tarnwick
