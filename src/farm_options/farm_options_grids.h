#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace tarnwick {

// The rows of an options grid as the dialog shows them, cell texts left to right; the last
// cell of every row is the row's number (its hidden "ID" column).
using GridRows = std::vector<std::vector<std::string>>;

enum class OptionsGrid { Pastures, Equipment, Expenses };

namespace pasture_cell {
enum : int { Name, Acres, Hay, PastureDdm, HayDdm, Id };
}
namespace equipment_cell {
enum : int { Item, Kind, Cost, Number, Id };
}
namespace expense_cell {
enum : int { Name, Cost, Id };
}

// What a grid column holds: a text, a number shown as the stored value divided by 10 to the
// power decimals (hundredths of a ton shown as tons), or the hidden row number.
enum class CellKind { Text, Number, RowNumber };

struct GridColumn {
    std::string_view heading;
    int widthTwips;  // 0 for the hidden row-number column
    std::string_view column;
    CellKind kind;
    int decimals = 0;
};

struct OptionsGridSpec {
    std::string_view table;
    std::string_view nameColumn;  // null in the rows an "Add" button inserted
    std::string_view addButton;
    std::span<const GridColumn> columns;
    std::span<const std::string_view> newRowCells;  // the starting cells of an added row, number excluded
    std::string_view insertStatement;               // its last parameter is the new row's number
};

const OptionsGridSpec& gridSpec(OptionsGrid grid);

// The row number of a grid row as a database value: null when its text is not a number.
Value rowNumberValue(const std::vector<std::string>& row);

// The number an added row gets: the grid's row count after adding, heading row included.
inline int newRowNumber(std::size_t dataRowsBeforeAdding) { return static_cast<int>(dataRowsBeforeAdding) + 2; }

}  // namespace tarnwick
