/*
 * Defines the ram information grid: its columns, the SQL that picks rams by the flock boxes and by
 * on-farm state, and how one ram's row is written. Loading goes through the shared sheep-grid code
 * with the ram kind, with or without index columns.
 */
#include "flock_views/ram_info.h"

#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr std::array<int, 7> kFlockBoxes = {0, 1, 2, 3, 4, 5, 6};

// The fourth field of Birthdate and Exitdate points at 15 and 16, the two unnamed width-0 entries
// at the end that hold their hidden sort keys.
constexpr std::array<InfoColumn, 17> kColumns = {{
    {"SheepID", 900, true, 0},
    {"FlockID", 1300, true, 1},
    {"SireID", 700, true, 2},
    {"DamID", 700, true, 3},
    {"Status", 900, true, 4},
    {"Birthdate", 1000, true, 15},
    {"Exitdate", 1000, true, 16},
    {"CurrentWeight", 1200, false, 7, true},
    {"TotalMates", 1000, true, 8},
    {"LitterSize", 1000, true, 9},
    {"BirthWeight", 1200, false, 10, true},
    {"60 Day Adj. Weight", 1500, false, 11, true},
    {"YearlingWeight", 1200, false, 12, true},
    {"MatureWeight", 1200, false, 13, true},
    {"FleeceWeight", 1200, false, 14, true},
    {"", 0, true, 15},
    {"", 0, true, 16},
}};
constexpr auto kColumnsWithIndex = withIndexColumns(kColumns);

void writeRamRow(GridRow& row, const Recordset& ram, int today) {
    writeIdentityCells(row, ram);
    // Only a ram on the farm gets a weight cell; one dead or sold shows the text instead.
    if (isOnFarm(ram))
        row.weight(ram["currentWeight"]);
    else
        row.text("-Not on farm");
    row.value(ram["TotalMates"]);
    writeTraitAndDateKeyCells(row, ram, ageInDays(ram, today));
}

}  // namespace

std::span<const InfoColumn> ramGridColumns() { return kColumns; }

std::string ramQuery(const RamFilters& filters) {
    std::vector<std::string> conditions;
    // Rams off the farm are left out unless the filters ask for the dead and sold.
    if (!filters.includeDeadSold) conditions.emplace_back(kOnFarmCondition);
    return sheepGridQuery("SELECT * FROM Rams ", kFlockBoxes, filters.flocks, conditions);
}

std::optional<SheepGrid> loadRamGrid(Session& session, const RamFilters& filters, const IndexCells* index) {
    // Today is read once and captured, so every row's age counts from the same day.
    const int today = session.state.curDate;
    return loadSheepGrid(session, kRamKind, kColumns, kColumnsWithIndex, ramQuery(filters),
                         [today](GridRow& row, const Recordset& ram) { writeRamRow(row, ram, today); }, index);
}

std::string ramInfoTips() { return sheepInfoTips("You can select multiple rams to sell by clicking and"); }

}  // namespace tarnwick
