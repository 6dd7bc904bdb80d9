#include "FrmSell.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "DetailBox.h"
#include "SheepList.h"
#include "app/sell_buy.h"
#include "session/session.h"
#include "fonts.h"
#include "genetics/traits.h"
#include "twips.h"

namespace tarnwick {
namespace {

QLabel* caption(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text, QRect geometry) {
    QLabel* label = caption(parent, text, geometry);
    label->setFont(serifFont(20.25, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame* line(QWidget* parent, QFrame::Shape shape, QRect geometry) {
    auto* made = new QFrame(parent);
    made->setFrameShape(shape);
    made->setGeometry(geometry);
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

SheepList* saleList(QWidget* parent, const char* name, QRect geometry) {
    auto* made = new SheepList(QAbstractItemView::ExtendedSelection, parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    return made;
}

// Where each buy choice sits, top to bottom the ewes first: its index and its top.
struct BuyButtonPlace {
    int choice;
    int top;
};
constexpr BuyButtonPlace kBuyButtonPlaces[] = {{3, 1680}, {4, 2040}, {0, 2640}, {1, 3000}, {2, 3360}};

}  // namespace

FrmSell::FrmSell(Session& session, ViewHost& host, QWidget* parent) : ViewWindow(session, host, parent) {
    setObjectName("FrmSell");
    setFont(sansFont(8.25));
    resize(twipsSize(this, 7404, 4776));
    buildBuyHalf();
    buildSellHalf();
    buildDetails();
    update_Form();
}

void FrmSell::buildBuyHalf() {
    line(this, QFrame::Box, twipsRect(this, 120, 120, 2400, 960));
    caption(this, "WARNING:", twipsRect(this, 600, 240, 1200, 255));
    caption(this, "All sales are final, you cannot cancel any transactions", twipsRect(this, 240, 480, 2160, 495));
    heading(this, "Buy", twipsRect(this, 720, 1200, 975, 480));
    line(this, QFrame::HLine, twipsRect(this, 120, 2390, 2400, 20));

    OpBuy = new QButtonGroup(this);
    for (const BuyButtonPlace& place : kBuyButtonPlaces) {
        const BuyChoice& choice = kBuyChoices[static_cast<std::size_t>(place.choice)];
        auto* option = new QRadioButton(QString::fromUtf8(choice.caption.data(), choice.caption.size()), this);
        option->setObjectName(QString("OpBuy%1").arg(place.choice));
        option->setGeometry(twipsRect(this, 120, place.top, 2000, 255));
        OpBuy->addButton(option, place.choice);
    }

    caption(this, "# of sheep", twipsRect(this, 1440, 3720, 1095, 255));
    TxtBuy = new QLineEdit("1", this);
    TxtBuy->setObjectName("TxtBuy");
    TxtBuy->setAlignment(Qt::AlignRight);
    TxtBuy->setGeometry(twipsRect(this, 1440, 4080, 855, 285));
    CmdBuy = button(this, "CmdBuy", "BUY", twipsRect(this, 240, 4080, 975, 375));
    connect(CmdBuy, &QPushButton::clicked, this, &FrmSell::buy);
}

void FrmSell::buildSellHalf() {
    line(this, QFrame::VLine, twipsRect(this, 2750, 240, 20, 4200));
    heading(this, "Sell", twipsRect(this, 4440, 0, 975, 480));
    caption(this, "All Rams", twipsRect(this, 3360, 600, 1200, 255));
    LstRams = saleList(this, "LstRams", twipsRect(this, 3000, 840, 1935, 1815));
    caption(this, "All Eligible Ewes", twipsRect(this, 5520, 360, 1500, 255));
    caption(this, "(not detectably pregnant)", twipsRect(this, 5160, 600, 2200, 255));
    LstEwes = saleList(this, "LstEwes", twipsRect(this, 5160, 840, 1935, 1815));
    CmdSellRams = button(this, "CmdSellRams", "Sell selected rams", twipsRect(this, 3120, 2880, 1695, 375));
    CmdSellEwes = button(this, "CmdSellEwes", "Sell selected ewes", twipsRect(this, 5280, 2880, 1695, 375));
    CmdRamInfo = button(this, "CmdRamInfo", "More Ram Info...", twipsRect(this, 3240, 4200, 1455, 375));
    CmdEweInfo = button(this, "CmdEweInfo", "More Ewe Info...", twipsRect(this, 5400, 4200, 1455, 375));

    connect(LstRams, &SheepList::currentEntryChanged, this, &FrmSell::update_RamDisplay);
    connect(LstEwes, &SheepList::currentEntryChanged, this, &FrmSell::update_EweDisplay);
    connect(LstRams, &SheepList::entryDoubleClicked, this, [this] { sellCurrent(*LstRams, kSexRam); });
    connect(LstEwes, &SheepList::entryDoubleClicked, this, [this] { sellCurrent(*LstEwes, kSexEwe); });
    connect(CmdSellRams, &QPushButton::clicked, this, [this] { sellSelected(*LstRams, kSexRam); });
    connect(CmdSellEwes, &QPushButton::clicked, this, [this] { sellSelected(*LstEwes, kSexEwe); });
    connect(CmdRamInfo, &QPushButton::clicked, this, [this] { host_.showRamInfo(); });
    connect(CmdEweInfo, &QPushButton::clicked, this, [this] { host_.showEweInfo(); });
}

void FrmSell::buildDetails() {
    const auto place = [this](DetailBox* box, int left, int top) {
        box->setGeometry(twipsRect(this, left, top, 1900, 240));
        return box;
    };
    TxtRamWeight = place(new DetailBox("TxtRamWeight", this), 3120, 3360);
    TxtRamTotalMates = place(new DetailBox("TxtRamTotalMates", this), 3120, 3600);
    TxtRamBirthdate = place(new DetailBox("TxtRamBirthdate", this), 3120, 3840);
    TxtEweWeight = place(new DetailBox("TxtEweWeight", this), 5280, 3360);
    TxtEweLastLambed = place(new DetailBox("TxtEweLastLambed", this), 5280, 3600);
    TxtEweBirthdate = place(new DetailBox("TxtEweBirthdate", this), 5280, 3840);
}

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

void FrmSell::update_LstRams() {
    LstRams->setEntries(loadRamsForSale(session_));
    update_RamDisplay();
}

void FrmSell::update_LstEwes() {
    LstEwes->setEntries(loadEwesForSale(session_));
    update_EweDisplay();
}

void FrmSell::update_RamDisplay() {
    const ListEntry* ram = LstRams->currentEntry();
    const std::optional<SaleRamDetails> details =
        ram ? saleRamDetails(session_, ram->sheepID) : std::optional<SaleRamDetails>();
    if (!details) {
        TxtRamWeight->showCaption("Weight");
        TxtRamTotalMates->showCaption("Total Mates");
        TxtRamBirthdate->showCaption("Birthdate");
        return;
    }
    TxtRamWeight->showValue("Weight", numberText(details->weight));
    TxtRamTotalMates->showValue("Total Mates", numberText(details->totalMates));
    TxtRamBirthdate->showValue("Birthdate", shortDateText(details->birthdate));
}

void FrmSell::update_EweDisplay() {
    const ListEntry* ewe = LstEwes->currentEntry();
    const std::optional<SaleEweDetails> details =
        ewe ? saleEweDetails(session_, ewe->sheepID) : std::optional<SaleEweDetails>();
    if (!details) {
        TxtEweWeight->showCaption("Weight");
        TxtEweLastLambed->showCaption("Last Lambed");
        TxtEweBirthdate->showCaption("Birthdate");
        return;
    }
    TxtEweWeight->showValue("Weight", numberText(details->weight));
    TxtEweLastLambed->showValue("Last Lambed", shortDateText(details->lastLambed));
    TxtEweBirthdate->showValue("Birthdate", shortDateText(details->birthdate));
}

void FrmSell::updateDisplayOf(const SheepList& list) {
    if (&list == LstRams)
        update_RamDisplay();
    else
        update_EweDisplay();
}

void FrmSell::sellCurrent(SheepList& list, int sex) {
    const ListEntry* current = list.currentEntry();
    if (!current) return;
    if (sellSheep(session_, sex, {*current}) == 0) return;
    removeListEntry(list, list.currentRow());
    session_.ui.Update_SideBar();
    updateDisplayOf(list);
    session_.ui.update_InfoWindows();
}

// The main window's refresh reloads both lists of this view; the focus then returns to the
// entry it was on, moved up by the entries sold above it.
void FrmSell::sellSelected(SheepList& list, int sex) {
    BusyPointer busy(session_.ui);
    const int focus = list.currentRow();
    const std::vector<int> rows = list.selectedRows();
    EntryList chosen;
    chosen.reserve(rows.size());
    for (const int row : rows) chosen.push_back(list.entryAt(row));
    const std::size_t handled = sellSheep(session_, sex, chosen);
    int soldAbove = 0;
    for (std::size_t i = 0; i < handled; ++i)
        if (rows[i] < focus) ++soldAbove;

    session_.ui.update_MDISheep();
    if (list.count() > 0) {
        list.setSelected(0, false);
        list.setCurrentRow(focusAfterRemoval(focus, soldAbove, list.count()));
        updateDisplayOf(list);
    }
}

void FrmSell::buy() {
    const std::string quantity = TxtBuy->text().toStdString();
    const int checked = OpBuy->checkedId();
    if (!buySheep(session_, quantity, checked < 0 ? std::nullopt : std::optional<int>(checked))) return;
    BusyPointer busy(session_.ui);
    session_.ui.update_MDISheep();
    if (LstRams->count() > 0) LstRams->setCurrentRow(0);
    if (LstEwes->count() > 0) LstEwes->setCurrentRow(0);
}

}  // namespace tarnwick
