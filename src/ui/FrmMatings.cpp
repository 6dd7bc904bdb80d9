/*
 * Runs the matings view, with three lists side by side: rams, ewes without a mate, and ewes with a
 * mate. Each list has detail boxes and buttons around it. The constructor creates the lists,
 * buttons and detail boxes before layOut, which places them, then fills everything with
 * update_Form. A double click moves one ewe and patches the two lists in place, while the buttons
 * and auto-mate reload the ewe lists from the session. Every change ends in
 * afterAssignmentsChanged, which refreshes the buttons and details and tells the session's UI that
 * the matings changed. The index text beside each entry comes from indexCells_, which
 * showIndexCells replaces.
 */
#include "FrmMatings.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "DetailBox.h"
#include "GridExport.h"
#include "SheepList.h"
#include "core_text.h"
#include "genetics/flock_rules.h"
#include "flock_views/matings.h"
#include "fonts.h"
#include "session/session.h"
#include "twips.h"
#include "view_widgets.h"

namespace tarnwick {
namespace {

// The lists' widths in the layout, which are also their shares of any room the view gains.
constexpr int kRamsWidth = 1452;
constexpr int kNotMatedWidth = 1572;
constexpr int kMatedWidth = 2892;

// How many of the first `done` selected rows lay above the focus.
int doneAboveFocus(const std::vector<int>& selectedRows, std::size_t done, int focus) {
    // Counts the rows among the first `done` selected rows that lie above the focus. For example,
    // rows {2, 5, 9} with done 2 and focus 6 gives 2, because both 2 and 5 are above 6.
    int above = 0;
    for (std::size_t i = 0; i < done && i < selectedRows.size(); ++i)
        if (selectedRows[i] < focus) ++above;
    return above;
}

// A list's widest entry with the widest index and accuracy the lists show beside a number.
QString withWidestIndex(std::string entry) {
    // These cells ignore the sheep's id and always return the widest sample index and accuracy,
    // which is what sizing needs.
    const IndexCells widest = [](std::int32_t) { return std::array<std::string, 2>{"-88.88", "0.88"}; };
    // Sizes the list for an entry with the largest id and a two-digit flock number.
    return QString::fromStdString(withIndexText({std::move(entry), 888888, 6, {}}, widest).text);
}

// A list at least as wide as its widest number and, when there is room, as its widest number
// with the index beside it: on a small screen with a large font the numbers stay whole.
SheepList* makeMatingList(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode,
                          const std::string& widest, int widthTwips) {
    SheepList* list = makeSheepList(parent, name, mode, {withWidestIndex(widest)}, widthTwips);
    list->setPreferredWidth(list->minimumWidth());
    fitListWidth(*list, {QString::fromStdString(widest)}, widthTwips);
    return list;
}

// Keeps the order of the rows, so position i in the result belongs to rows[i], as doneAboveFocus
// assumes.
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
    buildLists();
    buildButtons();
    buildDetails();
    layOut();
    resize(twipsSize(this, kLayoutWidthTwips, kLayoutHeightTwips).expandedTo(minimumSizeHint()));
    // The index cells are read before the first fill, so the lists show index text from the start.
    indexCells_ = host_.evaluatedIndexCells();
    update_Form();
}

// Replacing the cells reloads every list, which puts each current row back to the first.
void FrmMatings::showIndexCells(IndexCells cells) {
    indexCells_ = std::move(cells);
    update_Form();
}

void FrmMatings::buildLists() {
    // Each list is sized from an entry built with sample flock and sheep numbers.
    LstRams = makeMatingList(this, "LstRams", QAbstractItemView::SingleSelection, matingRamEntry(6, 888888),
                             kRamsWidth);
    LstNotMated = makeMatingList(this, "LstNotMated", QAbstractItemView::ExtendedSelection,
                                 matingEweEntry(5, 888888), kNotMatedWidth);
    LstMated = makeMatingList(this, "LstMated", QAbstractItemView::ExtendedSelection,
                              matedEweEntry(5, 888888, 6, 888888), kMatedWidth);

    enableCsvExport(*LstRams, session_, "Matings_Rams.csv", "Rams");
    enableCsvExport(*LstNotMated, session_, "Matings_Ewes_with_no_mates.csv", "Available Ewes with no mates");
    enableCsvExport(*LstMated, session_, "Matings_Ewes_with_mates.csv", "Available Ewes with mates");

    connect(LstRams, &SheepList::currentEntryChanged, this, &FrmMatings::update_RamDetails);
    connect(LstNotMated, &SheepList::currentEntryChanged, this, &FrmMatings::update_EweDetails);
    // A double click on an unmated ewe mates her to the current ram. A double click on a mated ewe
    // clears her mate.
    connect(LstNotMated, &SheepList::entryDoubleClicked, this, &FrmMatings::mateCurrentEwe);
    connect(LstMated, &SheepList::entryDoubleClicked, this, &FrmMatings::clearCurrentMating);
}

void FrmMatings::buildButtons() {
    CmdMateSelected = makeButton(this, "CmdMateSelected", ">>");
    CmdClearSelected = makeButton(this, "CmdClearSelected", "<<");
    CmdRamInfo = makeButton(this, "CmdRamInfo", tr("More Ram Info..."));
    CmdEweInfo = makeButton(this, "CmdEweInfo", tr("More Ewe Info..."));
    CmdAutoMate = makeButton(this, "CmdAutoMate", tr("Auto-Mate"));
    CmdMatingPlan = makeButton(this, "CmdMatingPlan", tr("Mating &Plan..."));
    // The lists come before the buttons between them and those below them.
    chainTabOrder({LstRams, LstNotMated, CmdMateSelected, CmdClearSelected, LstMated, CmdRamInfo, CmdEweInfo,
                   CmdAutoMate, CmdMatingPlan});

    connect(CmdMateSelected, &QPushButton::clicked, this, &FrmMatings::mateSelected);
    connect(CmdClearSelected, &QPushButton::clicked, this, &FrmMatings::clearSelected);
    connect(CmdAutoMate, &QPushButton::clicked, this, &FrmMatings::autoMate);
    connect(CmdMatingPlan, &QPushButton::clicked, this, [this] { host_.showMatingPlan(); });
    connect(CmdRamInfo, &QPushButton::clicked, this, [this] { host_.showRamInfo(); });
    connect(CmdEweInfo, &QPushButton::clicked, this, [this] { host_.showEweInfo(); });
}

void FrmMatings::buildDetails() {
    const QStringList dates = shortDateSamples();
    QStringList flocks;
    // The names of flocks 1 to 7 size the flock boxes.
    for (int flock = 1; flock <= 7; ++flock) flocks << coreText(FlockName(flock));
    const auto box = [this](const char* name, const QString& caption, const QStringList& values) {
        auto* made = new DetailBox(name, this);
        made->fitValues(caption, values);
        return made;
    };
    TxtRamFlock = box("TxtRamFlock", tr("Flock"), flocks);
    // A two-digit count sets the width of the total-mates box.
    TxtRamTotalMates = box("TxtRamTotalMates", tr("Total Mates"), {"40"});
    TxtRamBirthdate = box("TxtRamBirthdate", tr("Birthdate"), dates);
    TxtEweFlock = box("TxtEweFlock", tr("Flock"), flocks);
    TxtEweLastLambed = box("TxtEweLastLambed", tr("Last Lambed"), dates);
    TxtEweBirthdate = box("TxtEweBirthdate", tr("Birthdate"), dates);
    // The sample relationship is formatted with the session's conventions so that its width fits
    // them.
    TxtEweRelationship =
        box("TxtEweRelationship", tr("Relationship to ram"),
            {QString::fromStdString(relationshipValue(1.5, session_.conventions))});
}

// Rams, ewes without a mate, the mating buttons and the ewes with mates side by side, each list
// with its details and button below it. The lists take the room the view gains.
void FrmMatings::layOut() {
    auto* grid = new QGridLayout(this);
    // Margins of 120 twips, converted for this widget.
    const int margin = twipsX(this, 120);
    grid->setContentsMargins(margin, margin, margin, margin);

    grid->addWidget(makeCaption(this, tr("Rams"), Qt::AlignHCenter), 0, 0);
    QLabel* notMatedCaption = makeCaption(this, tr("Available Ewes with no mates"), Qt::AlignHCenter);
    fitWrappingLabel(*notMatedCaption, 1335);
    grid->addWidget(notMatedCaption, 0, 1);
    grid->addWidget(makeCaption(this, tr("Available Ewes with mates"), Qt::AlignHCenter), 0, 3);

    grid->addWidget(LstRams, 1, 0);
    grid->addWidget(LstNotMated, 1, 1);
    grid->addLayout(matingButtons(), 1, 2);
    grid->addWidget(LstMated, 1, 3);

    grid->addLayout(detailLines({TxtRamFlock, TxtRamTotalMates, TxtRamBirthdate}), 2, 0);
    grid->addLayout(detailLines({TxtEweFlock, TxtEweLastLambed, TxtEweBirthdate}), 2, 1);
    // The ewe details' last line reaches under the columns on their right.
    grid->addWidget(TxtEweRelationship, 3, 1, 1, 3);
    grid->addWidget(CmdRamInfo, 4, 0, Qt::AlignLeft);
    grid->addWidget(CmdEweInfo, 4, 1, Qt::AlignLeft);

    auto* autoMateRow = new QHBoxLayout;
    QLabel* note = makeCaption(this, tr("(Select multiple ewes by holding down the shift key or ctrl key)"));
    fitWrappingLabel(*note, 1935);
    autoMateRow->addWidget(note, 0, Qt::AlignTop);
    autoMateRow->addStretch();
    auto* autoMateButtons = new QVBoxLayout;
    autoMateButtons->addWidget(CmdAutoMate);
    autoMateButtons->addWidget(CmdMatingPlan);
    autoMateButtons->addStretch();
    autoMateRow->addLayout(autoMateButtons);
    // The note and the auto-mate buttons share row 2 across the button and mated-ewe columns.
    grid->addLayout(autoMateRow, 2, 2, 1, 2);

    // Only the list row grows in height. The list columns grow in proportion to their widths, and
    // the button column does not grow.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, kRamsWidth);
    grid->setColumnStretch(1, kNotMatedWidth);
    grid->setColumnStretch(3, kMatedWidth);
}

QLayout* FrmMatings::matingButtons() {
    QLabel* mateCaption = makeCaption(this, tr("Mate Selected"), Qt::AlignHCenter);
    fitWrappingLabel(*mateCaption, 700);
    QLabel* clearCaption = makeCaption(this, tr("Clear Selected"), Qt::AlignHCenter);
    fitWrappingLabel(*clearCaption, 700);
    auto* column = new QVBoxLayout;
    // Stretches of 1, 3 and 1 put the mate button high and the clear button low, with a wide gap
    // between them.
    column->addStretch(1);
    column->addWidget(mateCaption);
    column->addWidget(CmdMateSelected);
    column->addStretch(3);
    column->addWidget(clearCaption);
    column->addWidget(CmdClearSelected);
    column->addStretch(1);
    return column;
}

QLayout* FrmMatings::detailLines(std::initializer_list<DetailBox*> boxes) {
    auto* lines = new QVBoxLayout;
    // No spacing, so the detail lines sit close together.
    lines->setSpacing(0);
    for (DetailBox* box : boxes) lines->addWidget(box);
    return lines;
}

void FrmMatings::update_Form() {
    // Drops the cached relationships, because the lists are about to be reloaded from the session.
    relationships_.forget();
    update_LstRams();
    update_LstNotMated();
    // After a reload, each ewe list starts at its first entry.
    if (LstNotMated->count() > 0) LstNotMated->setCurrentRow(0);
    update_LstMated();
    if (LstMated->count() > 0) LstMated->setCurrentRow(0);
    update_Buttons();
    update_RamDetails();
    update_EweDetails();
}

EntryList FrmMatings::withIndex(EntryList entries) const {
    // Adds index text to every entry with the current cells and conventions.
    for (ListEntry& entry : entries) entry = withIndexText(std::move(entry), indexCells_, session_.conventions);
    return entries;
}

void FrmMatings::update_LstRams() {
    LstRams->setEntries(withIndex(loadMatingRams(session_)));
    if (LstRams->count() > 0) {
        // Selecting the first ram also shows its details at once.
        LstRams->setCurrentRow(0);
        update_RamDetails();
    }
}

void FrmMatings::update_LstNotMated() { LstNotMated->setEntries(withIndex(loadEwesWithoutMate(session_))); }

void FrmMatings::update_LstMated() { LstMated->setEntries(withIndex(loadEwesWithMate(session_))); }

void FrmMatings::update_Buttons() {
    // Mate and auto-mate need an unmated ewe. Clear needs a mated one.
    const bool ewesWithoutMate = LstNotMated->count() > 0;
    CmdMateSelected->setEnabled(ewesWithoutMate);
    CmdAutoMate->setEnabled(ewesWithoutMate);
    CmdClearSelected->setEnabled(LstMated->count() > 0);
}

void FrmMatings::update_RamDetails() {
    showDetails(kRamKind, LstRams->currentEntry(), {TxtRamTotalMates, TxtRamBirthdate, TxtRamFlock});
}

void FrmMatings::update_EweDetails() {
    showDetails(kEweKind, LstNotMated->currentEntry(), {TxtEweLastLambed, TxtEweBirthdate, TxtEweFlock});
}

// The record, birthdate and flock of the sheep, or the captions alone when there is none.
void FrmMatings::showDetails(const SheepKind& kind, const ListEntry* sheep, const std::array<DetailBox*, 3>& boxes) {
    // With no current sheep, or with no details found, the boxes show their captions alone.
    const std::optional<MatingDetails> details =
        sheep ? matingDetails(session_, kind, sheep->sheepID) : std::optional<MatingDetails>();
    // The relationship is refreshed whenever either the ram's or the ewe's details change.
    update_Relationship();
    // The order is record, birthdate, flock. Callers pass total mates or last lambed first, as the
    // record.
    const auto [record, birthdate, flock] = boxes;
    if (!details) {
        record->showCaption(recordCaption(kind));
        birthdate->showCaption(tr("Birthdate"));
        flock->showCaption(tr("Flock"));
        return;
    }
    showRecord(*record, kind, details->record, session_.conventions);
    birthdate->showValue(tr("Birthdate"), shortDateText(session_.conventions, details->birthdate));
    flock->showValue(tr("Flock"), coreText(details->flockName));
}

void FrmMatings::update_Relationship() {
    const ListEntry* ram = LstRams->currentEntry();
    const ListEntry* ewe = LstNotMated->currentEntry();
    const std::optional<double> relationship =
        ram && ewe ? relationships_.relationship(session_.projectDb, ram->sheepID, ewe->sheepID) : std::nullopt;
    if (relationship)
        TxtEweRelationship->showValue(tr("Relationship to ram"),
                                      QString::fromStdString(relationshipValue(*relationship, session_.conventions)));
    else
        TxtEweRelationship->showCaption(tr("Relationship to ram"));
}

void FrmMatings::afterAssignmentsChanged() {
    update_Buttons();
    update_RamDetails();
    update_EweDetails();
    // Passes this view as the source of the change.
    session_.ui.notifyChanged(ProjectChange::Matings, this);
}

void FrmMatings::mateSelected() {
    BusyPointer busy(session_.ui);
    // The focus row is read before the lists are reloaded.
    const int focus = LstNotMated->currentRow();
    const ListEntry* ram = LstRams->currentEntry();
    if (!ram) return;
    const std::vector<int> rows = LstNotMated->selectedRows();
    // mateEwes returns how many were mated, taken here as the first that many of the selected
    // rows. For example, rows {1, 4, 7} with focus 4 and all 3 mated gives 1 above the focus.
    const int mated = mateEwes(session_, ram->sheepID, sheepOfRows(*LstNotMated, rows));
    const int matedAbove = doneAboveFocus(rows, static_cast<std::size_t>(mated), focus);

    update_LstNotMated();
    update_LstMated();
    // The mated list goes back to its first entry, while the unmated list keeps its place near the
    // old focus.
    if (LstMated->count() > 0) LstMated->setCurrentRow(0);
    LstNotMated->setCurrentRow(focusAfterRemoval(focus, matedAbove, LstNotMated->count()));
    afterAssignmentsChanged();
}

void FrmMatings::clearSelected() {
    BusyPointer busy(session_.ui);
    const int focus = LstMated->currentRow();
    const std::vector<int> rows = LstMated->selectedRows();
    const bool cleared = clearMates(session_, sheepOfRows(*LstMated, rows));
    // When clearing fails, nothing counts as removed above the focus.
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
    // Kept as a copy, because the list entry behind the pointer is removed further down.
    const ListEntry ewe = *current;
    // If the mating is refused, both lists stay as they were.
    if (!mateEwe(session_, ram->sheepID, ewe.sheepID)) return;
    // Inserts the single ewe in sorted order with the same index text that withIndex gives, rather
    // than reloading the list.
    LstMated->insertSorted(withIndexText(
        {matedEweEntry(ewe.flockID, ewe.sheepID, ram->flockID, ram->sheepID), ewe.sheepID, ewe.flockID, {}},
        indexCells_, session_.conventions));
    // Removes the ewe from the unmated list, at the row she held.
    removeListEntry(*LstNotMated, LstNotMated->currentRow());
    afterAssignmentsChanged();
}

void FrmMatings::clearCurrentMating() {
    const ListEntry* current = LstMated->currentEntry();
    if (!current) return;
    const ListEntry ewe = *current;
    // If clearing is refused, nothing changes.
    if (!clearMates(session_, {ewe.sheepID})) return;
    // The ewe goes back to the unmated list as an entry without a ram.
    LstNotMated->insertSorted(
        withIndexText({matingEweEntry(ewe.flockID, ewe.sheepID), ewe.sheepID, ewe.flockID, {}}, indexCells_,
                      session_.conventions));
    removeListEntry(*LstMated, LstMated->currentRow());
    afterAssignmentsChanged();
}

// The ram details are refreshed too: auto-mating changes the rams' mate counts.
void FrmMatings::autoMate() {
    BusyPointer busy(session_.ui);
    // Auto-mating can touch any ewe, so both ewe lists are reloaded in full.
    autoMateEwes(session_);
    update_LstNotMated();
    update_LstMated();
    afterAssignmentsChanged();
}

}  // namespace tarnwick
