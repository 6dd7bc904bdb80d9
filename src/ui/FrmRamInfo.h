#pragma once
#include <array>

#include "SheepInfoWindow.h"
#include "flock_views/ram_info.h"

namespace tarnwick {

// "Ram Info": every ram with his weights and mates, to sort, select by range and sell. A
// modeless top-level window; "Done" destroys it.
class FrmRamInfo : public SheepInfoWindow {
    Q_OBJECT
public:
    FrmRamInfo(Session& session, ViewHost& host);

private:
    std::optional<SheepGrid> loadGrid() override;
    void filtersChanged() override;
    std::string tips() const override;

    // By index: 0 to 6 the flocks Dorset to Suffolk offspring, 7 the recent dead and sold.
    std::array<QCheckBox*, 8> ChkFilter{};
    RamFilters filters_;
};

}  // namespace tarnwick
