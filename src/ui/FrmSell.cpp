/*
 * The Sell/Buy view: the left half holds the warning, the buy choices and the quantity box, and
 * the right half holds the rams and ewes lists with their sell buttons, detail boxes and
 * information buttons. The constructor builds the sell half before the details, because
 * buildSellHalf creates the detail rows that buildDetails fills. It then calls update_Form, which
 * loads both lists and selects their first rows. Every sale goes through sellSheep and every
 * purchase through buySheep. A double-click sale removes its one entry here, while a sale of a
 * selection and a purchase send a change notice that reloads the lists.
 */
#include "FrmSell.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "DetailBox.h"
#include "GridExport.h"
#include "SheepList.h"
#include "core_text.h"
#include "flock_views/sell_buy.h"
#include "session/session.h"
#include "fonts.h"
#include "genetics/traits.h"
#include "twips.h"
#include "view_widgets.h"

namespace tarnwick {
namespace {

// The width given to makeSheepList for each of the two lists.
constexpr int kListWidth = 1935;

// A centred caption in a 20.25-point bold serif font, used for the "Buy" and "Sell" headings.
QLabel* heading(QWidget* parent, const QString& text) {
    QLabel* label = makeCaption(parent, text, Qt::AlignHCenter);
    label->setFont(serifFont(20.25, true));
    return label;
}

// A plain separator: the vertical one between the halves, or the horizontal one under the Buy
// heading.
QFrame* line(QWidget* parent, QFrame::Shape shape) {
    auto* made = new QFrame(parent);
    made->setFrameShape(shape);
    made->setFrameShadow(QFrame::Plain);
    return made;
}

// The buy choices top to bottom, the ewes first.
constexpr int kBuyChoicesOnScreen[] = {3, 4, 0, 1, 2};

// Two sample texts from the given entry function, made with the same number arguments and the tags
// "A" and "L", which makeSheepList receives with the list's width.
QStringList entrySamples(std::string (*entry)(std::string_view, int, std::int32_t)) {
    return {QString::fromStdString(entry("A", 7, 888888)), QString::fromStdString(entry("L", 7, 888888))};
}

}  // namespace

// The sell half gets stretch 1, so it takes the width the view gains. The final size is the layout
// size, grown to the minimum size hint where that is larger.
FrmSell::FrmSell(Session& session, ViewHost& host, QWidget* parent) : ViewWindow(session, host, parent) {
    setObjectName("FrmSell");
    setFont(sansFont(8.25));
    auto* halves = new QHBoxLayout(this);
    const int margin = twipsX(this, 120);
    halves->setContentsMargins(margin, margin, margin, margin);
    halves->addLayout(buildBuyHalf());
    halves->addWidget(line(this, QFrame::VLine));
    halves->addLayout(buildSellHalf(), 1);
    buildDetails();
    resize(twipsSize(this, kLayoutWidthTwips, kLayoutHeightTwips).expandedTo(minimumSizeHint()));
    update_Form();
}

// The warning, the buy choices and the quantity, at the top of the left half.
QLayout* FrmSell::buildBuyHalf() {
    auto* warning = new QFrame(this);
    warning->setFrameShape(QFrame::Box);
    auto* warningLines = new QVBoxLayout(warning);
    warningLines->addWidget(makeCaption(warning, tr("WARNING:"), Qt::AlignHCenter));
    QLabel* final = makeCaption(warning, tr("All sales are final, you cannot cancel any transactions"));
    // Wraps the long warning within 2160 twips.
    fitWrappingLabel(*final, 2160);
    warningLines->addWidget(final);

    auto* half = new QVBoxLayout;
    half->addWidget(warning);
    half->addWidget(heading(this, tr("Buy")));
    half->addWidget(line(this, QFrame::HLine));
    // Each button's id is its index in kBuyChoices, not its place on screen, so checkedId gives
    // the kBuyChoices index. For example, the top button is kBuyChoices[3], with id 3 and the name
    // "OpBuy3".
    OpBuy = new QButtonGroup(this);
    for (const int index : kBuyChoicesOnScreen) {
        const BuyChoice& choice = kBuyChoices[static_cast<std::size_t>(index)];
        auto* option = new QRadioButton(coreText(choice.caption), this);
        option->setObjectName(QString("OpBuy%1").arg(index));
        OpBuy->addButton(option, index);
        half->addWidget(option);
    }

    // Starts at one sheep. buy passes the text unparsed to buySheep.
    TxtBuy = new QLineEdit("1", this);
    TxtBuy->setObjectName("TxtBuy");
    TxtBuy->setAlignment(Qt::AlignRight);
    TxtBuy->setMinimumWidth(twipsX(this, 855));
    CmdBuy = makeButton(this, "CmdBuy", tr("BUY"));
    connect(CmdBuy, &QPushButton::clicked, this, &FrmSell::buy);
    // The caption sits above the quantity box in column 1, and the button sits to the left of the
    // box.
    auto* quantity = new QGridLayout;
    quantity->addWidget(makeCaption(this, tr("# of sheep")), 0, 1);
    quantity->addWidget(CmdBuy, 1, 0);
    quantity->addWidget(TxtBuy, 1, 1);
    half->addLayout(quantity);
    half->addStretch();
    return half;
}

// The two lists side by side under their captions, each with its button, details and
// information button below it. The lists take the room the view gains.
QLayout* FrmSell::buildSellHalf() {
    // Extended selection lets several sheep be sold at once through the sell buttons.
    LstRams = makeSheepList(this, "LstRams", QAbstractItemView::ExtendedSelection, entrySamples(saleRamEntry),
                            kListWidth);
    LstEwes = makeSheepList(this, "LstEwes", QAbstractItemView::ExtendedSelection, entrySamples(saleEweEntry),
                            kListWidth);
    enableCsvExport(*LstRams, session_, "Sell_Rams.csv", "All Rams");
    enableCsvExport(*LstEwes, session_, "Sell_Eligible_Ewes.csv", "All Eligible Ewes");
    CmdSellRams = makeButton(this, "CmdSellRams", tr("Sell selected rams"));
    CmdSellEwes = makeButton(this, "CmdSellEwes", tr("Sell selected ewes"));
    CmdRamInfo = makeButton(this, "CmdRamInfo", tr("More Ram Info..."));
    CmdEweInfo = makeButton(this, "CmdEweInfo", tr("More Ewe Info..."));

    auto* eweCaptions = new QVBoxLayout;
    eweCaptions->setSpacing(0);
    eweCaptions->addWidget(makeCaption(this, tr("All Eligible Ewes"), Qt::AlignHCenter));
    eweCaptions->addWidget(makeCaption(this, tr("(not detectably pregnant)"), Qt::AlignHCenter));

    // Rows: 0 the heading across both columns, 1 the captions, 2 the lists (the only stretching
    // row), 3 the sell buttons, 4 the detail rows, 5 the information buttons.
    auto* grid = new QGridLayout;
    grid->addWidget(heading(this, tr("Sell")), 0, 0, 1, 2);
    grid->addWidget(makeCaption(this, tr("All Rams"), Qt::AlignHCenter), 1, 0, Qt::AlignBottom);
    grid->addLayout(eweCaptions, 1, 1);
    grid->addWidget(LstRams, 2, 0);
    grid->addWidget(LstEwes, 2, 1);
    grid->addWidget(CmdSellRams, 3, 0, Qt::AlignLeft);
    grid->addWidget(CmdSellEwes, 3, 1, Qt::AlignLeft);
    // Created empty here. buildDetails adds the boxes, so it must run after this method.
    detailRows_[0] = new QVBoxLayout;
    detailRows_[1] = new QVBoxLayout;
    grid->addLayout(detailRows_[0], 4, 0);
    grid->addLayout(detailRows_[1], 4, 1);
    grid->addWidget(CmdRamInfo, 5, 0, Qt::AlignLeft);
    grid->addWidget(CmdEweInfo, 5, 1, Qt::AlignLeft);
    grid->setRowStretch(2, 1);

    connect(LstRams, &SheepList::currentEntryChanged, this, &FrmSell::update_RamDisplay);
    connect(LstEwes, &SheepList::currentEntryChanged, this, &FrmSell::update_EweDisplay);
    // A double-click sells only the current entry. The sell buttons sell the whole selection.
    connect(LstRams, &SheepList::entryDoubleClicked, this, [this] { sellCurrent(*LstRams, kSexRam); });
    connect(LstEwes, &SheepList::entryDoubleClicked, this, [this] { sellCurrent(*LstEwes, kSexEwe); });
    connect(CmdSellRams, &QPushButton::clicked, this, [this] { sellSelected(*LstRams, kSexRam); });
    connect(CmdSellEwes, &QPushButton::clicked, this, [this] { sellSelected(*LstEwes, kSexEwe); });
    connect(CmdRamInfo, &QPushButton::clicked, this, [this] { host_.showRamInfo(); });
    connect(CmdEweInfo, &QPushButton::clicked, this, [this] { host_.showEweInfo(); });
    return grid;
}

// Each box is sized to fit its caption and the sample values. Side 0 is the ram column and side 1
// the ewe column, and boxes stack in the order they are added. That order must match the weight,
// record, birthdate order that the update_*Display methods pass to showDetails.
void FrmSell::buildDetails() {
    const QStringList dates = shortDateSamples();
    const QStringList weights = weightSamples();
    const auto box = [this](int side, const char* name, const QString& caption, const QStringList& values) {
        auto* made = new DetailBox(name, this);
        made->fitValues(caption, values);
        detailRows_[side]->addWidget(made);
        return made;
    };
    detailRows_[0]->setSpacing(0);
    detailRows_[1]->setSpacing(0);
    TxtRamWeight = box(0, "TxtRamWeight", tr("Weight"), weights);
    TxtRamTotalMates = box(0, "TxtRamTotalMates", tr("Total Mates"), {"40"});
    TxtRamBirthdate = box(0, "TxtRamBirthdate", tr("Birthdate"), dates);
    TxtEweWeight = box(1, "TxtEweWeight", tr("Weight"), weights);
    TxtEweLastLambed = box(1, "TxtEweLastLambed", tr("Last Lambed"), dates);
    TxtEweBirthdate = box(1, "TxtEweBirthdate", tr("Birthdate"), dates);
}

// update_LstRams already shows the details of whatever is current. The explicit call after
// selecting row 0 shows that sheep. An empty list keeps the captions alone. The buy choice is
// reset by its kBuyChoices id.
void FrmSell::update_Form() {
    update_LstRams();
    if (LstRams->count() > 0) {
        LstRams->setCurrentRow(0);
        update_RamDisplay();
    }
    update_LstEwes();
    if (LstEwes->count() > 0) {
        LstEwes->setCurrentRow(0);
        update_EweDisplay();
    }
    OpBuy->button(kDefaultBuyChoice)->setChecked(true);
}

// Replaces all entries with those from loadRamsForSale, then refreshes the details. If there is no
// current entry, the boxes show only their captions.
void FrmSell::update_LstRams() {
    LstRams->setEntries(loadRamsForSale(session_));
    update_RamDisplay();
}

void FrmSell::update_LstEwes() {
    LstEwes->setEntries(loadEwesForSale(session_));
    update_EweDisplay();
}

void FrmSell::update_RamDisplay() {
    showDetails(kRamKind, LstRams->currentEntry(), {TxtRamWeight, TxtRamTotalMates, TxtRamBirthdate});
}

void FrmSell::update_EweDisplay() {
    showDetails(kEweKind, LstEwes->currentEntry(), {TxtEweWeight, TxtEweLastLambed, TxtEweBirthdate});
}

// The weight, record and birthdate of the sheep, or the captions alone when there is none.
void FrmSell::showDetails(const SheepKind& kind, const ListEntry* sheep, const std::array<DetailBox*, 3>& boxes) {
    // With no current entry, or when saleDetails finds nothing, details stays empty.
    const std::optional<SaleDetails> details =
        sheep ? saleDetails(session_, kind, sheep->sheepID) : std::optional<SaleDetails>();
    const auto [weight, record, birthdate] = boxes;
    if (!details) {
        weight->showCaption(tr("Weight"));
        // The middle box's caption depends on the kind, since it holds a different record for rams
        // and ewes.
        record->showCaption(recordCaption(kind));
        birthdate->showCaption(tr("Birthdate"));
        return;
    }
    weight->showValue(tr("Weight"), weightText(session_.units(), session_.conventions, details->weight));
    showRecord(*record, kind, details->record, session_.conventions);
    birthdate->showValue(tr("Birthdate"), shortDateText(session_.conventions, details->birthdate));
}

// Any list other than LstRams is taken as the ewes list.
void FrmSell::updateDisplayOf(const SheepList& list) {
    if (&list == LstRams)
        update_RamDisplay();
    else
        update_EweDisplay();
}

// Nothing happens when no entry is current or sellSheep reports none sold. Unlike sellSelected,
// this method removes the row from the list itself, and the change notice carries this view.
void FrmSell::sellCurrent(SheepList& list, int sex) {
    const ListEntry* current = list.currentEntry();
    if (!current) return;
    if (sellSheep(session_, sex, {*current}) == 0) return;
    removeListEntry(list, list.currentRow());
    updateDisplayOf(list);
    session_.ui.notifyChanged(ProjectChange::Sheep, this);
}

// The notice of the sale reloads both lists of this view; the focus then returns to the
// entry it was on, moved up by the entries sold above it.
void FrmSell::sellSelected(SheepList& list, int sex) {
    // Shows the busy pointer until the method returns.
    BusyPointer busy(session_.ui);
    // The focus row is taken before the sale, while rows still match the old list.
    const int focus = list.currentRow();
    const std::vector<int> rows = list.selectedRows();
    EntryList chosen;
    chosen.reserve(rows.size());
    for (const int row : rows) chosen.push_back(list.entryAt(row));
    // The loop counts the first `handled` selected rows as the sold ones. For example, with focus
    // 5, selected rows 1, 3, 5 and 8 and all four sold, soldAbove is 2.
    const std::size_t handled = sellSheep(session_, sex, chosen);
    int soldAbove = 0;
    for (std::size_t i = 0; i < handled; ++i)
        if (rows[i] < focus) ++soldAbove;

    // After this notice the lists are reloaded, so list.count() below is the new count.
    session_.ui.notifyChanged(ProjectChange::Sheep);
    if (list.count() > 0) {
        list.setSelected(0, false);
        list.setCurrentRow(focusAfterRemoval(focus, soldAbove, list.count()));
        updateDisplayOf(list);
    }
}

// checkedId is -1 when no choice is checked, and that is passed as no choice. A failed purchase
// returns before any notice.
void FrmSell::buy() {
    const std::string quantity = TxtBuy->text().toStdString();
    const int checked = OpBuy->checkedId();
    if (!buySheep(session_, quantity, checked < 0 ? std::nullopt : std::optional<int>(checked))) return;
    // The busy pointer covers only the reload after a successful purchase.
    BusyPointer busy(session_.ui);
    session_.ui.notifyChanged(ProjectChange::Sheep);
    if (LstRams->count() > 0) LstRams->setCurrentRow(0);
    if (LstEwes->count() > 0) LstEwes->setCurrentRow(0);
}

}  // namespace tarnwick
