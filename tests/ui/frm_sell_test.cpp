/*
 * Drives the sell-and-buy window and checks which sheep it offers, how selling changes their
 * Status and the lists, how typed purchase quantities are checked, and what buying writes. The
 * fixture hooks the fake ui's notice callback so that any notice whose sender is not this view
 * reloads it. Batch sales and purchases therefore refresh the lists, while double-click sales,
 * sent by the view itself, do not reload. Purchases are read back with count(), which runs SQL on
 * the project tables. The last test moves between this window and the matings window to check that
 * mate counts stay exact through both.
 */
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

#include "flock_views/matings.h"
#include "flock_views/sell_buy.h"
#include "ui/FrmMatings.h"
#include "ui/FrmSell.h"
#include "views_window_test.h"

namespace tarnwick::testing {
namespace {

class FrmSellTest : public ViewWindowTest {
protected:
    // The main window reloads its current view on a notice the view did not send, as MDISheep does.
    std::unique_ptr<FrmSell> openSell() {
        auto view = open<FrmSell>();
        // The lambda keeps a raw pointer to the view and compares it with each notice's sender.
        ui.onNotice = [shown = view.get()](const ChangeNotice& notice) {
            if (notice.sender != shown) shown->update_Form();
        };
        return view;
    }
    // The view is destroyed by the time TearDown runs, so the hook is cleared; a later notice
    // would otherwise call into the destroyed view.
    void TearDown() override { ui.onNotice = nullptr; }

