/*
 * Describes the three options grids and hands out a description for a given grid. Each description
 * gives the table, the name column, the add-button caption, the columns, the starting cells of an
 * added row and the insert statement. Also reads a row's hidden last cell as a database row
 * number.
 */
#include "farm_options/farm_options_grids.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/number_text.h"

namespace tarnwick {
namespace {

using K = CellKind;

// Hay has 2 decimals, so a stored 150 shows as 1.5 and a typed 1.5 is saved as 150. The zero-width
// ID column stays last, where rowNumberValue reads it.
constexpr std::array<GridColumn, 6> kPastureColumns = {{
    {"Name", 2300, "PastureName", K::Text},
    {"Acres", 600, "PastureSize", K::Number},
    {"Hay", 600, "HayEquivilant", K::Number, 2},
    {"Pas. DDM", 850, "PastureDDM", K::Number},
    {"Hay DDM", 850, "HayDDM", K::Number},
    {"ID", 0, "PastureID", K::RowNumber},
}};
constexpr std::array<GridColumn, 5> kEquipmentColumns = {{
    {"Item", 1200, "EquipmentItem", K::Text},
    {"Kind", 1500, "EquipmentKind", K::Text},
    {"Cost", 700, "EquipmentCost", K::Number},
    {"Number", 700, "EquipmentNum", K::Number},
    {"ID", 0, "EquipmentID", K::RowNumber},
}};
constexpr std::array<GridColumn, 3> kExpenseColumns = {{
    {"Expense", 2000, "UserExpenseName", K::Text},
    {"Annual Cost", 1000, "UserExpenseCost", K::Number},
    {"ID", 0, "UserExpenseID", K::RowNumber},
}};

constexpr std::array<std::string_view, 5> kNewPastureCells = {"New", "0", "1.5", "85", "65"};
constexpr std::array<std::string_view, 4> kNewEquipmentCells = {"New Equip", "Generic", "1000", "2"};
constexpr std::array<std::string_view, 2> kNewExpenseCells = {"New Expense", "100"};

// The insert sets only the ranges and the row number and leaves PastureName null. A row added in a
// cancelled dialog is then found by its null name and deleted by the purge.
const OptionsGridSpec kPastures{
    "FarmOptionsPasture", "PastureName", "Add Acreage", kPastureColumns, kNewPastureCells,
    "INSERT INTO FarmOptionsPasture (PastureSizeMin, PastureSizeMax, HayEquivilantMin, HayEquivilantMax, "
    "ForageHarvestedMin, ForageHarvestedMax, PastureDDMMin, PastureDDMMax, HayDDMMin, HayDDMMax, PastureID) "
    "VALUES (0, 10000, 50, 500, 60, 90, 40, 90, 40, 80, ?)"};
const OptionsGridSpec kEquipment{"FarmOptionsEquipment", "EquipmentItem", "Add Equipment", kEquipmentColumns,
                                 kNewEquipmentCells, "INSERT INTO FarmOptionsEquipment (EquipmentID) VALUES (?)"};
const OptionsGridSpec kExpenses{"UserExpenses", "UserExpenseName", "Add User Expense", kExpenseColumns,
                                kNewExpenseCells, "INSERT INTO UserExpenses (UserExpenseID) VALUES (?)"};

}  // namespace

// A whole number within the 32-bit range becomes an integer value: "7" gives 7, while "7.5", an
// unparsable text or an empty row give null.
Value rowNumberValue(const std::vector<std::string>& row) {
    if (row.empty()) return {};
    const std::optional<double> number = parseNumber(row.back());
    if (!number || *number != std::nearbyint(*number) || std::fabs(*number) > 2147483647.0) return {};
    return Value(static_cast<long long>(*number));
}

// Any value other than Pastures or Equipment gets the expense grid.
const OptionsGridSpec& gridSpec(OptionsGrid grid) {
    switch (grid) {
    case OptionsGrid::Pastures: return kPastures;
    case OptionsGrid::Equipment: return kEquipment;
    default: return kExpenses;
    }
}

}  // namespace tarnwick
