#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/conventions.h"
#include "base/units.h"

namespace tarnwick {

// One column of an information grid. Columns of width 0 hold sort keys and are never shown.
struct InfoColumn {
    std::string_view heading;
    int widthTwips = 0;
    bool ascendingFirst = true;  // the order of the first sort by this column
    int keyColumn = 0;           // the column whose cells order the rows when this one is sorted
    bool weight = false;         // stored in pounds, shown in the grid's units
};

// Data rows of an information grid numbered from 1, as the grid shows them.
struct RowRange {
    int first = 1;
    int last = 1;
    int count() const { return last - first + 1; }
};

class Value;
class SheepGrid;

// Writes the cells of one new row of a grid, left to right. Cells left unwritten are empty.
class GridRow {
public:
    GridRow& text(std::string_view text);
    GridRow& integer(std::int64_t value);
    GridRow& real(double value);  // shown in its shortest decimal form
    GridRow& day(int dayNumber);  // shown in the grid's date order
    // A figure shown with exactly 1 or 2 decimals (a typed-out "2.50").
    GridRow& fixed(double value, int decimals);
    // A number text as a fixed figure with its decimals ("-1.25"), any other text as it is.
    GridRow& figureText(std::string_view text);
    // A number in its shortest decimal form, a text as it is, null as the empty text.
    GridRow& value(const Value& value);
    // A number to the nearest whole number, halves to the even neighbour; null as the empty text.
    GridRow& whole(const Value& value);
    // A weight stored in pounds in the grid's units: to the whole pound, or to 0.1 kg; null as
    // the empty text.
    GridRow& weight(const Value& pounds);
    // The day in the grid's date order, null as the empty text.
    GridRow& date(const Value& day);

private:
    friend class SheepGrid;
    GridRow(SheepGrid& grid, std::size_t first, std::size_t end) : grid_(grid), next_(first), end_(end) {}
    SheepGrid& grid_;
    std::size_t next_;
    std::size_t end_;
};

// The cells of an information grid: one row per sheep. A cell holds a whole number, a
// decimal number, a day or a text, and its text is written only when it is read, so a large
// grid stays small. Sorting reorders an index of the rows, not the cells.
class SheepGrid {
public:
    // Weights in units, dates and decimals as conventions write them.
    explicit SheepGrid(std::span<const InfoColumn> columns, Units units = {}, Conventions conventions = {});

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(order_.size()); }
    const InfoColumn& column(int index) const { return columns_[index]; }
    std::span<const InfoColumn> columns() const { return columns_; }

    // The heading with the unit of a weight column in metric: "BirthWeight (kg)".
    std::string heading(int column) const;
    // dataRow from 1 to rowCount(), in the current order.
    std::string cell(int dataRow, int column) const;
    // The cell as a file for other programs holds it: the machine form of dates and numbers
    // (month first, a decimal point), in the grid's units.
    std::string plainCell(int dataRow, int column) const;
    // Appends a data row of texts, one per column.
    void addRow(const std::vector<std::string>& cells);
    // Appends a data row whose cells the returned writer fills.
    GridRow appendRow();

    // Orders the data rows by the cells of keyColumn as cellBefore does: cells that read as
    // numbers first, by value, then the other cells by their text. Rows with equal keys keep
    // their order.
    void sortRows(int keyColumn, bool ascending);

private:
    friend class GridRow;
    enum class Kind : std::uint8_t { Integer, Real, Day, Text, OneDecimal, TwoDecimals };
    struct PooledText {
        std::string text;
        std::optional<double> number;  // the text read as a number
    };

    std::size_t at(std::size_t storedRow, int column) const {
        return storedRow * columns_.size() + static_cast<std::size_t>(column);
    }
    std::string textAt(std::size_t index, const Conventions& conventions) const;
    std::optional<double> numberAt(std::size_t index) const;
    std::uint32_t pooled(std::string_view text);
    void setText(std::size_t index, std::string_view text);
    void setInteger(std::size_t index, std::int64_t value);
    void setReal(std::size_t index, double value);
    void setDay(std::size_t index, int dayNumber);
    void setFixed(std::size_t index, double value, int decimals);

    std::span<const InfoColumn> columns_;
    Units units_;
    Conventions conventions_;
    std::vector<std::int32_t> order_;  // the stored row shown at each data row
    std::vector<Kind> kinds_;          // stored row by row
    std::vector<std::uint64_t> bits_;  // the number, day or pool index of each cell
    std::vector<PooledText> pool_;     // each distinct text once
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> poolIndex_;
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
