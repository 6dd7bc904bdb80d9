#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flock_views/sheep_grid.h"
#include "flock_views/sheep_kind.h"
#include "db/value.h"

// What the ewe and the ram information grids share: cell texts, loading, and selling a range.
namespace tarnwick {

class Recordset;
class Session;
class Ui;

inline constexpr int kSheepIDColumn = 0;
inline constexpr int kStatusColumn = 4;

// The first seven cells of a grid row: SheepID, FlockID, SireID, DamID, Status, Birthdate
// and Exitdate.
void writeIdentityCells(GridRow& row, const Recordset& sheep);
// The cells LitterSize, BirthWeight, sixty day weight, YearlingWeight, MatureWeight and
// FleeceWeight, then the hidden sort keys of Birthdate and Exitdate.
void writeTraitAndDateKeyCells(GridRow& row, const Recordset& sheep, int age);

// Writes one grid row from a sheep's record.
using RowBuilder = std::function<void(GridRow& row, const Recordset& sheep)>;

// The selection index and its accuracy as two columns after a grid's own, which the Breeding
// Values window can ask the grids to show (the SheepID and Status columns, which selling and
// mating by range read, stay where they are).
template <std::size_t N>
constexpr std::array<InfoColumn, N + 2> withIndexColumns(const std::array<InfoColumn, N>& columns) {
    std::array<InfoColumn, N + 2> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = columns[i];
    all[N] = {"Index ($)", 1100, false, static_cast<int>(N)};
    all[N + 1] = {"Index Acc.", 1100, false, static_cast<int>(N + 1)};
    return all;
}
// The cells of the two index columns of a sheep.
using IndexCells = std::function<std::array<std::string, 2>(std::int32_t sheepID)>;
// A row builder that appends the index cells of the sheep when index is given.
RowBuilder withIndexCells(RowBuilder fillRow, const IndexCells* index);

// An information grid's query: select, then the ticked boxes among flockBoxes ORed in one
// bracket, then each of conditions ANDed, the whole WHERE in brackets. ticked is indexed by
// FlockID - 1.
std::string sheepGridQuery(std::string select, std::span<const int> flockBoxes, std::span<const bool> ticked,
                           std::span<const std::string> conditions);
// The condition of a query that keeps only the sheep on the farm.
inline constexpr std::string_view kOnFarmCondition = R"(((Status = "A") OR (Status = "L")))";

// The window's tips; selectLine tells what a range of rows can be selected for.
std::string sheepInfoTips(std::string_view selectLine);

// On the farm: status "A" or "L".
bool isOnFarm(const Recordset& sheep);
// Days from birth to today for a sheep on the farm, to its exit day for any other.
int ageInDays(const Recordset& sheep, int today);

// The rows of sql, one grid row each, written by fillRow; with no rows, the one row that names
// the emptiness in the SheepID column (the kind's emptyGrid) and holds "--" in every other.
// The rows are read one at a time. A database failure is reported as an error opening the
// kind's table and gives nothing.
std::optional<SheepGrid> loadSheepGrid(Session& session, const SheepKind& kind, std::span<const InfoColumn> columns,
                                       const std::string& sql, const RowBuilder& fillRow);
// The same with the index columns after the grid's own (columnsWithIndex) when index is given.
std::optional<SheepGrid> loadSheepGrid(Session& session, const SheepKind& kind, std::span<const InfoColumn> columns,
                                       std::span<const InfoColumn> columnsWithIndex, const std::string& sql,
                                       RowBuilder fillRow, const IndexCells* index);

// The rows of a sale: how many were selected and how many could not be sold.
struct SaleCount {
    int selected = 0;
    int skipped = 0;
    int sold() const { return selected - skipped; }
};

// The SheepID in column 0 of a data row; nothing for the filler row.
std::optional<std::int32_t> sheepIDOfRow(const SheepGrid& grid, int dataRow);
// The first character of the Status cell of a data row.
char statusLetterOfRow(const SheepGrid& grid, int dataRow);

// The checks before selling or mating a range: the grid must hold sheep, and the selection
// must be whole rows picked on the SheepID column. Shows the matching message and gives
// the range only when both hold.
std::optional<RowRange> checkedRowRange(Ui& ui, const SheepKind& kind, const SheepGrid& grid, const GridState& state,
                                        std::optional<RowRange> selection, const std::string& wholeRowWarning);

// Sells the sheep of the rows first to last of the grid, in one transaction, with the busy
// pointer, and refreshes the main window. exitStatusOf gives the exit status for a row's
// status letter and SheepID, or nothing when the row is skipped. A row whose sheep is no
// longer in its table is skipped too. A database failure undoes the whole sale, is reported
// and gives nothing.
using ExitStatusOf = std::function<std::optional<std::string_view>(char statusLetter, std::int32_t sheepID)>;
std::optional<SaleCount> sellRows(Session& session, const SheepGrid& grid, RowRange rows, int sex,
                                  const ExitStatusOf& exitStatusOf);

// "Sell" of an information grid: after the checks and the question, culls the adults and sells
// the lambs of the selected rows; a detectably pregnant ewe stays. The counts when the sale
// ran, for showSaleSummary.
std::optional<SaleCount> sellGridRows(Session& session, const SheepKind& kind, const SheepGrid& grid,
                                      const GridState& state, std::optional<RowRange> selection);
// Says how many of the selected were sold, after a warning about those that could not be.
void showSaleSummary(Ui& ui, const SheepKind& kind, const SaleCount& sale);

// Reports a database failure while changing the flock; nothing was changed.
void showFlockChangeError(Ui& ui, const DbError& error);

}  // namespace tarnwick
