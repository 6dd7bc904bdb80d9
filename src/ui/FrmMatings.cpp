#include "FrmMatings.h"

#include <QLabel>
#include <QPushButton>

#include "DetailBox.h"
#include "SheepList.h"
#include "app/matings.h"
#include "session/session.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {
namespace {

QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height = 255) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setGeometry(twipsRect(parent, left, top, width, height));
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

SheepList* list(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode, QRect geometry) {
    auto* made = new SheepList(mode, parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

// How many of the first `done` selected rows lay above the focus.
int doneAboveFocus(const std::vector<int>& selectedRows, std::size_t done, int focus) {
    int above = 0;
    for (std::size_t i = 0; i < done && i < selectedRows.size(); ++i)
        if (selectedRows[i] < focus) ++above;
    return above;
}

std::vector<std::int32_t> sheepOfRows(const SheepList& list, const std::vector<int>& rows) {
    std::vector<std::int32_t> sheep;
    sheep.reserve(rows.size());
    for (const int row : rows) sheep.push_back(list.entryAt(row).sheepID);
    return sheep;
}

}  // namespace

FrmMatings::FrmMatings(Session& session, ViewHost& host, QWidget* parent) : ViewWindow(session, host, parent) {
    setObjectName("FrmMatings");
    setFont(sansFont(8.25));
    resize(twipsSize(this, 7404, 4776));
    buildLists();
    buildButtons();
    buildDetails();
    update_Form();
}

void FrmMatings::buildLists() {
    caption(this, "Rams", 720, 240, 1000);
    LstRams = list(this, "LstRams", QAbstractItemView::SingleSelection, twipsRect(this, 120, 600, 1452, 2205));
    caption(this, "Available Ewes with no mates", 1920, 120, 1335, 435);
    LstNotMated =
        list(this, "LstNotMated", QAbstractItemView::ExtendedSelection, twipsRect(this, 1800, 600, 1572, 2205));
    caption(this, "Available Ewes with mates", 4680, 240, 2400);
    LstMated = list(this, "LstMated", QAbstractItemView::ExtendedSelection, twipsRect(this, 4200, 600, 2892, 2595));

    connect(LstRams, &SheepList::currentEntryChanged, this, &FrmMatings::update_RamDetails);
    connect(LstNotMated, &SheepList::currentEntryChanged, this, &FrmMatings::update_EweDetails);
    connect(LstNotMated, &SheepList::entryDoubleClicked, this, &FrmMatings::mateCurrentEwe);
    connect(LstMated, &SheepList::entryDoubleClicked, this, &FrmMatings::clearCurrentMating);
}

void FrmMatings::buildButtons() {
    caption(this, "Mate Selected", 3480, 720, 700, 435);
    CmdMateSelected = button(this, "CmdMateSelected", ">>", twipsRect(this, 3480, 1200, 495, 375));
    caption(this, "Clear Selected", 3480, 2280, 700, 435);
    CmdClearSelected = button(this, "CmdClearSelected", "<<", twipsRect(this, 3480, 2760, 495, 372));
    CmdRamInfo = button(this, "CmdRamInfo", "More Ram Info...", twipsRect(this, 240, 4200, 1335, 375));
    CmdEweInfo = button(this, "CmdEweInfo", "More Ewe Info...", twipsRect(this, 2040, 4200, 1335, 375));
    caption(this, "(Select multiple ewes by holding down the shift key or ctrl key)", 3840, 3720, 1935, 615);
    CmdAutoMate = button(this, "CmdAutoMate", "Auto-Mate", twipsRect(this, 5880, 3840, 1095, 375));

    connect(CmdMateSelected, &QPushButton::clicked, this, &FrmMatings::mateSelected);
    connect(CmdClearSelected, &QPushButton::clicked, this, &FrmMatings::clearSelected);
    connect(CmdAutoMate, &QPushButton::clicked, this, &FrmMatings::autoMate);
    connect(CmdRamInfo, &QPushButton::clicked, this, [this] { host_.showRamInfo(); });
    connect(CmdEweInfo, &QPushButton::clicked, this, [this] { host_.showEweInfo(); });
}

void FrmMatings::buildDetails() {
    // Each box runs up to the next control on its right.
    const auto place = [this](DetailBox* box, int left, int top) {
        box->setGeometry(twipsRect(this, left, top, left < 1800 ? 1680 : 1980, 240));
        return box;
    };
    TxtRamFlock = place(new DetailBox("TxtRamFlock", this), 120, 3360);
    TxtRamTotalMates = place(new DetailBox("TxtRamTotalMates", this), 120, 3600);
    TxtRamBirthdate = place(new DetailBox("TxtRamBirthdate", this), 120, 3840);
    TxtEweFlock = place(new DetailBox("TxtEweFlock", this), 1800, 3360);
    TxtEweLastLambed = place(new DetailBox("TxtEweLastLambed", this), 1800, 3600);
    TxtEweBirthdate = place(new DetailBox("TxtEweBirthdate", this), 1800, 3840);
}

void FrmMatings::update_Form() {
    update_LstRams();
    update_LstNotMated();
    if (LstNotMated->count() > 0) LstNotMated->setCurrentRow(0);
    update_LstMated();
    if (LstMated->count() > 0) LstMated->setCurrentRow(0);
    update_Buttons();
    update_RamDetails();
    update_EweDetails();
}

void FrmMatings::update_LstRams() {
    LstRams->setEntries(loadMatingRams(session_));
    if (LstRams->count() > 0) {
        LstRams->setCurrentRow(0);
        update_RamDetails();
    }
}

void FrmMatings::update_LstNotMated() { LstNotMated->setEntries(loadEwesWithoutMate(session_)); }

void FrmMatings::update_LstMated() { LstMated->setEntries(loadEwesWithMate(session_)); }

void FrmMatings::update_Buttons() {
    const bool ewesWithoutMate = LstNotMated->count() > 0;
    CmdMateSelected->setEnabled(ewesWithoutMate);
    CmdAutoMate->setEnabled(ewesWithoutMate);
    CmdClearSelected->setEnabled(LstMated->count() > 0);
}

void FrmMatings::update_RamDetails() {
    const ListEntry* ram = LstRams->currentEntry();
    const std::optional<RamMatingDetails> details =
        ram ? ramMatingDetails(session_, ram->sheepID) : std::optional<RamMatingDetails>();
    if (!details) {
        TxtRamTotalMates->showCaption("Total Mates");
        TxtRamBirthdate->showCaption("Birthdate");
        TxtRamFlock->showCaption("Flock");
        return;
    }
    TxtRamTotalMates->showValue("Total Mates", numberText(details->totalMates));
    TxtRamBirthdate->showValue("Birthdate", shortDateText(details->birthdate));
    TxtRamFlock->showValue("Flock", QString::fromStdString(details->flockName));
}

void FrmMatings::update_EweDetails() {
    const ListEntry* ewe = LstNotMated->currentEntry();
    const std::optional<EweMatingDetails> details =
        ewe ? eweMatingDetails(session_, ewe->sheepID) : std::optional<EweMatingDetails>();
    if (!details) {
        TxtEweLastLambed->showCaption("Last Lambed");
        TxtEweBirthdate->showCaption("Birthdate");
        TxtEweFlock->showCaption("Flock");
        return;
    }
    TxtEweLastLambed->showValue("Last Lambed", shortDateText(details->lastLambed));
    TxtEweBirthdate->showValue("Birthdate", shortDateText(details->birthdate));
    TxtEweFlock->showValue("Flock", QString::fromStdString(details->flockName));
}

void FrmMatings::afterAssignmentsChanged() {
    update_Buttons();
    update_RamDetails();
    update_EweDetails();
    session_.ui.update_InfoWindows();
}

void FrmMatings::mateSelected() {
    BusyPointer busy(session_.ui);
    const int focus = LstNotMated->currentRow();
    const ListEntry* ram = LstRams->currentEntry();
    if (!ram) return;
    const std::vector<int> rows = LstNotMated->selectedRows();
    const int mated = mateEwes(session_, ram->sheepID, sheepOfRows(*LstNotMated, rows));
    const int matedAbove = doneAboveFocus(rows, static_cast<std::size_t>(mated), focus);

    update_LstNotMated();
    update_LstMated();
    if (LstMated->count() > 0) LstMated->setCurrentRow(0);
    LstNotMated->setCurrentRow(focusAfterRemoval(focus, matedAbove, LstNotMated->count()));
    afterAssignmentsChanged();
}

void FrmMatings::clearSelected() {
    BusyPointer busy(session_.ui);
    const int focus = LstMated->currentRow();
    const std::vector<int> rows = LstMated->selectedRows();
    const bool cleared = clearMates(session_, sheepOfRows(*LstMated, rows));
    const int clearedAbove = cleared ? doneAboveFocus(rows, rows.size(), focus) : 0;

    update_LstNotMated();
    if (LstNotMated->count() > 0) LstNotMated->setCurrentRow(0);
    update_LstMated();
    if (LstMated->count() > 0) LstMated->setCurrentRow(focusAfterRemoval(focus, clearedAbove, LstMated->count()));
    afterAssignmentsChanged();
}

void FrmMatings::mateCurrentEwe() {
    const ListEntry* ram = LstRams->currentEntry();
    const ListEntry* current = LstNotMated->currentEntry();
    if (!ram || !current) return;
    const ListEntry ewe = *current;
    if (!mateEwe(session_, ram->sheepID, ewe.sheepID)) return;
    LstMated->insertSorted(
        {matedEweEntry(ewe.flockID, ewe.sheepID, ram->flockID, ram->sheepID), ewe.sheepID, ewe.flockID, {}});
    removeListEntry(*LstNotMated, LstNotMated->currentRow());
    afterAssignmentsChanged();
}

void FrmMatings::clearCurrentMating() {
    const ListEntry* current = LstMated->currentEntry();
    if (!current) return;
    const ListEntry ewe = *current;
    if (!clearMates(session_, {ewe.sheepID})) return;
    LstNotMated->insertSorted({matingEweEntry(ewe.flockID, ewe.sheepID), ewe.sheepID, ewe.flockID, {}});
    removeListEntry(*LstMated, LstMated->currentRow());
    afterAssignmentsChanged();
}

// The ram details are refreshed too: auto-mating changes the rams' mate counts.
void FrmMatings::autoMate() {
    BusyPointer busy(session_.ui);
    autoMateEwes(session_);
    update_LstNotMated();
    update_LstMated();
    afterAssignmentsChanged();
}

}  // namespace tarnwick
