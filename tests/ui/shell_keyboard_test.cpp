// The keyboard reaches every command of the main window and the splash: mnemonics and
// shortcuts, and Space or Enter on the pictures and labels that are clicked with the mouse.
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <set>

#include "ui/FrmSplash.h"
#include "ui/HoverLabel.h"
#include "ui/MenuStrip.h"
#include "ui/SideBar.h"
#include "shell_fixture.h"
#include "ui/window_layout.h"

namespace tarnwick {
namespace {

using testing::MainWindowTest;

// Fixture for key-press tests. openActiveWindow raises the window and waits for it to become
// active, because window shortcuts and focus moves reach only the active window.
class KeyboardTest : public MainWindowTest {
protected:
    MDISheep& openActiveWindow() {
        MDISheep& main = openWindow();
        main.activateWindow();
        // EXPECT rather than ASSERT, because a helper that returns a reference cannot use ASSERT.
        // A window that never activates fails here, and the key checks that follow then fail too.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }
};

TEST_F(KeyboardTest, MenusHaveMnemonicsAndTheUsualShortcuts) {
    MDISheep& main = openWindow();
    // Each top-level menu title must start with '&', so Alt with its first letter opens it.
    for (QAction* menu : main.menuBar()->actions())
        EXPECT_TRUE(menu->text().startsWith(QChar(u'&'))) << menu->text().toStdString();
    const MainMenuBar& m = main.menus();
    const std::vector<std::pair<QAction*, const char*>> shortcuts{
        {m.MnuNew, "Ctrl+N"},           {m.MnuOpen, "Ctrl+O"},           {m.MnuSave, "Ctrl+S"},
        {m.MnuSaveAs, "Ctrl+Shift+S"},  {m.MnuExit, "Ctrl+Q"},           {m.MnuSimulatePeriod, "F5"},
        {m.MnuSimulatePeriods, "Ctrl+F5"}, {m.MnuViewMatings, "Ctrl+1"}, {m.MnuViewSellBuy, "Ctrl+2"},
        {m.MnuViewReports, "Ctrl+3"},
    };
    for (const auto& [action, keys] : shortcuts)
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << action->text().toStdString();
    // The '&' is removed so the check holds wherever the mnemonic sits in the caption.
    EXPECT_EQ(m.MnuSimulatePeriods->text().remove('&'), "Simulate several periods...");
}

TEST_F(KeyboardTest, ViewItemsFollowTheStripLabelsAndSwitchViews) {
    MDISheep& main = openActiveWindow();
    const MainMenuBar& m = main.menus();
    EXPECT_TRUE(m.MnuViewMatings->isChecked());
    EXPECT_FALSE(m.MnuViewReports->isEnabled()) << "the grey Reports label";

    // Ctrl+2 switches the view and also moves the check mark from Matings to Sell/Buy.
    QTest::keyClick(&main, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell");
    EXPECT_TRUE(m.MnuViewSellBuy->isChecked());
    EXPECT_FALSE(m.MnuViewMatings->isChecked());
    // Ctrl+3 while Reports is unavailable neither switches the view nor shows a message, unlike a
    // click on the grey label.
    QTest::keyClick(&main, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell") << "no Reports view in the first year";
    EXPECT_TRUE(ui.messages.empty());

    session.state.reportsAvailable = true;
    // Update_Menu is called after the flag is set so that the menu re-reads it.
    main.Update_Menu(-1, true);
    EXPECT_TRUE(m.MnuViewReports->isEnabled());
    QTest::keyClick(&main, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmReport");
    QTest::keyClick(&main, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmMatings");
}

TEST_F(KeyboardTest, F5AndSpaceOnTheSimulatePictureRunAPeriod) {
    addFounders();
    MDISheep& main = openActiveWindow();
    // From the start date of 01/01/2000, one 73-day period ends on 14 March 2000 (31 + 29 + 13
    // days).
    QTest::keyClick(&main, Qt::Key_F5);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 3, 14));

    HoverLabel& simulate = *main.sideBar().simulatePicture();
    // StrongFocus lets the picture take the focus by Tab or by click, and its accessible name
    // repeats the caption of its tooltip.
    EXPECT_EQ(simulate.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(simulate.accessibleName(), "Simulate 73 day Orba Period");
    simulate.setFocus();
    // Space on the focused picture runs a second period: 14 March plus 73 days is 26 May.
    QTest::keyClick(&simulate, Qt::Key_Space);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 5, 26));
}

TEST_F(KeyboardTest, EnterOnAStripLabelOpensItsView) {
    MDISheep& main = openActiveWindow();
    HoverLabel& sell = *main.menuStrip().label(MDISheep::kSellLabel);
    EXPECT_EQ(sell.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(sell.accessibleName(), "Sell/Buy view");
    sell.setFocus();
    // Enter on a focused label acts like a click on it.
    QTest::keyClick(&sell, Qt::Key_Enter);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell");

    HoverLabel& reports = *main.menuStrip().label(MDISheep::kReportsLabel);
    reports.setFocus();
    // Space on the grey Reports label gives the same explanation a mouse click gives.
    QTest::keyClick(&reports, Qt::Key_Space);
    EXPECT_EQ(ui.last().text, "Reports are not available until the simulation has been run for 1 year.");
}

// Tab goes round the whole window: the view labels, the view's controls, the simulate picture
// and the auto-mate box, each showing it has the focus.
TEST_F(KeyboardTest, TabReachesTheViewLabelsTheSimulatePictureAndAutoMate) {
    MDISheep& main = openActiveWindow();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &main);
    // The set keeps each widget that held the focus after any of the hundred presses. It checks
    // what was reached, not the order; the order is checked further down.
    std::set<QWidget*> reached;
    for (int press = 0; press < 100; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (const int label : {MDISheep::kMatingsLabel, MDISheep::kSellLabel, MDISheep::kReportsLabel})
        EXPECT_TRUE(reached.count(main.menuStrip().label(label))) << "label " << label;
    EXPECT_TRUE(reached.count(main.sideBar().simulatePicture()));
    EXPECT_TRUE(reached.count(main.sideBar().autoMateBox()));
    // Reaching the view's first tab stop shows that Tab comes back into the view.
    EXPECT_TRUE(reached.count(tabStops(*main.currentView()).front())) << "and back into the view";

    // In the order on the screen: the labels, the view, then the side bar.
    main.menuStrip().label(MDISheep::kReportsLabel)->setFocus();
    // Tab from the last strip label enters the view at its first control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabStops(*main.currentView()).front());
    tabStops(*main.currentView()).back()->setFocus();
    // Tab from the view's last control leaves for the simulate picture.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), main.sideBar().simulatePicture());
    // Two presses take the focus from the picture to the auto-mate box, then round to the Matings
    // label, so the chain wraps.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), main.menuStrip().label(MDISheep::kMatingsLabel));
    // Backtab from the Matings label returns to the auto-mate box, so the chain wraps both ways.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), main.sideBar().autoMateBox());
}

TEST_F(KeyboardTest, AutoMateHasAMenuItemAndShortcutThatFollowTheBox) {
    MDISheep& main = openActiveWindow();
    QAction& item = *main.menus().MnuAutoMate;
    EXPECT_EQ(item.shortcut(), QKeySequence("Ctrl+M"));
    // Ctrl+M flips the session switch, the side bar box and the menu check together.
    QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(session.state.autoMate);
    EXPECT_TRUE(main.sideBar().autoMateBox()->isChecked());
    EXPECT_TRUE(item.isChecked());
    // Clicking the box works the other way round: it clears the switch and unchecks the menu item.
    main.sideBar().autoMateBox()->click();
    EXPECT_FALSE(session.state.autoMate);
    EXPECT_FALSE(item.isChecked());
}

// Without a window manager nothing hands the keyboard back to the main window: it takes it
// itself when shown and after the dialogs it runs.
TEST_F(KeyboardTest, TheMainWindowTakesTheFocusWhenShownAndAfterADialog) {
    addFounders();
    MDISheep& main = openWindow();
    // There is no activateWindow call here, unlike in openActiveWindow.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main)) << "made active without being asked";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The focus lands inside the current view rather than on the menu strip.
    EXPECT_TRUE(main.currentView()->isAncestorOf(QApplication::focusWidget())) << "the view's first control";

    // A second top-level widget takes the activation away, so the main window has to take it back
    // itself.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Runs one period through the progress window; afterwards the date has moved 73 days.
    main.simulatePeriod();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << "after the progress window";
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 3, 14));

    main.showEweInfo();
    QWidget* info = nullptr;
    // The information window is found among the top-level widgets by its object name.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "FrmEweInfo") info = window;
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    // Closing it has to hand the activation back to the main window.
    info->close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << "after an information window closed";
}

TEST_F(KeyboardTest, TabLightsUpTheSplashItemsAndEnterChoosesOne) {
    FrmSplash splash(session);
    splash.show();
    splash.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
    // Each picture, lit or not, has an accessible name; there are two per item.
    for (int index = 0; index < 2 * FrmSplash::kItemCount; ++index)
        EXPECT_FALSE(splash.picture(index)->accessibleName().isEmpty()) << index;

    ASSERT_TRUE(splash.picture(0)->hasFocus());
    // At first picture 0 holds the focus and picture 1 stays hidden.
    EXPECT_FALSE(splash.picture(1)->isVisible()) << "nothing lights up before a key is pressed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from picture 0 puts the focus on picture 3 and shows it.
    EXPECT_TRUE(splash.picture(3)->isVisible()) << "the open-project item lights up";
    EXPECT_TRUE(splash.picture(3)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab moves the focus to picture 1 and hides picture 3 again, so only the focused item is
    // lit.
    EXPECT_TRUE(splash.picture(1)->hasFocus()) << "back to the new-project item, lit";
    EXPECT_FALSE(splash.picture(3)->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    testing::hover(splash);
    EXPECT_TRUE(splash.picture(2)->hasFocus()) << "the mouse leaves the focus on its item";
    ui.fileNames.push_back("");  // the open dialog cancelled
    // Return chooses the focused item and opens the file dialog once. With that dialog cancelled,
    // the splash stays shown.
    QTest::keyClick(splash.picture(2), Qt::Key_Return);
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace tarnwick
