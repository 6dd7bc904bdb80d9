// The keyboard reaches every command of the main window and the splash: mnemonics and
// shortcuts, and Space or Enter on the pictures and labels that are clicked with the mouse.
#include <QAction>
#include <QMenuBar>

#include "ui/FrmSplash.h"
#include "ui/HoverLabel.h"
#include "ui/MenuStrip.h"
#include "ui/SideBar.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

using testing::MainWindowTest;

class KeyboardTest : public MainWindowTest {
protected:
    MDISheep& openActiveWindow() {
        MDISheep& main = openWindow();
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }
};

TEST_F(KeyboardTest, MenusHaveMnemonicsAndTheUsualShortcuts) {
    MDISheep& main = openWindow();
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
    EXPECT_EQ(m.MnuSimulatePeriods->text().remove('&'), "Simulate several periods...");
}

TEST_F(KeyboardTest, ViewItemsFollowTheStripLabelsAndSwitchViews) {
    MDISheep& main = openActiveWindow();
    const MainMenuBar& m = main.menus();
    EXPECT_TRUE(m.MnuViewMatings->isChecked());
    EXPECT_FALSE(m.MnuViewReports->isEnabled()) << "the grey Reports label";

    QTest::keyClick(&main, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell");
    EXPECT_TRUE(m.MnuViewSellBuy->isChecked());
    EXPECT_FALSE(m.MnuViewMatings->isChecked());
    QTest::keyClick(&main, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell") << "no Reports view in the first year";
    EXPECT_TRUE(ui.messages.empty());

    session.state.reportsAvailable = true;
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
    QTest::keyClick(&main, Qt::Key_F5);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 3, 14));

    HoverLabel& simulate = *main.sideBar().simulatePicture();
    EXPECT_EQ(simulate.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(simulate.accessibleName(), "Simulate 73 day Orba Period");
    simulate.setFocus();
    QTest::keyClick(&simulate, Qt::Key_Space);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 5, 26));
}

TEST_F(KeyboardTest, EnterOnAStripLabelOpensItsView) {
    MDISheep& main = openActiveWindow();
    HoverLabel& sell = *main.menuStrip().label(MDISheep::kSellLabel);
    EXPECT_EQ(sell.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(sell.accessibleName(), "Sell/Buy view");
    sell.setFocus();
    QTest::keyClick(&sell, Qt::Key_Enter);
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell");

    HoverLabel& reports = *main.menuStrip().label(MDISheep::kReportsLabel);
    reports.setFocus();
    QTest::keyClick(&reports, Qt::Key_Space);
    EXPECT_EQ(ui.last().text, "Reports are not available until the simulation has been run for 1 year.");
}

TEST_F(KeyboardTest, TabLightsUpTheSplashItemsAndEnterChoosesOne) {
    FrmSplash splash(session);
    splash.show();
    splash.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
    for (int index = 0; index < 2 * FrmSplash::kItemCount; ++index)
        EXPECT_FALSE(splash.picture(index)->accessibleName().isEmpty()) << index;

    ASSERT_TRUE(splash.picture(0)->hasFocus());
    EXPECT_FALSE(splash.picture(1)->isVisible()) << "nothing lights up before a key is pressed";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(splash.picture(3)->isVisible()) << "the open-project item lights up";
    EXPECT_TRUE(splash.picture(3)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(splash.picture(1)->hasFocus()) << "back to the new-project item, lit";
    EXPECT_FALSE(splash.picture(3)->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    testing::hover(splash);
    EXPECT_TRUE(splash.picture(2)->hasFocus()) << "the mouse leaves the focus on its item";
    ui.fileNames.push_back("");  // the open dialog cancelled
    QTest::keyClick(splash.picture(2), Qt::Key_Return);
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace tarnwick
