#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "flock_views/sheep_grid.h"
#include "flock_views/sheep_info_common.h"

// The ewe information window's core: its grid, its query and assigning one ram to a range.
namespace tarnwick {

class Session;

// The check boxes of the window. flocks is indexed by FlockID - 1; there is no Suffolk box,
// so index 5 is never read.
struct EweFilters {
    std::array<bool, 7> flocks{true, true, true, true, true, false, true};
    bool includeDeadSold = false;
    bool notLambedInYear = false;  // live ewes that haven't lambed in 1 year
};

// The 24 columns; columns 21 to 23 are the hidden sort keys of Birthdate, Exitdate and
// LastLambed.
std::span<const InfoColumn> eweGridColumns();

// The SELECT of the ewes the check boxes ask for; today is the current simulation day.
std::string eweQuery(const EweFilters& filters, int today);

// The grid of the ewes of the filters; with none, the one row "No Ewes". Nothing after a
// database failure, which is reported. Sold through sellGridRows with kEweKind.
std::optional<SheepGrid> loadEweGrid(Session& session, const EweFilters& filters, const IndexCells* index = nullptr);

// "Assign Mate": after the checks, asks for the ram's SheepID and assigns him to every adult
// ewe of the selected rows. The typed number must be a whole number; it is bound as a
// parameter, never written into the SQL text.
void assignMate(Session& session, const SheepGrid& grid, const GridState& state, std::optional<RowRange> selection);
// The question of the input box that asks for the ram.
std::string mateInputPrompt(RowRange rows);

// Makes ramID, who has ramMates mates now, the mate of every adult ewe in the rows firstRow
// to lastRow until he has 40, and reports what was done.
void assignMateToRows(Session& session, const SheepGrid& grid, std::int32_t ramID, int ramMates, int firstRow,
                      int lastRow);

std::string eweInfoTips();

}  // namespace tarnwick
