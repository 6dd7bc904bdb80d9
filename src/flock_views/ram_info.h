#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "flock_views/sheep_grid.h"
#include "flock_views/sheep_info_common.h"

// The ram information window's core: its grid, its query and selling a range of rams.
namespace tarnwick {

class Session;
class Ui;

inline constexpr std::string_view kNoRams = "No Rams";

// The check boxes of the window; flocks is indexed by FlockID - 1, Suffolk included.
struct RamFilters {
    std::array<bool, 7> flocks{true, true, true, true, true, true, true};
    bool includeDeadSold = false;
};

// The 17 columns; columns 15 and 16 are the hidden sort keys of Birthdate and Exitdate.
std::span<const InfoColumn> ramGridColumns();

std::string ramQuery(const RamFilters& filters);

// The grid of the rams of the filters; with none, the one row "No Rams". Nothing after a
// database failure, which is reported.
std::optional<SheepGrid> loadRamGrid(Session& session, const RamFilters& filters, const IndexCells* index = nullptr);

// "Sell": after the checks and the question, culls the adult rams and sells the ram lambs of
// the selected rows. The counts when the sale ran, for showRamSaleSummary.
std::optional<SaleCount> sellRamRows(Session& session, const SheepGrid& grid, const GridState& state,
                                     std::optional<RowRange> selection);
void showRamSaleSummary(Ui& ui, const SaleCount& sale);

std::string ramInfoTips();

}  // namespace tarnwick
