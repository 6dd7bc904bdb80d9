/*
 * Drives the matings window through its lists, buttons, double clicks and mouse events, and checks
 * what it shows and what it writes to the project tables. Each test builds a farm with the
 * ViewWindowTest helpers (addRam, addEwe, mate, makePregnant) before opening the window. It then
 * acts on the window and reads back list texts, current rows, selections, detail captions, button
 * states, and the messages, change notices and busy depth that the fake ui records. matedEweEntry
 * and matingEweEntry build the expected entry texts, so whole entries are compared. Most tests end
 * with expectMateCountsExact, which checks each ram's stored mate count against the ewes assigned
 * to him.
 */
#include <QMouseEvent>

#include "flock_views/matings.h"
#include "ui/FrmMatings.h"
#include "views_window_test.h"

namespace tarnwick::testing {
namespace {

class FrmMatingsTest : public ViewWindowTest {
protected:
    // The window reads the farm when it opens, so each test adds its sheep before calling this.
    std::unique_ptr<FrmMatings> openMatings() { return open<FrmMatings>(); }

    // Finds a SheepList child by object name: LstRams holds the rams, LstNotMated the ewes still
    // open to mating, and LstMated those already assigned a ram.
    static SheepList& rams(const FrmMatings& view) { return list(view, "LstRams"); }
    static SheepList& notMated(const FrmMatings& view) { return list(view, "LstNotMated"); }
    static SheepList& mated(const FrmMatings& view) { return list(view, "LstMated"); }
    // Turns a helper's std::string entry text into the QString the lists are compared against.
    static QString entry(const std::string& text) { return QString::fromStdString(text); }
};

TEST_F(FrmMatingsTest, ListsShowTheEligibleSheepAndTheFirstEntriesDetails) {
    // Setting curSheepID first gives the next sheep added, the Suffolk ram, ID 123, which shows in
    // its entry and as the ram of the mated ewe.
    session.state.curSheepID = 123;
    const std::int32_t suffolkRam = addRam(kSuffolk);
    set("Rams", suffolkRam, "Birthdate", 36000);
    // This offspring-flock ram is added but is expected to stay out of the ram list.
    addRam(kSuffolkOffspring);
    const std::int32_t lambingIn59 = addEwe(kDorset);
    // The ewe due 59 days from today is listed for mating. The one below, due in 58 days, is not,
    // and neither are the offspring and Suffolk ewes after it.
    makePregnant(lambingIn59, suffolkRam, session.state.curDate + 59);
    makePregnant(addEwe(kDorset), suffolkRam, session.state.curDate + 58);
    addEwe(kSuffolkOffspring);
    addEwe(kSuffolk);
    const std::int32_t matedEwe = addEwe(kFinnsheep);
    // Only this mate() call counts toward the ram's Total Mates of 1; the two pregnancies by him
    // do not.
    mate(matedEwe, suffolkRam);

    const auto view = openMatings();
    EXPECT_EQ(view->objectName(), "FrmMatings");
    EXPECT_EQ(texts(rams(*view)), QStringList{"Ram 06-000123"});
    EXPECT_EQ(texts(notMated(*view)), QStringList{entry(matingEweEntry(1, lambingIn59))});
    // The 2 and 6 here go with the Finnsheep ewe and the Suffolk ram, and 123 is the ram's ID.
    EXPECT_EQ(texts(mated(*view)), QStringList{entry(matedEweEntry(2, matedEwe, 6, 123))});
    // Each list opens with its first entry both current and the only one selected.
    for (SheepList* shown : {&rams(*view), &notMated(*view), &mated(*view)}) {
        EXPECT_EQ(shown->currentRow(), 0);
        EXPECT_EQ(selected(*shown), std::vector<int>{0});
    }
    // One ram is chosen at a time, while ewes can be picked in ranges to mate or clear together.
    EXPECT_EQ(rams(*view).selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(notMated(*view).selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(mated(*view).selectionMode(), QAbstractItemView::ExtendedSelection);

    EXPECT_EQ(detail(*view, "TxtRamFlock"), "Flock: Suffolk");
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 1");
    EXPECT_EQ(detail(*view, "TxtRamBirthdate"), "Birthdate: " + date(36000));
    EXPECT_EQ(detail(*view, "TxtEweFlock"), "Flock: Dorset");
    // A caption followed by a space means an entry is shown with an empty value; the bare caption
    // in the next test means no entry is shown at all.
    EXPECT_EQ(detail(*view, "TxtEweLastLambed"), "Last Lambed: ");
    EXPECT_EQ(detail(*view, "TxtEweBirthdate"), "Birthdate: " + date(get("Ewes", lambingIn59, "Birthdate").toInt()));
    EXPECT_TRUE(button(*view, "CmdMateSelected").isEnabled());
    EXPECT_TRUE(button(*view, "CmdAutoMate").isEnabled());
    EXPECT_TRUE(button(*view, "CmdClearSelected").isEnabled());
}

TEST_F(FrmMatingsTest, EmptyFarmShowsBareCaptionsAndDisabledButtons) {
    const auto view = openMatings();
    // With no sheep, each caption is bare (no trailing space) and every action button is disabled.
    EXPECT_EQ(detail(*view, "TxtRamFlock"), "Flock:");
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates:");
    EXPECT_EQ(detail(*view, "TxtRamBirthdate"), "Birthdate:");
    EXPECT_EQ(detail(*view, "TxtEweLastLambed"), "Last Lambed:");
    EXPECT_FALSE(button(*view, "CmdMateSelected").isEnabled());
    EXPECT_FALSE(button(*view, "CmdAutoMate").isEnabled());
    EXPECT_FALSE(button(*view, "CmdClearSelected").isEnabled());

    // With no ram the mating does nothing at all.
    addEwes(2);
    // The ewes added after opening reach the lists through this explicit reload.
    view->update_Form();
    pick(notMated(*view), {0, 1}, 0);
    button(*view, "CmdMateSelected").click();
    // Both ewes stay unmated, no message appears, and the busy count is back at zero.
    EXPECT_EQ(notMated(*view).count(), 2);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmMatingsTest, RamWithThirtyEightMatesAndFiveSelectedEwes) {
    // 38 mates leave room for two more under the limit of 40, so only two of the five selected
    // ewes can be mated.
    const std::int32_t ram = addRamWithMates(38);
    const std::vector<std::int32_t> ewes = addEwes(5);
    const auto view = openMatings();
    // pick selects rows 0 to 4 and makes row 4 the current row.
    pick(notMated(*view), {0, 1, 2, 3, 4}, 4);

    button(*view, "CmdMateSelected").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "Not all sheep could be mated because some the current ram has reached\n"
              "the maximum of 40 mates allowed.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    // Mating goes down the list from the top: ewes[0] and ewes[1] are mated, and ewes[2] to
    // ewes[4] stay behind.
    EXPECT_EQ(texts(notMated(*view)),
              (QStringList{entry(matingEweEntry(1, ewes[2])), entry(matingEweEntry(1, ewes[3])),
                           entry(matingEweEntry(1, ewes[4]))}));
    EXPECT_EQ(mated(*view).count(), 40);
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 40");
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 40);
    // One notice covers the whole batch, sent with the window as its sender.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(1, {ProjectChange::Matings, view.get()}));
    // A busyDepth of 0 means every busy state begun during the mating was ended, even on the
    // capped path.
    EXPECT_EQ(ui.busyDepth, 0);
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, RamWithThirtyNineMatesAndOneEwe) {
    // 39 mates plus one ewe reaches exactly 40, which gives no warning; the warning comes only
    // when a selected ewe is left over.
    addRamWithMates(39);
    const std::int32_t ewe = addEwe(kF1);
    const auto view = openMatings();
    pick(notMated(*view), {0}, 0);
    button(*view, "CmdMateSelected").click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(notMated(*view).count(), 0);
    // With the not-mated list empty, both mating buttons are disabled.
    EXPECT_FALSE(button(*view, "CmdMateSelected").isEnabled());
    EXPECT_FALSE(button(*view, "CmdAutoMate").isEnabled());
    EXPECT_TRUE(texts(mated(*view)).contains(entry(matedEweEntry(kF1, ewe, 1, 1))));
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, SelectionAfterMatingFollowsTheFormerFocus) {
    addRam(kDorset);
    addEwes(8);
    const auto view = openMatings();
    const QStringList before = texts(notMated(*view));
    // Rows 1, 2 and 5 of eight are selected, with row 5 current.
    pick(notMated(*view), {1, 2, 5}, 5);

    button(*view, "CmdMateSelected").click();
    // The current row lands on before[6], the first surviving entry after the former focus, now at
    // row 3.
    EXPECT_EQ(texts(notMated(*view)), (QStringList{before[0], before[3], before[4], before[6], before[7]}));
    EXPECT_EQ(notMated(*view).currentRow(), 3);
    EXPECT_EQ(selected(notMated(*view)), std::vector<int>{3});
    // The mated list is put on its first entry.
    EXPECT_EQ(mated(*view).currentRow(), 0);
    EXPECT_EQ(selected(mated(*view)), std::vector<int>{0});

    // Mating the last entries puts the selection on the new last entry.
    pick(notMated(*view), {3, 4}, 4);
    // Rows 3 and 4 of five were the last two; once they are gone, row 2, the new last entry,
    // becomes current.
    button(*view, "CmdMateSelected").click();
    EXPECT_EQ(notMated(*view).count(), 3);
    EXPECT_EQ(notMated(*view).currentRow(), 2);
    EXPECT_EQ(selected(notMated(*view)), std::vector<int>{2});
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, SelectionAfterClearingFollowsTheFormerFocus) {
    const std::int32_t ram = addRam(kDorset);
    for (const std::int32_t ewe : addEwes(6)) mate(ewe, ram);
    const auto view = openMatings();
    // Mated rows 0, 2 and 4 are cleared with row 3 current. Row 3 is not cleared, so it stays
    // current at its new row 1.
    pick(mated(*view), {0, 2, 4}, 3);

    button(*view, "CmdClearSelected").click();
    EXPECT_EQ(mated(*view).count(), 3);
    EXPECT_EQ(mated(*view).currentRow(), 1);
    EXPECT_EQ(selected(mated(*view)), std::vector<int>{1});
    EXPECT_EQ(notMated(*view).count(), 3);
    // The three cleared ewes return to the not-mated list, whose first entry is selected.
    EXPECT_EQ(selected(notMated(*view)), std::vector<int>{0});
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 3");
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(1, {ProjectChange::Matings, view.get()}));
    expectMateCountsExact();

    pick(mated(*view), {0, 1, 2}, 2);
    button(*view, "CmdClearSelected").click();
    EXPECT_EQ(mated(*view).count(), 0);
    // An emptied list has no current row (-1), and with no mates left the clear button is
    // disabled.
    EXPECT_EQ(mated(*view).currentRow(), -1);
    EXPECT_FALSE(button(*view, "CmdClearSelected").isEnabled());
    EXPECT_TRUE(button(*view, "CmdMateSelected").isEnabled());
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, DoubleClicksMateAndClearOneEwe) {
    const std::int32_t ram = addRam(kFinnsheep);
    const std::vector<std::int32_t> ewes = addEwes(3);
    const auto view = openMatings();

    // A double click on a not-mated row mates that one ewe to the current ram at once.
    doubleClick(notMated(*view), 1);
    EXPECT_EQ(get("Ewes", ewes[1], "MatedRamID").toInt(), ram);
    EXPECT_EQ(texts(mated(*view)), QStringList{entry(matedEweEntry(1, ewes[1], 2, ram))});
    EXPECT_EQ(texts(notMated(*view)),
              (QStringList{entry(matingEweEntry(1, ewes[0])), entry(matingEweEntry(1, ewes[2]))}));
    // The entry that took the mated ewe's place is current, and its details are shown.
    EXPECT_EQ(notMated(*view).currentRow(), 1);
    EXPECT_EQ(selected(notMated(*view)), std::vector<int>{1});
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 1");
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(1, {ProjectChange::Matings, view.get()}));
    expectMateCountsExact();