    static SheepList& rams(const FrmSell& view) { return list(view, "LstRams"); }
    static SheepList& ewes(const FrmSell& view) { return list(view, "LstEwes"); }
    // The buy options are radio buttons OpBuy0 to OpBuy4. As the tests below show, option 0 reads
    // Dorset Rams, option 2 buys rams into flock 6, and option 3 buys ewes.
    static QRadioButton& option(const FrmSell& view, int choice) {
        return child<QRadioButton>(view, ("OpBuy" + std::to_string(choice)).c_str());
    }
    // Returns the label of the checked option, or an empty string when none is checked.
    static QString chosenBuyOption(const FrmSell& view) {
        for (int choice = 0; choice < 5; ++choice)
            if (option(view, choice).isChecked()) return option(view, choice).text();
        return {};
    }
    // Checks the option and types the quantity before clicking Buy, which reads both.
    static void buy(const FrmSell& view, const QString& quantity, int choice) {
        option(view, choice).setChecked(true);
        child<QLineEdit>(view, "TxtBuy").setText(quantity);
        button(view, "CmdBuy").click();
    }
    static QString entry(const std::string& text) { return QString::fromStdString(text); }
};

TEST_F(FrmSellTest, ListsShowEverySheepForSaleWithDetailsOfTheFirst) {
    // The first sheep added, the ram lamb, gets ID 812, which shows in its entry text.
    session.state.curSheepID = 812;
    const std::int32_t ramLamb = addRam(kSuffolk, 100, "L");
    set("Rams", ramLamb, "currentWeight", 61);
    // Unlike the matings lists, the sale lists offer offspring-flock sheep.
    const std::int32_t offspringRam = addRam(kSuffolkOffspring);
    const std::int32_t offspringEwe = addEwe(kSuffolkOffspring);
    const std::int32_t eweLamb = addEwe(kDorset, 90, "L");
    // As in matings, the ewe due in 58 days is left out and the one due in 59 days is listed.
    makePregnant(addEwe(kDorset), ramLamb, session.state.curDate + 58);
    const std::int32_t lambingIn59 = addEwe(kFinnsheep);
    makePregnant(lambingIn59, ramLamb, session.state.curDate + 59);

    const auto view = openSell();
    EXPECT_EQ(view->objectName(), "FrmSell");
    // Lambs sort after adults, so the ram lamb is at row 1.
    EXPECT_EQ(texts(rams(*view)), (QStringList{entry(saleRamEntry("A", 7, offspringRam)), "Ram L 06-000812"}));
    EXPECT_EQ(texts(ewes(*view)), (QStringList{entry(saleEweEntry("A", 2, lambingIn59)),
                                               entry(saleEweEntry("A", 7, offspringEwe)),
                                               entry(saleEweEntry("L", 1, eweLamb))}));
    EXPECT_EQ(selected(rams(*view)), std::vector<int>{0});
    EXPECT_EQ(selected(ewes(*view)), std::vector<int>{0});
    // The form opens with option 0 checked and a quantity of 1.
    EXPECT_EQ(chosenBuyOption(*view), "Dorset Rams");
    EXPECT_EQ(child<QLineEdit>(*view, "TxtBuy").text(), "1");
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 0");
    EXPECT_EQ(detail(*view, "TxtEweLastLambed"), "Last Lambed: ");
    EXPECT_EQ(detail(*view, "TxtEweBirthdate"), "Birthdate: " + date(get("Ewes", lambingIn59, "Birthdate").toInt()));

    // With the lamb current, refreshing the ram display shows the currentWeight set on it.
    rams(*view).setCurrentRow(1);
    view->update_RamDisplay();
    EXPECT_EQ(detail(*view, "TxtRamWeight"), "Weight: 61");
}

TEST_F(FrmSellTest, DoubleClickSellsAdultsAsCulledAndLambsAsSold) {
    const std::int32_t adultRam = addRam(kDorset);
    const std::int32_t ramLamb = addRam(kDorset, 100, "L");
    const std::int32_t adultEwe = addEwe(kSuffolkOffspring);
    const std::int32_t eweLamb = addEwe(kDorset, 100, "L");
    const auto view = openSell();

    doubleClick(rams(*view), 1);  // "Ram L ..." sorts after "Ram A ..."
    doubleClick(ewes(*view), 0);
    // The ram lamb is sold (S), the untouched adult ram stays A, and the adult ewe is culled (C).
    EXPECT_EQ(get("Rams", ramLamb, "Status").toText(), "S");
    EXPECT_EQ(get("Rams", adultRam, "Status").toText(), "A");
    EXPECT_EQ(get("Ewes", adultEwe, "Status").toText(), "C");
    EXPECT_EQ(texts(rams(*view)), QStringList{entry(saleRamEntry("A", 1, adultRam))});
    EXPECT_EQ(texts(ewes(*view)), QStringList{entry(saleEweEntry("L", 1, eweLamb))});
    EXPECT_EQ(ewes(*view).currentRow(), 0);
    EXPECT_EQ(rams(*view).currentRow(), 0);
    // Both notices carry the view as sender, so the onNotice hook does not reload it.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(2, {ProjectChange::Sheep, view.get()}));

    doubleClick(ewes(*view), 0);
    EXPECT_EQ(get("Ewes", eweLamb, "Status").toText(), "S");
    EXPECT_EQ(ewes(*view).count(), 0);
    // With the last ewe sold, the weight caption is bare.
    EXPECT_EQ(detail(*view, "TxtEweWeight"), "Weight:");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrmSellTest, SellingSelectedEntriesKeepsTheFocusWhereItWas) {
    const std::vector<std::int32_t> flock = addEwes(10);
    const auto view = openSell();
    const QStringList before = texts(ewes(*view));
    // Option 4 is checked here so that the reload after selling can be seen resetting it.
    option(*view, 4).setChecked(true);
    // Rows 2, 3 and 7 are selected, with the unselected row 5 current.
    pick(ewes(*view), {2, 3, 7}, 5);

    button(*view, "CmdSellEwes").click();
    for (const std::size_t row : {2u, 3u, 7u}) EXPECT_EQ(get("Ewes", flock[row], "Status").toText(), "C");
    EXPECT_EQ(ewes(*view).count(), 7);
    // Two removed rows lay above row 5, so the same entry, before[5], stays current at row 3.
    EXPECT_EQ(ewes(*view).currentRow(), 3);
    EXPECT_EQ(selected(ewes(*view)), std::vector<int>{3});
    EXPECT_EQ(ewes(*view).textAt(3), before[5]);
    // This notice is built without the view as sender, so the hook reloads the view, which puts
    // the buy option back on Dorset Rams.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Sheep}});
    EXPECT_EQ(chosenBuyOption(*view), "Dorset Rams");
    EXPECT_EQ(ui.busyDepth, 0);

    // With the focus on the last entry and the entries above it sold, the focus stays last.
    pick(ewes(*view), {4, 5, 6}, 6);
    button(*view, "CmdSellEwes").click();
    EXPECT_EQ(ewes(*view).count(), 4);
    EXPECT_EQ(selected(ewes(*view)), std::vector<int>{3});
}

TEST_F(FrmSellTest, UnexpectedStatusIsACriticalErrorThatEndsTheSale) {
    const std::vector<std::int32_t> ramIDs = {addRam(kDorset), addRam(kDorset)};
    const auto view = openSell();
    // An entry with status X and ID 999 goes straight into the list, with no table row behind it.
    rams(*view).insertSorted({saleRamEntry("X", 1, 999), 999, 1, "X"});
    pick(rams(*view), {0, 1, 2}, 0);

    // The two real rams are culled before the X entry stops the sale, and the view is reloaded
    // afterwards.
    button(*view, "CmdSellRams").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The error text uses a carriage return as its line break and carries the error icon.
    EXPECT_EQ(ui.last().text, "Critical Error, a male sheep being sold has a status\r"
                              "  other then L for lamb or A for adult.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_EQ(get("Rams", ramIDs[0], "Status").toText(), "C");
    EXPECT_EQ(get("Rams", ramIDs[1], "Status").toText(), "C");
    EXPECT_EQ(rams(*view).count(), 0);  // reloaded: the sold rams are gone
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmSellTest, QuantitiesAreCheckedBeforeAnythingIsBought) {
    const std::string validNumber = "Please enter a valid number for the number of sheep\nyou want to purchase.";
    const std::string range = "You can only buy between 0 and 1000 sheep.";
    const auto view = openSell();
    // Each case gives the typed text, the one message expected, its icon, and the running total of
    // purchase rows after it.
    struct Case {
        const char* typed;
        std::string message;
        Icon icon;
        int bought;
    };
    // Only the last case buys anything, so the totals stay 0 until it runs; moving it earlier
    // would change every count after it.
    for (const Case& c : {Case{"0", "0 sheep purchased.", Icon::None, 0},
                          Case{"1001", range, Icon::Warning, 0},
                          Case{"-1", range, Icon::Warning, 0},
                          Case{"2.5", "Sheep can only be bought in increments of one unfortunately.", Icon::Warning, 0},
                          Case{"abc", validNumber, Icon::Warning, 0},
                          Case{"", validNumber, Icon::Warning, 0},
                          Case{"1000", "1000 sheep purchased.", Icon::None, 1000}}) {
        SCOPED_TRACE(c.typed);
        // Messages are cleared for each case so that each buy can be checked to give exactly one.
        ui.messages.clear();
        buy(*view, c.typed, 3);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, c.message);
        EXPECT_EQ(ui.last().icon, c.icon);
        EXPECT_EQ(count("SELECT Count(*) FROM SheepPurchases"), c.bought);
        // The typed text stays in the field whatever the outcome.
        EXPECT_EQ(child<QLineEdit>(*view, "TxtBuy").text(), c.typed);
    }
    // Option 3 bought ewes, so the reloaded ewe list holds all 1000.
    EXPECT_EQ(ewes(*view).count(), 1000);
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmSellTest, ThreeSuffolkRamsBought) {
    addRam(kDorset);
    // curSheepID is the next ID to hand out, so the three bought rams get firstID to firstID + 2.
    const std::int32_t firstID = session.state.curSheepID;
    const auto view = openSell();
    buy(*view, "3", 2);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "3 sheep purchased.");
    // mid(1) skips the Dorset ram at row 0; the bought rams are adults in flock 6.
    EXPECT_EQ(texts(rams(*view)).mid(1), (QStringList{entry(saleRamEntry("A", 6, firstID)),
                                                      entry(saleRamEntry("A", 6, firstID + 1)),
                                                      entry(saleRamEntry("A", 6, firstID + 2))}));
    EXPECT_EQ(count("SELECT Count(*) FROM SheepPurchases WHERE PurchaseSex = 1 AND PurchaseDate = " +
                    std::to_string(session.state.curDate)),
              3);
    // Bought rams have no dam or sire, stored as 0.
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE FlockID = 6 AND Status = 'A' AND DamID = 0 AND SireID = 0"), 3);
    // This count() call returns a single value rather than a row count: the stored curSheepID,
    // moved on by three.
    EXPECT_EQ(count("SELECT curSheepID FROM ProjectVariables"), firstID + 3);
    EXPECT_EQ(chosenBuyOption(*view), "Dorset Rams");
    EXPECT_EQ(selected(rams(*view)), std::vector<int>{0});
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Sheep}});
}

