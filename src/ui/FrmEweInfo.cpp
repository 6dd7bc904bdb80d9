/*
 * Sets up the ewe info window on top of SheepInfoWindow. It passes the window's name, title, ewe
 * columns, size and kind to the base, adds its filter check boxes, connects the mate button, and
 * then calls finishCreation. filtersChanged copies the boxes into filters_, which loadGrid hands
 * with the session and index cells to loadEweGrid. assignMate passes the selected grid rows to the
 * shared mating routine.
 */
#include "FrmEweInfo.h"

#include <QCheckBox>
#include <QPushButton>

#include "SheepGridModel.h"
#include "SheepGridView.h"
#include "session/session.h"

namespace tarnwick {

FrmEweInfo::FrmEweInfo(Session& session, ViewHost&)
    : SheepInfoWindow(session, {"FrmEweInfo", QT_TRANSLATE_NOOP("tarnwick::SheepInfoWindow", "Ewe Info"),
                                eweGridColumns(), QSize(8490, 5070), true, kEweKind}) {
    addDorsetToF3Filters(ChkFilter);
    // Slot 5 stays null.
    ChkFilter[7] = addFilter(7, tr("Include recent Dead/Sold"), 1, 0, 2, false);
    ChkFilter[6] = addFilter(6, tr("Suffolk offspring"), 1, 2, 3, true);
    ChkFilter[8] = addFilter(8, tr("Restrict to live Ewes that haven't lambed in 1 year"), 2, 0, 5, false);
    connect(CmdMate, &QPushButton::clicked, this, &FrmEweInfo::assignMate);
    finishCreation();
}

std::optional<SheepGrid> FrmEweInfo::loadGrid() { return loadEweGrid(session_, filters_, indexCells()); }

void FrmEweInfo::filtersChanged() {
    // The null check lets an empty slot, such as 5, read as unchecked. The loop runs over the
    // flocks in filters_.
    for (int index = 0; index < static_cast<int>(filters_.flocks.size()); ++index)
        filters_.flocks[index] = ChkFilter[index] && ChkFilter[index]->isChecked();
    filters_.includeDeadSold = ChkFilter[7]->isChecked();
    filters_.notLambedInYear = ChkFilter[8]->isChecked();
}

// Qualified with the namespace to reach the free function of the same name, not this member.
void FrmEweInfo::assignMate() { tarnwick::assignMate(session_, model_->grid(), state_, grid_->selectedRows()); }

std::string FrmEweInfo::tips() const { return eweInfoTips(); }

}  // namespace tarnwick