    // ewes[2] is now at row 1, the last row, so after it goes the row before it becomes current.
    doubleClick(notMated(*view), 1);
    EXPECT_EQ(mated(*view).count(), 2);
    EXPECT_EQ(notMated(*view).currentRow(), 0);  // the last entry went: the one before it
    // Mated row 0 is ewes[1]; its MatedRamID goes back to null and it returns to the not-mated
    // list.
    doubleClick(mated(*view), 0);
    EXPECT_TRUE(get("Ewes", ewes[1], "MatedRamID").isNull());
    EXPECT_EQ(texts(notMated(*view)),
              (QStringList{entry(matingEweEntry(1, ewes[0])), entry(matingEweEntry(1, ewes[1]))}));
    EXPECT_EQ(texts(mated(*view)), QStringList{entry(matedEweEntry(1, ewes[2], 2, ram))});
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 1");
    // Each of the three double clicks sends its own notice.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(3, {ProjectChange::Matings, view.get()}));
    EXPECT_TRUE(ui.messages.empty());
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, DoubleClickWhileTheRamHasFortyMatesChangesNothing) {
    addRamWithMates(40);
    const std::int32_t ewe = addEwe(kDorset);
    const auto view = openMatings();
    // At 40 mates a double click only warns: the ewe stays, the counts stay, and no notice is
    // sent.
    doubleClick(notMated(*view), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "This ram already has the maximum number of mates allowed (40)\n"
              "and cannot have any more.  You can reduce this number by\n"
              "clearing matings from the list on the right.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_TRUE(get("Ewes", ewe, "MatedRamID").isNull());
    EXPECT_EQ(notMated(*view).count(), 1);
    EXPECT_EQ(mated(*view).count(), 40);
    EXPECT_TRUE(ui.notices.empty());
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, AutoMateReloadsWithoutSelection) {
    const std::int32_t ram = addRam(kDorset);
    addEwes(4);
    const auto view = openMatings();
    // Auto mate assigns every listed ewe to the current ram and reloads the lists with nothing
    // current, so the ewe captions go bare.
    button(*view, "CmdAutoMate").click();
    EXPECT_EQ(notMated(*view).count(), 0);
    EXPECT_EQ(mated(*view).count(), 4);
    EXPECT_EQ(mated(*view).currentRow(), -1);
    EXPECT_TRUE(selected(mated(*view)).empty());
    EXPECT_EQ(detail(*view, "TxtEweFlock"), "Flock:");
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 4");
    EXPECT_FALSE(button(*view, "CmdAutoMate").isEnabled());
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 4);
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>(1, {ProjectChange::Matings, view.get()}));
    expectMateCountsExact();
}

