#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>

#include "flock_views/sheep_grid.h"
#include "flock_views/sheep_info_common.h"

// The ram information window's core: its grid and its query.
namespace tarnwick {

class Session;

// The check boxes of the window; flocks is indexed by FlockID - 1, Suffolk included.
struct RamFilters {
    std::array<bool, 7> flocks{true, true, true, true, true, true, true};
    bool includeDeadSold = false;
};

// The 17 columns; columns 15 and 16 are the hidden sort keys of Birthdate and Exitdate.
std::span<const InfoColumn> ramGridColumns();

std::string ramQuery(const RamFilters& filters);

// The grid of the rams of the filters; with none, the one row "No Rams". Nothing after a
// database failure, which is reported. Sold through sellGridRows with kRamKind.
std::optional<SheepGrid> loadRamGrid(Session& session, const RamFilters& filters, const IndexCells* index = nullptr);

std::string ramInfoTips();

}  // namespace tarnwick