TEST_F(FrmSellTest, NoBuyOptionChosenIsRefused) {
    const auto view = openSell();
    // The options share an exclusive group, which keeps one button checked; turning exclusivity
    // off lets option 0 be unchecked so that none is checked.
    QButtonGroup* group = option(*view, 0).group();
    group->setExclusive(false);
    option(*view, 0).setChecked(false);
    button(*view, "CmdBuy").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "Please select a type of sheep to buy.");
    EXPECT_EQ(ui.last().icon, Icon::None);
    // Nothing is added and no notice goes out.
    EXPECT_EQ(count("SELECT Count(*) FROM Rams"), 0);
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(FrmSellTest, InfoButtonsOpenTheInformationWindows) {
    const auto view = openSell();
    button(*view, "CmdRamInfo").click();
    button(*view, "CmdEweInfo").click();
    EXPECT_EQ(host.ramInfoShown, 1);
    EXPECT_EQ(host.eweInfoShown, 1);
}

// Mating, clearing, auto-mating and selling, one after the other in both views: every ram
// on the farm keeps exactly as many mates as there are ewes assigned to him.
TEST_F(FrmSellTest, MateCountsStayExactThroughAnySequence) {
    // dorsetRam is kept so its sale entry can be found later.
    const std::int32_t dorsetRam = addRam(kDorset);
    addRam(kDorset);
    addRam(kSuffolk);
    addRam(kFinnsheep);
    addEwes(12, kDorset);
    addEwes(6, kFinnsheep);
    addEwes(3, kF1);
    {
        // Built directly and alive only inside this block, so it is gone before the sell window
        // opens.
        FrmMatings matings(session, host);
        SheepList& notMated = list(matings, "LstNotMated");
        SheepList& ramList = list(matings, "LstRams");
        ramList.setCurrentRow(ramList.count() - 1);  // the Suffolk ram
        // Rows 0, 3, 13 and 19 are mated to the Suffolk ram; auto mate then takes the rest, and
        // three matings are cleared.
        pick(notMated, {0, 3, 13, 19}, 3);
        button(matings, "CmdMateSelected").click();
        expectMateCountsExact();
        button(matings, "CmdAutoMate").click();
        expectMateCountsExact();
        pick(list(matings, "LstMated"), {1, 2, 8}, 8);
        button(matings, "CmdClearSelected").click();
        expectMateCountsExact();
    }
    const auto view = openSell();
    // Selling ewes that may carry a mating must lower their ram's count.
    pick(ewes(*view), {0, 4, 5, 17}, 5);
    button(*view, "CmdSellEwes").click();
    expectMateCountsExact();
    // The Dorset ram's row is found by its entry text rather than assumed.
    const int dorsetRow = static_cast<int>(texts(rams(*view)).indexOf(entry(saleRamEntry("A", 1, dorsetRam))));
    // The double click culls this adult ram while ewes are still assigned to him.
    doubleClick(rams(*view), dorsetRow);
    expectMateCountsExact();
    {
        FrmMatings matings(session, host);
        button(matings, "CmdAutoMate").click();
        expectMateCountsExact();
        // A fresh window auto-mates the ewes still open and must end with at least one mated.
        EXPECT_GT(list(matings, "LstMated").count(), 0);
    }
}

}  // namespace
}  // namespace tarnwick::testing
