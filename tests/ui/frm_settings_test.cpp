/*
 * Checks the farm options dialog end to end: loading stored values into its nine pages, per-page
 * range checks that block tab changes and OK, scaling and rounding of typed numbers on save, and
 * rows added to the grids. It also checks what OK, Cancel, Escape and a failed save leave in the
 * tables. The fixture shows the dialog without exec, so tests can act on it and then read the
 * project tables directly. optionTables dumps the four option tables so a test can compare them
 * before and after.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "ui/FrmSettings.h"
#include "window_test.h"

namespace tarnwick {
namespace {

using testing::cellText;
using testing::child;
using testing::typeIntoCell;
using testing::WindowTest;

// Page positions, the same in the TabStrip bar and in the stacked pages; the positions left out
// are not used here.
constexpr int kFarmTab = 0;
constexpr int kPastureTab = 1;
constexpr int kEquipmentTab = 2;
constexpr int kFlocksTab = 4;
constexpr int kFeedTab = 5;
constexpr int kFencingTab = 7;
constexpr int kExpensesTab = 8;

class FrmSettingsTest : public WindowTest {
protected:
    // The dialog as exec() would show it, but without its modal loop.
    std::unique_ptr<FrmSettings> open() {
        // Returned owned, so assigning a new dialog to the same variable destroys the old one.
        auto dialog = std::make_unique<FrmSettings>(session);
        dialog->show();
        return dialog;
    }

    // The four tables the dialog writes; comparing this string before and after shows whether
    // anything changed.
    std::string optionTables() {
        return dump("FarmOptionsGeneral") + dump("FarmOptionsPasture") + dump("FarmOptionsEquipment") +
               dump("UserExpenses");
    }
    Value stored(const std::string& sql) { return session.projectDb.scalar(sql); }

    static QTabBar& tabs(const FrmSettings& dialog) { return child<QTabBar>(dialog, "TabStrip"); }
    static QLineEdit& field(const FrmSettings& dialog, const char* name) { return child<QLineEdit>(dialog, name); }
    static QTableWidget& grid(const FrmSettings& dialog, const char* name) { return child<QTableWidget>(dialog, name); }
    static void click(const FrmSettings& dialog, const char* button) { child<QPushButton>(dialog, button).click(); }
    // The stacked widget's index, the page actually on show, as distinct from the tab bar's index.
    static int shownPage(const FrmSettings& dialog) { return dialog.findChild<QStackedWidget*>()->currentIndex(); }
};

TEST_F(FrmSettingsTest, OpensOnTheFarmPageWithStoredValuesInDisplayUnits) {
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Farm Options");
    EXPECT_EQ(tabs(*dialog).count(), 9);
    EXPECT_EQ(tabs(*dialog).tabText(kFencingTab), "Fencing");
    EXPECT_EQ(shownPage(*dialog), kFarmTab);
    EXPECT_EQ(field(*dialog, "TxtFarmName").text(), "Quillon University Teaching and Research Center");
    EXPECT_EQ(field(*dialog, "TxtPermanentFencingCost").text(), "0.4");
    EXPECT_EQ(field(*dialog, "TxtDailyDDM").text(), "3");
    EXPECT_EQ(field(*dialog, "txtHotelLambsPrice").text(), "0.9");
    // Tooltips give each field's allowed range.
    EXPECT_EQ(field(*dialog, "TxtPriceFleece").toolTip(), "range: $0.1 to $2 per pound");
    EXPECT_EQ(field(*dialog, "TxtFarmName").toolTip(), "range: 1 to 50 characters");
    QTableWidget& pastures = grid(*dialog, "FlexPasture");
    EXPECT_EQ(pastures.rowCount(), 4);
    EXPECT_EQ(pastures.horizontalHeaderItem(3)->text(), "Pas. DDM");
    // Column 5 of the pasture grid holds the pasture ID and is hidden.
    EXPECT_TRUE(pastures.isColumnHidden(5));
    EXPECT_EQ(cellText(pastures, 0, 2), "1.5");
    EXPECT_EQ(cellText(grid(*dialog, "FlexUserExpenses"), 2, 0), "Trucking & marketing");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrmSettingsTest, OkWithoutEditsWritesBackExactlyTheStoredValues) {
    const std::string before = optionTables();
    auto dialog = open();
    // OK with no edits writes the same values back and sends no notice.
    click(*dialog, "CmdOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(optionTables(), before);
    EXPECT_TRUE(ui.notices.empty()) << "the main window refreshes only what shows the options";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrmSettingsTest, TypedNumbersAreRoundedHalfToEvenAndScaled) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kFlocksTab);
    // 1.234 is scaled by 100 and rounded to 123.
    field(*dialog, "TxtIntermediateLambsPrice").setText("1.234");
    tabs(*dialog).setCurrentIndex(kFeedTab);
    // Reaching the Feed page shows the Flocks value passed its page check.
    ASSERT_EQ(shownPage(*dialog), kFeedTab);
    // 3.25 scaled by 10 is 32.5, which rounds half to even to 32, not 33.
    field(*dialog, "TxtDailyDDM").setText("3.25");
    click(*dialog, "CmdOK");
    EXPECT_EQ(stored("SELECT IntermediateLambsPrice FROM FarmOptionsGeneral").toInt(), 123);
    EXPECT_EQ(stored("SELECT DailyDDM FROM FarmOptionsGeneral").toInt(), 32);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrmSettingsTest, CancelAndEscapeDropAddedRowsAndEdits) {
    const std::string before = optionTables();
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kEquipmentTab);
    // The added equipment row, named New Equip with 6 in column 4, is written to the table at
    // once, yet Cancel removes it along with the interest rate edit.
    click(*dialog, "CmdAddEquipment");
    QTableWidget& equipment = grid(*dialog, "FlexEquipment");
    ASSERT_EQ(equipment.rowCount(), 5);
    EXPECT_EQ(cellText(equipment, 4, 0), "New Equip");
    EXPECT_EQ(cellText(equipment, 4, 4), "6");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM FarmOptionsEquipment").toInt(), 5);
    field(*dialog, "TxtEquipmentInterestRate").setText("12");
    click(*dialog, "CmdCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(optionTables(), before);

    dialog = open();
    tabs(*dialog).setCurrentIndex(kExpensesTab);
    click(*dialog, "CmdAddUserExpense");
    // Escape rejects the dialog the same way and drops the added expense row.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(optionTables(), before);
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(FrmSettingsTest, AFailedSaveIsReportedAndTheDialogClosesAnyway) {
    auto dialog = open();
    field(*dialog, "TxtFarmName").setText("Changed");
    // Dropping a table that the save writes makes the save fail partway.
    session.projectDb.Execute("DROP TABLE UserExpenses");
    click(*dialog, "CmdOK");
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    // rfind at position 0 checks that the text starts with this line.
    EXPECT_EQ(ui.messages[0].text.rfind("There has been an error saving information to the database.\n", 0), 0u);
    // The farm name edit is not kept, so the failed save leaves the stored values as they were.
    EXPECT_EQ(stored("SELECT FarmName FROM FarmOptionsGeneral").toText(),
              "Quillon University Teaching and Research Center");
}

TEST_F(FrmSettingsTest, AnEmptyOptionsTableGivesTheErrorAndNoDialog) {
    session.projectDb.Execute("DELETE FROM FarmOptionsGeneral");
    FrmSettings dialog(session);
    // With no options row the dialog is not loaded: exec returns Rejected at once and show leaves
    // it hidden, with a single error message for the whole sequence.
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    dialog.show();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: No records found in FarmOptionsGeneral table.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
}

TEST_F(FrmSettingsTest, AValueJustBelowItsMinPassesAndOneFurtherStopsTheTabChange) {
    auto dialog = open();
    // 4.999995 is close enough to the $5 minimum to pass, while 4.9999 below does not.
    field(*dialog, "TxtLandTaxes").setText("4.999995");
    tabs(*dialog).setCurrentIndex(kPastureTab);
    EXPECT_EQ(shownPage(*dialog), kPastureTab);
    tabs(*dialog).setCurrentIndex(kFarmTab);

    field(*dialog, "TxtLandTaxes").setText("4.9999");
    tabs(*dialog).setCurrentIndex(kPastureTab);
    // A failed check keeps both the tab bar and the shown page on Farm and leaves the typed text
    // in place.
    EXPECT_EQ(tabs(*dialog).currentIndex(), kFarmTab);
    EXPECT_EQ(shownPage(*dialog), kFarmTab);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You must have tax set for your\nland between $5 and $50 per acre.");
    EXPECT_EQ(ui.messages[0].title, "Option out of range");
    EXPECT_EQ(field(*dialog, "TxtLandTaxes").text(), "4.9999");
}

TEST_F(FrmSettingsTest, TheDefaultFiftyAcresGiveFourteenHundredFiftyToEightThousandEightHundredSixtySixFeet) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kPastureTab);
    // For the default 50 acres, the allowed total fencing runs from 1450 to 8866 feet.
    EXPECT_EQ(child<QLabel>(*dialog, "LblPastureInfo").text(),
              "You have a total of 50 acres of land, which means you need between 1450 and 8866 feet of total "
              "(temporary + permanent) fencing.");
    // The permanent suggestion stays blank until the Fencing page is shown.
    EXPECT_EQ(child<QLabel>(*dialog, "LblPermanentSuggested").text(), "(suggested:          )");
    tabs(*dialog).setCurrentIndex(kFencingTab);
    EXPECT_EQ(child<QLabel>(*dialog, "LblPermanentSuggested").text(), "(suggested: 8866)");
    EXPECT_EQ(child<QLabel>(*dialog, "LblTemporarySuggested").text(), "(suggested: 1450)");
    EXPECT_EQ(field(*dialog, "TxtTemporaryFencingLength").toolTip(),
              "range: 1450 and 8866 of total fencing feet (based on the total size of your pastures)");
    click(*dialog, "CmdOK");  // 1800 + 400 feet
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(FrmSettingsTest, UnderTwoAcresNoFencingPasses) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kPastureTab);
    // Setting the fourth pasture to 1 acre brings the total to 1 acre, where the upper bound of
    // 1254 falls below the lower bound of 1450.
    typeIntoCell(grid(*dialog, "FlexPasture"), 3, 1, "1");
    EXPECT_EQ(child<QLabel>(*dialog, "LblPastureInfo").text(),
              "You have a total of 1 acres of land, which means you need between 1450 and 1254 feet of temporary "
              "and permanent fencing.");
    // With the bounds crossed, no permanent length passes: each OK gives a message and the dialog
    // stays open.
    for (const char* permanent : {"1800", "1050", "0"}) {
        field(*dialog, "TxtPermanentFencingLength").setText(permanent);
        click(*dialog, "CmdOK");
        EXPECT_TRUE(dialog->isVisible()) << permanent;
    }
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text,
              "You have too much total fencing for the total size of your pasture.\n"
              "You must have between 1450 and 1254 feet of total fencing\n"
              "for the amount of pasture you have selected.");
    EXPECT_EQ(ui.messages[2].text.rfind("You don't have enough total fencing", 0), 0u);
    // The 1 acre edit is never saved, so PastureID 4 still holds 50 acres in the table.
    EXPECT_EQ(stored("SELECT PastureSize FROM FarmOptionsPasture WHERE PastureID = 4").toInt(), 50);
}

TEST_F(FrmSettingsTest, TheFleeceMessageGivesTheRangeInDollars) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kFlocksTab);
    field(*dialog, "TxtPriceFleece").setText("2.5");
    click(*dialog, "CmdOK");
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The range is given in dollars, even though the price is stored scaled, as 30.
    EXPECT_EQ(ui.messages[0].text, "The price of fleece must must be\nbetween $0.1 and $2 per pound.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(stored("SELECT PriceFleece FROM FarmOptionsGeneral").toInt(), 30);
}

TEST_F(FrmSettingsTest, NewPasturesGetSixThenSevenAndOkNamesThem) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kPastureTab);
    // Each add writes a pasture row at once, with a null name and HayDDMMax 80, and puts its new
    // ID, 6 then 7, in the hidden column.
    click(*dialog, "CmdAddAcreage");
    click(*dialog, "CmdAddAcreage");
    QTableWidget& pastures = grid(*dialog, "FlexPasture");
    ASSERT_EQ(pastures.rowCount(), 6);
    EXPECT_EQ(cellText(pastures, 4, 5), "6");
    EXPECT_EQ(cellText(pastures, 5, 5), "7");
    EXPECT_EQ(cellText(pastures, 5, 0), "New");
    EXPECT_EQ(cellText(pastures, 5, 2), "1.5");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM FarmOptionsPasture WHERE PastureID IN (6, 7) AND PastureName IS NULL"
                     " AND HayDDMMax = 80")
                  .toInt(),
              2);
    // OK stores the name typed for ID 7, quotes and all, while the unnamed row 6 keeps
    // HayEquivilant 150.
    typeIntoCell(pastures, 5, 0, "Orchard \"B\"");
    click(*dialog, "CmdOK");
    EXPECT_EQ(stored("SELECT PastureName FROM FarmOptionsPasture WHERE PastureID = 7").toText(), "Orchard \"B\"");
    EXPECT_EQ(stored("SELECT HayEquivilant FROM FarmOptionsPasture WHERE PastureID = 6").toInt(), 150);
}

TEST_F(FrmSettingsTest, AnEmptyPastureNameStopsThePage) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kPastureTab);
    // The emptied name fails the page check on both the tab change and OK, giving the same message
    // twice.
    typeIntoCell(grid(*dialog, "FlexPasture"), 0, 0, "");
    EXPECT_EQ(cellText(grid(*dialog, "FlexPasture"), 0, 0), "");
    tabs(*dialog).setCurrentIndex(kEquipmentTab);
    EXPECT_EQ(shownPage(*dialog), kPastureTab);
    click(*dialog, "CmdOK");
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "The name of each pasture must be between 50 and 0 characters long.");
    EXPECT_EQ(ui.messages[1].text, ui.messages[0].text);
}

TEST_F(FrmSettingsTest, AFarmNameWithQuotesIsSavedAndReadBackUnchanged) {
    // Quotes and an ampersand go into the table and come back out unchanged.
    const QString name = "He said \"Baa\" & 'Moo'";
    auto dialog = open();
    field(*dialog, "TxtFarmName").setText(name);
    click(*dialog, "CmdOK");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(stored("SELECT FarmName FROM FarmOptionsGeneral").toText(), name.toStdString());
    dialog = open();
    EXPECT_EQ(field(*dialog, "TxtFarmName").text(), name);
}

TEST_F(FrmSettingsTest, ControlTabSelectsTheNextTabThroughThePageChecks) {
    auto dialog = open();
    QLineEdit& farmName = field(*dialog, "TxtFarmName");
    // Ctrl+Tab from a field moves to the next page through the same checks as a click on the tab.
    QTest::keyClick(&farmName, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shownPage(*dialog), kPastureTab);
    tabs(*dialog).setCurrentIndex(kExpensesTab);
    // From the last tab, Expenses, Ctrl+Tab wraps round to Farm.
    QTest::keyClick(dialog.get(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shownPage(*dialog), kFarmTab);

    // An empty farm name fails the Farm page check, so Ctrl+Tab stays on Farm.
    farmName.setText("");
    QTest::keyClick(&farmName, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(shownPage(*dialog), kFarmTab);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Your Farm Name must be between 1 and 50 characters long.");
}

TEST_F(FrmSettingsTest, OnlyTheShownPageIsEnabled) {
    auto dialog = open();
    tabs(*dialog).setCurrentIndex(kEquipmentTab);
    auto* pages = dialog->findChild<QStackedWidget*>();
    // Hidden pages are disabled as well, which is why the lock tests look at Qt::WA_ForceDisabled
    // rather than isEnabled.
    for (int page = 0; page < pages->count(); ++page)
        EXPECT_EQ(pages->widget(page)->isEnabled(), page == kEquipmentTab) << page;
}

}  // namespace
}  // namespace tarnwick
