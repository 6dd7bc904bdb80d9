/*
 * Sets up the Ram Info grid with flock and recent dead/sold filter boxes, copies their ticks into
 * the ram filters whenever they change, and loads the grid from the session with those filters and
 * the current index cells.
 */
#include "FrmRamInfo.h"

#include <QCheckBox>

#include "SheepGridModel.h"
#include "SheepGridView.h"
#include "session/session.h"

namespace tarnwick {

FrmRamInfo::FrmRamInfo(Session& session, ViewHost&)
    : SheepInfoWindow(session, {"FrmRamInfo", QT_TRANSLATE_NOOP("tarnwick::SheepInfoWindow", "Ram Info"),
                                ramGridColumns(), QSize(8310, 5085), false, kRamKind}) {
    addDorsetToF3Filters(ChkFilter);
    ChkFilter[7] = addFilter(7, tr("Include recent Dead/Sold"), 1, 0, 2, false);
    ChkFilter[5] = addFilter(5, tr("Suffolk"), 1, 2, 3, true);
    ChkFilter[6] = addFilter(6, tr("Suffolk offspring"), 2, 2, 3, true);
    finishCreation();
}

std::optional<SheepGrid> FrmRamInfo::loadGrid() { return loadRamGrid(session_, filters_, indexCells()); }

void FrmRamInfo::filtersChanged() {
    // Each flock slot takes the box of the same index, so flocks may have no more entries than the
    // boxes before index 7; box 7 is read separately.
    for (int index = 0; index < static_cast<int>(filters_.flocks.size()); ++index)
        filters_.flocks[index] = ChkFilter[index]->isChecked();
    filters_.includeDeadSold = ChkFilter[7]->isChecked();
}

std::string FrmRamInfo::tips() const { return ramInfoTips(); }

}  // namespace tarnwick
