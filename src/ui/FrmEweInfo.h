#pragma once
#include <array>

#include "SheepInfoWindow.h"
#include "flock_views/ewe_info.h"

namespace tarnwick {

// "Ewe Info": every ewe with her reproduction and weights, to sort, select by range, sell
// and give one ram as mate. A modeless top-level window; "Done" destroys it.
class FrmEweInfo : public SheepInfoWindow {
    Q_OBJECT
public:
    FrmEweInfo(Session& session, ViewHost& host);

private:
    std::optional<SheepGrid> loadGrid() override;
    void filtersChanged() override;
    void assignMate();
    std::string tips() const override;

    // By index: 0 to 4 the flocks Dorset to F3, 6 Suffolk offspring, 7 the recent dead and
    // sold, 8 the live ewes that haven't lambed in a year; there is no box 5.
    std::array<QCheckBox*, 9> ChkFilter{};
    EweFilters filters_;
};

}  // namespace tarnwick