TEST_F(FrmMatingsTest, ClickingAnEntryShowsItsDetails) {
    addRam(kDorset);
    // The Finnsheep ram with two mates sorts after the Dorset ram, at row 1 of the ram list.
    const std::int32_t finnRam = addRamWithMates(2, kFinnsheep);
    addEwe(kDorset);
    const std::int32_t finnEwe = addEwe(kFinnsheep);
    set("Ewes", finnEwe, "LastLambed", 37000);
    const auto view = openMatings();

    // The click goes to the list's viewport at the centre of the row's rectangle, the same path a
    // real mouse takes.
    QTest::mouseClick(rams(*view).viewport(), Qt::LeftButton, Qt::NoModifier,
                      rams(*view).visualRect(rams(*view).model()->index(1, 0)).center());
    EXPECT_EQ(rams(*view).currentEntry()->sheepID, finnRam);
    EXPECT_EQ(detail(*view, "TxtRamFlock"), "Flock: Finnsheep");
    EXPECT_EQ(detail(*view, "TxtRamTotalMates"), "Total Mates: 2");

    // The Finnsheep ewe is expected to be the last not-mated entry.
    const int finnRow = notMated(*view).count() - 1;
    QTest::mouseClick(notMated(*view).viewport(), Qt::LeftButton, Qt::NoModifier,
                      notMated(*view).visualRect(notMated(*view).model()->index(finnRow, 0)).center());
    EXPECT_EQ(detail(*view, "TxtEweFlock"), "Flock: Finnsheep");
    // The LastLambed value set before opening shows as a date.
    EXPECT_EQ(detail(*view, "TxtEweLastLambed"), "Last Lambed: " + date(37000));
}

TEST_F(FrmMatingsTest, InfoButtonsAndMouseOverTheBackgroundGoToTheMainWindow) {
    const auto view = openMatings();
    button(*view, "CmdRamInfo").click();
    button(*view, "CmdEweInfo").click();
    button(*view, "CmdEweInfo").click();
    // Each click on an info button asks the host once.
    EXPECT_EQ(host.ramInfoShown, 1);
    EXPECT_EQ(host.eweInfoShown, 2);

    // A mouse move over the window's own background makes the host update its menu with item -1
    // and no forced redraw.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &move);
    EXPECT_EQ(host.menuUpdates, 1);
    EXPECT_EQ(host.lastMenuItem, -1);
    EXPECT_FALSE(host.lastMustRedraw);
}

}  // namespace
}  // namespace tarnwick::testing
