/*
 * Drives the ewe and ram information windows on the fixture farm as a person would: clicking
 * headings, dragging down the SheepIDs and pressing buttons. Each test adds sheep through the
 * InfoTest helpers and opens a window with open(). The test ui records the messages shown, gives
 * back scripted answers and typed inputs, and keeps the change notices and the busy depth. open()
 * hooks ui.onNotice so that every change notice reloads the window, which is how the sale and
 * mating tests see the grid refresh. The cell helpers count rows from 1, the same numbers the
 * windows use in their messages.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "flock_views/info_fixture.h"
#include "base/day_number.h"
#include "ui/FrmEweInfo.h"
#include "ui/FrmRamInfo.h"
#include "ui/MDISheep.h"
#include "ui/SheepGridView.h"
#include "ui/qt_ui.h"
#include "ui/view_host.h"
#include "window_test.h"

namespace tarnwick::testing {
namespace {

using Texts = std::vector<std::string>;

// The main window as the information windows see it: it only creates them.
class IdleHost : public ViewHost {
public:
    // Every host call from a window is accepted and ignored, so the tests see only what the window
    // itself does.
    void Update_Menu(int, bool) override {}
    void showEweInfo() override {}
    void showRamInfo() override {}
    void showStatusMessage(const QString&) override {}
};

class FrmInfoTest : public InfoTest {
protected:
    // Clears the reload hook so that no later notice calls update_Form on a window that has been
    // destroyed.
    void TearDown() override { ui.onNotice = nullptr; }

    // The window as the main window shows it, large enough for every row of a test, and
    // reloaded on each notice of a change as the main window does.
    template <class Window>
    std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(session, host);
        // The window is made large enough that every row a test drags over has an on-screen
        // rectangle.
        window->resize(1200, 1000);
        window->show();
        // The hook holds a plain pointer. It is valid only while the returned unique_ptr lives,
        // which is why TearDown clears it.
        ui.onNotice = [shown = window.get()](const ChangeNotice&) { shown->update_Form(); };
        return window;
    }

    static SheepGridView& gridOf(const QWidget& window) { return child<SheepGridView>(window, "FlexGrid"); }
    static QCheckBox& box(const QWidget& window, int index) {
        // The checkbox names carry the filter index, and an index may be missing on one window, as
        // 5 is on the ewe window.
        return child<QCheckBox>(window, ("ChkFilter" + std::to_string(index)).c_str());
    }
    static void press(const QWidget& window, const char* button) { child<QPushButton>(window, button).click(); }

    static std::string cell(const QWidget& window, int dataRow, int column) {
        const SheepGridView& grid = gridOf(window);
        // Row numbers start at 1, so cell(window, 1, 0) reads model index (0, 0).
        return grid.model()->index(dataRow - 1, column).data().toString().toStdString();
    }
    static Texts columnOf(const QWidget& window, int column) {
        Texts texts;
        // Runs from 1 to rowCount inclusive, matching the numbering used by cell.
        for (int row = 1; row <= gridOf(window).model()->rowCount(); ++row) texts.push_back(cell(window, row, column));
        return texts;
    }

    // A click on a heading, the SheepID heading being the one of the fixed column.
    static void clickHeading(const QWidget& window, int column) {
        SheepGridView& grid = gridOf(window);
        // Column 0 has its own table view over the grid's left edge, so a click on SheepID must go
        // to that view's header.
        QHeaderView* header =
            column == 0 ? grid.sheepIDColumn().horizontalHeader() : grid.horizontalHeader();
        // A column that is scrolled out of view would have its section outside the header
        // viewport. Scrolling to it first puts the click on the heading.
        if (column > 0) grid.scrollTo(grid.model()->index(0, column));
        // The click lands at the middle of the section, away from the edges where a press would
        // resize the column instead.
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Presses on the SheepID of the first row and drags down to the last, as a person
    // selecting a range of sheep does.
    static void dragOnSheepIDs(const QWidget& window, int firstRow, int lastRow) {
        QTableView& ids = gridOf(window).sheepIDColumn();
        // The same 1-based to 0-based shift as in cell.
        auto centre = [&](int row) { return ids.visualRect(ids.model()->index(row - 1, 0)).center(); };
        QWidget* viewport = ids.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centre(firstRow));
        for (int row = firstRow + 1; row <= lastRow; ++row) {
            // Each move carries the held left button, so the view treats it as a drag and extends
            // the selection row by row before the release.
            QMouseEvent move(QEvent::MouseMove, centre(row), viewport->mapToGlobal(centre(row)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centre(lastRow));
    }

    IdleHost host;
};

// ---- the ewe window

TEST_F(FrmInfoTest, EweWindowShowsItsColumnsWithTheKeysHidden) {
    addEwe(1, 1000);
    // addEwe's second figure is days before kToday: column 21 below holds the day number kToday -
    // 1000 for this ewe.
    const auto window = open<FrmEweInfo>();
    EXPECT_EQ(window->windowTitle(), "Ewe Info");
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isModal());

    SheepGridView& grid = gridOf(*window);
    // Columns 0 to 20 are shown. Columns 21 to 23 stay hidden and carry the key values used for
    // sorting.
    ASSERT_EQ(grid.model()->columnCount(), 24);
    EXPECT_EQ(grid.model()->headerData(17, Qt::Horizontal).toString(), "Adj. 60 day Weight");
    for (int column = 0; column < 24; ++column) EXPECT_EQ(grid.isColumnHidden(column), column >= 21) << column;
    EXPECT_EQ(grid.model()->index(0, 21).data().toString().toStdString(), std::to_string(kToday - 1000));
    QTableView& ids = grid.sheepIDColumn();
    EXPECT_TRUE(ids.isVisible());
    // The SheepID view shows only column 0 and hides every other column.
    for (int column = 1; column < 24; ++column) EXPECT_TRUE(ids.isColumnHidden(column));
    // Its header is exactly one column wide, so it covers column 0 of the grid beneath and nothing
    // more.
    EXPECT_EQ(ids.horizontalHeader()->width(), ids.columnWidth(0));

    const Texts expectedBoxes = {"Dorset", "Finnsheep", "F1", "F2", "F3", "", "Suffolk offspring",
                                 "Include recent Dead/Sold", "Restrict to live Ewes that haven't lambed in 1 year"};
    for (int index = 0; index < 9; ++index) {
        // The ewe window has no box at index 5; the ram window's box 5 is "Suffolk".
        if (index == 5) {
            EXPECT_FALSE(window->findChild<QCheckBox*>("ChkFilter5"));
            continue;
        }
        EXPECT_EQ(box(*window, index).text().toStdString(), expectedBoxes[index]);
        // Boxes 0 to 4 and 6 start ticked, while the dead/sold box 7 and the restriction box 8
        // start clear.
        EXPECT_EQ(box(*window, index).isChecked(), index < 7);
    }
    EXPECT_TRUE(child<QPushButton>(*window, "cmdDone").isDefault());
    // A busy depth of 0 means every busy state the window began was ended.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmInfoTest, FlockBoxesClearedShowAllFlocksAndTheDeadSoldBoxEveryRow) {
    addEwe(1, 1000, "A", 1);
    addEwe(2, 1000, "A", 6);
    addEwe(3, 100, "L", 7);
    addEwe(4, 1000, "D", 2);
    addEwe(5, 1000, "S", 6);
    const auto window = open<FrmEweInfo>();
    // With every flock box ticked, only ewes 1 and 3 are listed. Ewe 2 appears once the flock
    // boxes are all cleared, and the dead and sold ewes 4 and 5 appear only after box 7 is ticked.
    EXPECT_EQ(columnOf(*window, 0), (Texts{"1", "3"}));
    for (int index : {0, 1, 2, 3, 4, 6}) box(*window, index).click();
    EXPECT_EQ(columnOf(*window, 0), (Texts{"1", "2", "3"}));
    box(*window, 7).click();
    EXPECT_EQ(columnOf(*window, 0), (Texts{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmInfoTest, NoEwesRowAndItsMessages) {
    const auto window = open<FrmEweInfo>();
    // An empty table still shows one placeholder row, whose cells hold "--".
    ASSERT_EQ(gridOf(*window).model()->rowCount(), 1);
    EXPECT_EQ(cell(*window, 1, 0), "No Ewes");
    for (int column = 1; column < 24; ++column) EXPECT_EQ(cell(*window, 1, column), "--");
    dragOnSheepIDs(*window, 1, 1);
    press(*window, "CmdSell");
    press(*window, "CmdMate");
    const std::string noEwes = "There are currently no ewes in the table above available to select.";
    // Selecting the placeholder row and pressing Sell or Mate gives the same message each time,
    // and no question is asked.
    EXPECT_EQ(ui.texts(), (Texts{noEwes, noEwes}));
}

TEST_F(FrmInfoTest, YearlingWeightAndYieldsDependOnAge) {
    addEwe(1, 364);
    addEwe(2, 365);
    addEwe(3, 949);
    set("Ewes", 3, "TotalBirths", 3);
    const auto window = open<FrmEweInfo>();
    // Sorting by birthdate puts the oldest ewe, 3 at 949 days, first.
    clickHeading(*window, 5);  // Birthdate, earliest first
    EXPECT_EQ(columnOf(*window, 0), (Texts{"3", "2", "1"}));
    // Ewe 1, at 364 days, gets no yearling figure in column 18, while ewe 2, at 365 days, does.
    EXPECT_EQ(columnOf(*window, 18), (Texts{"120", "120", "-Unknown"}));
    // Only ewe 3, with TotalBirths set to 3, has a figure in column 13.
    EXPECT_EQ(columnOf(*window, 13), (Texts{"1.5", "-Unknown", "-Unknown"}));
}

TEST_F(FrmInfoTest, HeadingClicksSortFirstClickOrderThenReverse) {
    for (std::int32_t id : {5, 12, 7, 30}) addEwe(id, 1000 + id);
    set("Ewes", 12, "LastLambed", dayNumber(2001, 2, 1));
    set("Ewes", 7, "LastLambed", dayNumber(2000, 12, 25));
    set("Ewes", 30, "LastLambed", dayNumber(2001, 10, 3));
    const auto window = open<FrmEweInfo>();
    SheepGridView& grid = gridOf(*window);

    // Existing comment: the first SheepID sort after opening is descending. Here that gives 30,
    // 12, 7, 5.
    clickHeading(*window, 0);  // the first SheepID sort after opening is descending
    EXPECT_EQ(columnOf(*window, 0), (Texts{"30", "12", "7", "5"}));
    clickHeading(*window, 0);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"5", "7", "12", "30"}));

    // Ascending LastLambed puts ewe 5 first because it has never lambed. Then come 7 (Dec 2000),
    // 12 (Feb 2001) and 30 (Oct 2001).
    clickHeading(*window, 10);  // LastLambed: never first, then the longest ago
    EXPECT_EQ(columnOf(*window, 0), (Texts{"5", "7", "12", "30"}));
    clickHeading(*window, 10);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"30", "12", "7", "5"}));
    clickHeading(*window, 10);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"5", "7", "12", "30"}));
    // A heading click selects the whole column, so rows 1 to 4 count as the selected rows.
    EXPECT_EQ(grid.selectedRows()->first, 1);
    EXPECT_EQ(grid.selectedRows()->last, 4);
    EXPECT_TRUE(grid.selectionModel()->isColumnSelected(10));

    // A refresh keeps the last sorted column: the next LastLambed click reverses.
    window->update_Form();
    clickHeading(*window, 10);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"30", "12", "7", "5"}));
}

class FrmEweSaleTest : public FrmInfoTest {
protected:
    // Rows 3 to 7: two detectably pregnant ewes, one lamb and two open ewes.
    void SetUp() override {
        FrmInfoTest::SetUp();
        // Eight adult ewes, except ewe 5, which is a lamb 100 days old.
        for (std::int32_t id = 1; id <= 8; ++id) addEwe(id, id == 5 ? 100 : 1000, id == 5 ? "L" : "A");
        // Ewes 3 and 4 are made pregnant. Both are then refused when sold, as the test below
        // shows.
        makePregnant(3, 40);
        makePregnant(4, 2);
        window = open<FrmEweInfo>();
        // Two clicks are needed because the first SheepID click sorts descending.
        clickHeading(*window, 0);
        clickHeading(*window, 0);  // SheepID ascending
    }
    std::unique_ptr<FrmEweInfo> window;
};

TEST_F(FrmEweSaleTest, SellingRowsThreeToSeven) {
    dragOnSheepIDs(*window, 3, 7);
    EXPECT_EQ(gridOf(*window).selectedRows()->first, 3);
    EXPECT_EQ(gridOf(*window).selectedRows()->last, 7);
    // The scripted Yes answers the confirmation question.
    ui.answers = {Answer::Yes};
    press(*window, "CmdSell");
    // Three messages in order: the confirmation, the warning about the two pregnant ewes, and the
    // summary. The confirmation's "\r" is part of the expected text.
    EXPECT_EQ(ui.texts(),
              (Texts{"Are you sure you would like to sell all sheep that are\rin rows 3 through 7 and are still on "
                     "the farm?",
                     "WARNING: 2 ineligible ewes were selected.\n"
                     "Ineligible ewes are ewes that are detectably pregnant, have died or been sold.\n"
                     "These ewes were skipped, other ewes were sold successfully.",
                     "3 out of 5 ewes were\nsold successfully."}));
    // The open adults 6 and 7 get status C, while the lamb 5 gets S.
    EXPECT_EQ(session.projectDb.scalar(R"(SELECT Count(*) FROM Ewes WHERE Status = "C")").toInt(), 2);
    EXPECT_EQ(get("Ewes", 5, "Status").toText(), "S");
    // A single notice of a sheep change is sent, and through open()'s hook it reloads the grid.
    EXPECT_EQ(ui.notices, std::vector<ChangeNotice>{{ProjectChange::Sheep}});
    // Reloaded by the refresh: the sold ewes are gone, row 1 alone is selected.
    EXPECT_EQ(columnOf(*window, 0), (Texts{"1", "2", "3", "4", "8"}));
    EXPECT_EQ(gridOf(*window).selectedRows()->first, 1);
    EXPECT_EQ(gridOf(*window).selectedRows()->last, 1);
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FrmEweSaleTest, SellAfterAHeadingClickAsksForWholeRows) {
    // Clicking a heading selects a column, not whole rows, so both Sell and Mate refuse with a
    // warning.
    clickHeading(*window, 8);
    press(*window, "CmdSell");
    press(*window, "CmdMate");
    EXPECT_EQ(ui.texts(),
              (Texts{"To sell sheep you must click their SheepID (the leftmost\ncolumn) to select the entire record.",
                     "To select a mate for sheep you must click their SheepID (the\nleftmost column) to select the "
                     "entire record."}));
    EXPECT_EQ(ui.last().icon, Icon::Warning);
}

TEST_F(FrmEweSaleTest, AnsweringNoSellsNothing) {
    dragOnSheepIDs(*window, 1, 8);
    ui.answers = {Answer::No};
    // With No as the answer, only the question is shown, and nothing is written to HealthRecords.
    press(*window, "CmdSell");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(session.projectDb.scalar(R"(SELECT Count(*) FROM HealthRecords)").toInt(), 0);
}

TEST_F(FrmEweSaleTest, RangesStillSellAndMateWithTheIndexColumnsShown) {
    addRam(500, 1000, "A", 1, 0);
    // Each ewe's index is ten times its SheepID, and every accuracy is 0.5.
    window->showIndexColumns([](std::int32_t id) {
        return std::array<std::string, 2>{std::to_string(10 * id), "0.5"};
    });
    SheepGridView& grid = gridOf(*window);
    // The two index columns come after the three hidden key columns. Columns 24 and 25 are shown
    // with a real width, while 21 to 23 stay hidden.
    ASSERT_EQ(grid.model()->columnCount(), 26);
    EXPECT_EQ(grid.model()->headerData(25, Qt::Horizontal).toString(), "Index Acc.");
    for (int column = 21; column < 26; ++column) EXPECT_EQ(grid.isColumnHidden(column), column < 24) << column;
    EXPECT_GT(grid.columnWidth(24), 0);
    EXPECT_GT(grid.columnWidth(25), 0);
    grid.doItemsLayout();  // the scroll bar's range now takes in the new columns
    // Existing comment: the best index comes first. Ewe 8, with index 80, heads the list.
    clickHeading(*window, 24);  // the best index first
    EXPECT_EQ(columnOf(*window, 0), (Texts{"8", "7", "6", "5", "4", "3", "2", "1"}));

    // Rows 1 to 3 are then ewes 8, 7 and 6, all open adults, so all three are sold.
    dragOnSheepIDs(*window, 1, 3);
    ui.answers = {Answer::Yes};
    press(*window, "CmdSell");
    EXPECT_EQ(ui.last().text, "3 out of 3 ewes were\nsold successfully.");
    for (const std::int32_t id : {6, 7, 8}) EXPECT_EQ(get("Ewes", id, "Status").toText(), "C") << id;
    // The reload applies the index function again, so the remaining ewes 1 to 5 still show 10 to
    // 50.
    EXPECT_EQ(columnOf(*window, 24), (Texts{"10", "20", "30", "40", "50"})) << "reloaded with the index";

    clickHeading(*window, 24);  // a second click: the lowest index first
    EXPECT_EQ(columnOf(*window, 0), (Texts{"1", "2", "3", "4", "5"}));
    dragOnSheepIDs(*window, 1, 2);
    // The typed ram ID 500 appears in the message zero-padded to six digits.
    ui.inputs = {"500"};
    press(*window, "CmdMate");
    EXPECT_EQ(ui.last().text, "2 out of 2 adult ewes were\nassigned to ram 000500 successfully.");
    EXPECT_EQ(get("Ewes", 1, "MatedRamID").toInt(), 500);
    EXPECT_EQ(get("Ewes", 2, "MatedRamID").toInt(), 500);
}

TEST_F(FrmInfoTest, AssigningARamWithThirtySevenMatesToTenEwes) {
    // The ram already has 37 mates, and the message gives 40 as his maximum. Only 3 of the 10
    // ewes, rows 1 to 3, can take him, which brings TotalMates to 37 + 3 = 40.
    addRam(500, 1000, "A", 6, 37);
    for (std::int32_t id = 1; id <= 10; ++id) addEwe(id, 1000);
    const auto window = open<FrmEweInfo>();
    clickHeading(*window, 0);
    clickHeading(*window, 0);
    dragOnSheepIDs(*window, 1, 10);
    ui.inputs = {"500"};
    press(*window, "CmdMate");
    EXPECT_EQ(ui.texts(), (Texts{"Not all of the selected ewes could be mated because the\n"
                                 "ram has reached his the maximum number of mates (40).\n\n"
                                 "Ewes in row 1 to 3 were assigned\n"
                                 "to ram 000500 successfully.",
                                 "3 out of 10 adult ewes were\nassigned to ram 000500 successfully."}));
    // Column 9 shows the ram for the three mated ewes and "-No Mate" for the seven others.
    EXPECT_EQ(columnOf(*window, 9), (Texts{"500", "500", "500", "-No Mate", "-No Mate", "-No Mate", "-No Mate",
                                           "-No Mate", "-No Mate", "-No Mate"}));
    EXPECT_EQ(get("Rams", 500, "TotalMates").toInt(), 40);
}

TEST_F(FrmInfoTest, TypedTextThatIsNotAWholeNumberChangesNothing) {
    addRam(1, 1000, "A", 6, 0);
    for (std::int32_t id = 2; id <= 4; ++id) addEwe(id, 1000);
    const auto window = open<FrmEweInfo>();
    // A snapshot of every ewe's mate, used to show afterwards that nothing changed.
    const std::string before = session.projectDb.scalar("SELECT group_concat(SheepID || '/' || "
                                                        "ifnull(MatedRamID, '-')) FROM Ewes").toText();
    dragOnSheepIDs(*window, 1, 3);
    // Text that starts with a number but has more after it, and empty text, are rejected in the
    // same way as any other text that is not a whole number.
    for (const char* typed : {"1 OR 1=1", "5; DELETE FROM Ewes", ""}) {
        SCOPED_TRACE(typed);
        ui.messages.clear();
        ui.inputs = {typed};
        press(*window, "CmdMate");
        EXPECT_EQ(ui.texts(), (Texts{"The SheepID you entered is not a valid number,\n"
                                     "please enter a valid number for the SheepID."}));
        EXPECT_EQ(ui.last().icon, Icon::Warning);
    }
    EXPECT_EQ(session.projectDb.scalar("SELECT group_concat(SheepID || '/' || ifnull(MatedRamID, '-')) FROM Ewes")
                  .toText(),
              before);
    EXPECT_EQ(get("Rams", 1, "TotalMates").toInt(), 0);
    // No notice is sent, so nothing is reloaded.
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(FrmInfoTest, TipsAndDone) {
    // The window is created with new and watched through a QPointer, because Done ends in a
    // deferred delete.
    QPointer<FrmEweInfo> window = new FrmEweInfo(session, host);
    window->show();
    press(*window, "CmdTips");
    EXPECT_EQ(ui.last().text, eweInfoTips());
    EXPECT_EQ(ui.last().buttons, Buttons::Ok);
    press(*window, "cmdDone");
    // Flushing the posted DeferredDelete events carries out that delete, after which the QPointer
    // must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(FrmInfoTest, EnterRunsTheFocusedButtonAndElsewhereIsDone) {
    QPointer<FrmEweInfo> window = new FrmEweInfo(session, host);
    window->show();
    window->activateWindow();
    // The window must be active before key clicks, so that they reach the focused widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    QPushButton& tips = child<QPushButton>(*window, "CmdTips");
    tips.setFocus();
    // Return on a focused button runs that button.
    QTest::keyClick(&tips, Qt::Key_Return);
    EXPECT_EQ(ui.last().text, eweInfoTips());
    EXPECT_TRUE(window->isVisible()) << "the button ran; the window stays";

    gridOf(*window).setFocus();
    // Enter on the grid runs Done, which deletes the window.
    QTest::keyClick(&gridOf(*window), Qt::Key_Enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "Enter anywhere else is Done";
}

TEST_F(FrmInfoTest, TabOrderFollowsTheScreen) {
    const auto ewes = open<FrmEweInfo>();
    const auto rams = open<FrmRamInfo>();
    const auto order = [](const QWidget& window) {
        Texts names;
        const QWidget* grid = &gridOf(window);
        // Walks the focus chain from the grid until it comes back round to the grid. Only visible
        // widgets that take Tab focus are recorded; names.empty() lets the walk leave the grid on
        // its first step.
        for (const QWidget* widget = grid; names.empty() || widget != grid; widget = widget->nextInFocusChain())
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible())
                names.push_back(widget->objectName().toStdString());
        return names;
    };
    // ChkFilter7 comes before ChkFilter6, following where the boxes sit on screen rather than
    // their numbers.
    EXPECT_EQ(order(*ewes), (Texts{"FlexGrid", "CmdSell", "CmdMate", "ChkFilter0", "ChkFilter1", "ChkFilter2",
                                   "ChkFilter3", "ChkFilter4", "ChkFilter7", "ChkFilter6", "ChkFilter8", "CmdTips",
                                   "cmdDone"}));
    EXPECT_EQ(order(*rams), (Texts{"FlexGrid", "CmdSell", "ChkFilter0", "ChkFilter1", "ChkFilter2", "ChkFilter3",
                                   "ChkFilter4", "ChkFilter7", "ChkFilter5", "ChkFilter6", "CmdTips", "cmdDone"}));
    EXPECT_FALSE(gridOf(*ewes).tabKeyNavigation()) << "Tab leaves the grid for the next control";
}

TEST_F(FrmInfoTest, ColumnWidthsSurviveReloadsAndSorts) {
    for (std::int32_t id : {1, 2, 3}) addEwe(id, 1000);
    const auto window = open<FrmEweInfo>();
    SheepGridView& grid = gridOf(*window);
    // The resize sets column 4's width, which must then outlast a filter reload, a sort and
    // update_Form.
    grid.horizontalHeader()->resizeSection(4, 201);  // as a person drags the edge of "Status"
    const int birthdate = grid.columnWidth(5);

    box(*window, 7).click();
    EXPECT_EQ(grid.columnWidth(4), 201);
    EXPECT_EQ(grid.columnWidth(5), birthdate);
    clickHeading(*window, 5);
    EXPECT_EQ(grid.columnWidth(4), 201);
    window->update_Form();
    EXPECT_EQ(grid.columnWidth(4), 201);
    EXPECT_EQ(grid.columnWidth(5), birthdate);
}

// The real message boxes over the main window and an information window: each box of a sale
// belongs to the information window, which is the active window again once they are answered.
TEST_F(FrmInfoTest, TheWindowStaysInFrontAfterItsMessages) {
    for (std::int32_t id : {1, 2, 3}) addEwe(id, 1000);
    // A real QtUi, a Session and an MDISheep share the fixture's working copy database, so the
    // message boxes shown are real modal dialogs.
    QtUi qtUi;
    Session desktop(qtUi, dir.path(), 1);
    desktop.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
    desktop.state = session.state;
    MDISheep main(desktop);
    qtUi.setMainWindow(&main);
    main.show();
    main.menus().MnuViewEweInfo->trigger();
    FrmEweInfo* window = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (auto* ewes = qobject_cast<FrmEweInfo*>(shown)) window = ewes;
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    std::vector<QWidget*> owners;
    QTimer answerer;
    // A modal box runs its own event loop, and this timer fires inside it every 5 ms. It records
    // the box's parent and presses Yes when the box offers it, otherwise Ok.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        owners.push_back(box->parentWidget());
        box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    answerer.start(5);
    dragOnSheepIDs(*window, 1, 2);
    press(*window, "CmdSell");
    answerer.stop();

    // Both the question and the summary must be parented to the information window.
    EXPECT_EQ(owners, (std::vector<QWidget*>{window, window})) << "the question and the summary";
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window) << "the main window did not come in front of it";
    EXPECT_EQ(get("Ewes", 1, "Status").toText(), "C");
}

TEST_F(FrmInfoTest, ATallerWiderWindowGivesTheGridTheRoom) {
    const auto window = open<FrmEweInfo>();
    const QSize before = gridOf(*window).size();
    window->resize(window->size() + QSize(300, 200));
    // All of the extra size goes to the grid, none of it to the controls around it.
    EXPECT_EQ(gridOf(*window).size(), before + QSize(300, 200));
}

// Opened as the main window opens it: as wide as every column needs, within the screen, and
// a good many rows high; the index columns, added later, widen a window at its normal size.
// Every heading is whole, "Index Acc." too.
TEST_F(FrmInfoTest, OpensShowingEveryColumnItCanAndWidensForTheIndexColumns) {
    // Twenty ewes, so that the height check below needs at least 15 rows.
    for (std::int32_t id = 1; id <= 20; ++id) addEwe(id, 1000);
    FrmEweInfo window(session, host);
    // The window lives on the stack, so delete-on-close is turned off to keep Qt from deleting it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    SheepGridView& grid = gridOf(window);
    const int screenWidth = window.screen()->availableGeometry().width();
    // margins is whatever space the window takes around the grid.
    const int margins = window.width() - grid.width();
    // The opening width is the width that shows every column plus the margins, capped at the
    // screen's available width.
    EXPECT_EQ(window.width(), std::min(screenWidth, grid.widthShowingEveryColumn() + margins));
    EXPECT_GE(grid.viewport()->height(), 15 * grid.verticalHeader()->defaultSectionSize());

    // The window is narrowed first, so the check below proves that the index columns widen it
    // again.
    window.resize(600, window.height());
    window.showIndexColumns([](std::int32_t id) { return std::array<std::string, 2>{std::to_string(id), "0.50"}; });
    EXPECT_EQ(window.width(), std::min(screenWidth, grid.widthShowingEveryColumn() + margins));
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (!grid.isColumnHidden(column)) {
            // Each shown column is at least as wide as its heading needs, so no heading is cut.
            EXPECT_GE(grid.columnWidth(column), grid.horizontalHeader()->sectionSizeHint(column)) << column;
        }
    }

    window.showMaximized();
    const QSize maximised = window.size();
    // Passing {} removes the index columns, and adding them back must not resize a maximised
    // window.
    window.showIndexColumns({});
    window.showIndexColumns([](std::int32_t id) { return std::array<std::string, 2>{std::to_string(id), "0.5"}; });
    EXPECT_EQ(window.size(), maximised) << "a maximised window keeps its size";
}

TEST_F(FrmInfoTest, SmallWindowIsAPlainGrid) {
    const auto window = open<FrmEweInfo>();
    const auto shown = [&](const char* name) { return child<QWidget>(*window, name).isVisible(); };
    for (const char* name : {"FlexGrid", "CmdSell", "CmdMate", "CmdTips", "cmdDone", "FrameFilters"})
        EXPECT_TRUE(shown(name)) << name;
    // A twip is 1/1440 inch. At 96 dpi, pixelsPerTwip is about 0.0667, so 3000 by 4000 twips is
    // 200 by 266 pixels, and 2000 by 8000 is 133 by 533.
    const double pixelsPerTwip = window->logicalDpiY() / 1440.0;
    // At that size only the grid is shown; the buttons and the filter frame are hidden.
    window->resize(static_cast<int>(3000 * pixelsPerTwip), static_cast<int>(4000 * pixelsPerTwip));
    EXPECT_TRUE(shown("FlexGrid"));
    for (const char* name : {"CmdSell", "CmdMate", "CmdTips", "cmdDone", "FrameFilters"})
        EXPECT_FALSE(shown(name)) << name;
    // A narrower but taller window has room for Done again, but not for Sell or the filters.
    window->resize(static_cast<int>(2000 * pixelsPerTwip), static_cast<int>(8000 * pixelsPerTwip));
    EXPECT_TRUE(shown("cmdDone"));
    EXPECT_FALSE(shown("CmdSell"));
    EXPECT_FALSE(shown("FrameFilters"));
}

TEST_F(FrmInfoTest, ReturningFromAnotherWindowReloadsReturningFromAModalBoxDoesNot) {
    for (std::int32_t id : {1, 2, 3}) addEwe(id, 1000);
    const auto window = open<FrmEweInfo>();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    clickHeading(*window, 0);  // descending
    const Texts sorted = {"3", "2", "1"};
    ASSERT_EQ(columnOf(*window, 0), sorted);

    // An application-modal widget closing and handing back activation must not reload the window:
    // the rows stay exactly as sorted.
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(columnOf(*window, 0), sorted);

    // The ewe added here shows only if the window reloads when it is activated after another
    // window.
    addEwe(4, 1000);
    QWidget mainWindow;
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(columnOf(*window, 0).size(), 4u);
}

// ---- the ram window

TEST_F(FrmInfoTest, RamWindowShowsADeadRamByHisAgeAtExit) {
    // This ram left 436 days before kToday, aged 800 − 436 = 364 days.
    addRam(7, 800, "D", 6, 12);
    set("Rams", 7, "Exitdate", kToday - 436);
    addRam(8, 1000, "A", 6, 3);
    const auto window = open<FrmRamInfo>();
    EXPECT_EQ(window->windowTitle(), "Ram Info");
    // The ram window has no Mate button.
    EXPECT_FALSE(window->findChild<QPushButton*>("CmdMate"));
    // Seventeen columns, of which 15 and 16 are the hidden keys.
    ASSERT_EQ(gridOf(*window).model()->columnCount(), 17);
    for (int column = 0; column < 17; ++column)
        EXPECT_EQ(gridOf(*window).isColumnHidden(column), column >= 15) << column;
    // Until box 7 is ticked, only the live ram 8 is listed.
    EXPECT_EQ(columnOf(*window, 0), (Texts{"8"}));
    EXPECT_EQ(box(*window, 5).text(), "Suffolk");
    box(*window, 7).click();
    // A single SheepID click sorts descending: 8, then 7.
    clickHeading(*window, 0);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"8", "7"}));
    // For the dead ram, column 6 shows his exit date and column 7 reads "-Not on farm". Columns 12
    // and 13 read "-Unknown" for him, while the live ram's column 12 shows 180.
    EXPECT_EQ(cell(*window, 2, 6), formatDate(kToday - 436));
    EXPECT_EQ(cell(*window, 2, 7), "-Not on farm");
    EXPECT_EQ(cell(*window, 2, 12), "-Unknown");
    EXPECT_EQ(cell(*window, 2, 13), "-Unknown");
    EXPECT_EQ(cell(*window, 1, 12), "180");
}

TEST_F(FrmInfoTest, SellingAnAdultALambAndADeadRam) {
    addRam(1, 1000, "A");
    addRam(2, 100, "L");
    addRam(3, 1000, "D");
    const auto window = open<FrmRamInfo>();
    // Box 7 lists the dead ram too, and the two heading clicks leave SheepIDs ascending.
    box(*window, 7).click();
    clickHeading(*window, 0);
    clickHeading(*window, 0);
    dragOnSheepIDs(*window, 1, 3);
    ui.answers = {Answer::Yes};
    press(*window, "CmdSell");
    // Unlike the ewe window, the ram confirmation does not add "and are still on the farm".
    EXPECT_EQ(ui.texts(), (Texts{"Are you sure you would like to sell all sheep that are\rin rows 1 through 3?",
                                 "WARNING: 1 ineligible rams were selected.\n"
                                 "Ineligible rams are rams that have died or been sold.\n"
                                 "These sheep were skipped, other rams were sold successfully.",
                                 "2 out of 3 rams were\nsold successfully."}));
    EXPECT_EQ(get("Rams", 1, "Status").toText(), "C");
    EXPECT_EQ(get("Rams", 2, "Status").toText(), "S");
    // Column 4 shows each status code together with its word. The dead ram keeps D.
    EXPECT_EQ(columnOf(*window, 4), (Texts{"C (Culled)", "S (Sold)", "D (Dead)"}));
}

TEST_F(FrmInfoTest, RamSortsTotalMatesAscendingAndWeightDescendingFirst) {
    addRam(1, 1000, "A", 6, 9);
    addRam(2, 1000, "A", 6, 2);
    set("Rams", 2, "currentWeight", 300);
    addRam(3, 1000, "A", 6, 5);
    set("Rams", 3, "currentWeight", 200);
    const auto window = open<FrmRamInfo>();
    // The first TotalMates click sorts ascending: 2 (2 mates), 3 (5), 1 (9).
    clickHeading(*window, 8);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"2", "3", "1"}));
    // The first weight click sorts descending: 2 (300), then 1, then 3 (200). Ram 1 keeps the
    // weight addRam gave him, which falls between the two.
    clickHeading(*window, 7);
    EXPECT_EQ(columnOf(*window, 0), (Texts{"2", "1", "3"}));
}

}  // namespace
}  // namespace tarnwick::testing
