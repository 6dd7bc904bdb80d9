#include "flock_views/ram_info.h"

#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr std::array<int, 7> kFlockBoxes = {0, 1, 2, 3, 4, 5, 6};

constexpr std::array<InfoColumn, 17> kColumns = {{
    {"SheepID", 900, true, 0},
    {"FlockID", 1300, true, 1},
    {"SireID", 700, true, 2},
    {"DamID", 700, true, 3},
    {"Status", 900, true, 4},
    {"Birthdate", 1000, true, 15},
    {"Exitdate", 1000, true, 16},
    {"CurrentWeight", 1200, false, 7},
    {"TotalMates", 1000, true, 8},
    {"LitterSize", 1000, true, 9},
    {"BirthWeight", 1200, false, 10},
    {"60 Day Adj. Weight", 1500, false, 11},
    {"YearlingWeight", 1200, false, 12},
    {"MatureWeight", 1200, false, 13},
    {"FleeceWeight", 1200, false, 14},
    {"", 0, true, 15},
    {"", 0, true, 16},
}};
constexpr auto kColumnsWithIndex = withIndexColumns(kColumns);

void writeRamRow(GridRow& row, const Recordset& ram, int today) {
    writeIdentityCells(row, ram);
    if (isOnFarm(ram))
        row.value(ram["currentWeight"]);
    else
        row.text("-Not on farm");
    row.value(ram["TotalMates"]);
    writeTraitAndDateKeyCells(row, ram, ageInDays(ram, today));
}

}  // namespace

std::span<const InfoColumn> ramGridColumns() { return kColumns; }

std::string ramQuery(const RamFilters& filters) {
    std::vector<std::string> conditions;
    if (!filters.includeDeadSold) conditions.emplace_back(kOnFarmCondition);
    return sheepGridQuery("SELECT * FROM Rams ", kFlockBoxes, filters.flocks, conditions);
}

std::optional<SheepGrid> loadRamGrid(Session& session, const RamFilters& filters, const IndexCells* index) {
    const int today = session.state.curDate;
    const std::span<const InfoColumn> columns = index ? std::span<const InfoColumn>(kColumnsWithIndex) : kColumns;
    return loadSheepGrid(session, columns, ramQuery(filters), "Rams", kNoRams,
                         withIndexCells(
                             [today](GridRow& row, const Recordset& ram) { writeRamRow(row, ram, today); }, index));
}

std::optional<SaleCount> sellRamRows(Session& session, const SheepGrid& grid, const GridState& state,
                                     std::optional<RowRange> selection) {
    const std::optional<RowRange> rows =
        checkedRowRange(session.ui, grid, state, selection, kNoRams,
                        "There are currently no rams in the table above available to select.", sellWholeRowWarning());
    if (!rows) return std::nullopt;
    const std::string question = "Are you sure you would like to sell all sheep that are\rin rows " +
                                 std::to_string(rows->first) + " through " + std::to_string(rows->last) + "?";
    if (session.ui.message(question, Icon::None, Buttons::YesNo) != Answer::Yes) return std::nullopt;

    return sellRows(session, grid, *rows, kSexRam, [](char letter, std::int32_t) -> std::optional<std::string_view> {
        if (letter == 'A') return "C";
        if (letter == 'L') return "S";
        return std::nullopt;
    });
}

void showRamSaleSummary(Ui& ui, const SaleCount& sale) {
    if (sale.skipped > 0)
        ui.message(joinLines({"WARNING: " + std::to_string(sale.skipped) + " ineligible rams were selected.",
                              "Ineligible rams are rams that have died or been sold.",
                              "These sheep were skipped, other rams were sold successfully."}),
                   Icon::Warning);
    ui.message(joinLines({std::to_string(sale.sold()) + " out of " + std::to_string(sale.selected) + " rams were",
                          "sold successfully."}));
}

std::string ramInfoTips() { return sheepInfoTips("You can select multiple rams to sell by clicking and"); }

}  // namespace tarnwick
