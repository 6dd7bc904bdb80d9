/*
 * Tests the guide window that shows the program's help pages inside the program. The fixture
 * writes two HTML pages into a temporary documentation folder and points the session's resource
 * folder at it. Each test opens the guide either through the main window's menu or by calling
 * FrmGuide::showPage directly. FrmGuide::openWindow returns the guide window that is open, or null
 * when there is none. The tests check that a second request reuses the window, that links and the
 * Back and Forward actions move between pages, that find ignores case and wraps, and that a
 * missing index leaves no window.
 */
#include <QAction>
#include <QLineEdit>
#include <QTextBrowser>
#include <filesystem>

#include "shell_fixture.h"
#include "ui/FrmGuide.h"

namespace tarnwick {
namespace {

using testing::child;
using testing::MainWindowTest;

// The guide's pages in the program's documentation folder: a contents page that links to a
// second page, to a place on itself and to the web.
class GuideWindowTest : public MainWindowTest {
protected:
    GuideWindowTest() {
        // The folder is created before the two pages are written into it. The resource folder is
        // then pointed at the temporary folder, so documentationIndex names the index.html written
        // here.
        std::filesystem::create_directories(dir.path() / "documentation");
        dir.write("documentation/index.html",
                  "<html><head><title>Contents</title></head><body><h1>Contents</h1>"
                  "<p><a href=\"culling.html\">Culling</a> <a href=\"https://example.org/\">web</a></p>"
                  "<p>A flock grows past what the farm can feed.</p></body></html>");
        dir.write("documentation/culling.html",
                  "<html><head><title>Culling</title></head><body><p>Sell old ewes.</p></body></html>");
        session.paths.resourceDir = dir.path();
    }
    // Deletes whatever guide window a test left open, so the next test starts without one. When
    // openWindow returns null, deleting it does nothing.
    ~GuideWindowTest() override { delete FrmGuide::openWindow(); }

    // Only the file name of the browser's source is compared, so the checks do not depend on where
    // the temporary folder lies.
    static QString page(const FrmGuide& guide) { return guide.browser().source().fileName(); }
};

TEST_F(GuideWindowTest, HelpShowsTheGuideInsideTheProgramWithoutABrowser) {
    MDISheep& main = openWindow();
    main.menus().MnuTarnwickDocumentation->trigger();
    // The menu must open the page without producing any message, such as a report of a missing
    // guide.
    EXPECT_TRUE(ui.messages.empty());
    FrmGuide* guide = FrmGuide::openWindow();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(page(*guide), "index.html");
    // The title is a fixed prefix followed by the <title> of the page shown.
    EXPECT_EQ(guide->windowTitle(), "Tarnwick Guide - Contents");
    // The menu item uses the platform's standard Help Contents key.
    EXPECT_EQ(main.menus().MnuTarnwickDocumentation->shortcut(), QKeySequence(QKeySequence::HelpContents));

    // Asked again, the same window shows the page.
    main.menus().MnuTarnwickDocumentation->trigger();
    // A second trigger brings back the same window instead of creating another.
    EXPECT_EQ(FrmGuide::openWindow(), guide);
}

TEST_F(GuideWindowTest, LinksGoForwardAndBackAndFindLooksInThePage) {
    ASSERT_TRUE(FrmGuide::showPage(QString::fromStdString(session.paths.documentationIndex())));
    FrmGuide& guide = *FrmGuide::openWindow();
    QAction& back = child<QAction>(guide, "GuideBack");
    // There is no history yet, so Back starts disabled.
    EXPECT_FALSE(back.isEnabled());

    // Emitting anchorClicked follows the relative link directly, without having to find where the
    // link lies on screen.
    emit guide.browser().anchorClicked(QUrl("culling.html"));
    EXPECT_EQ(page(guide), "culling.html");
    ASSERT_TRUE(back.isEnabled());
    back.trigger();
    EXPECT_EQ(page(guide), "index.html");
    EXPECT_TRUE(child<QAction>(guide, "GuideForward").isEnabled());

    child<QAction>(guide, "GuideFind").trigger();
    QLineEdit& text = child<QLineEdit>(guide, "GuideFindText");
    EXPECT_TRUE(text.isVisible());
    QTest::keyClicks(&text, "farm can feed");
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_EQ(guide.browser().textCursor().selectedText(), "farm can feed");
    // The cursor is left after "farm can feed", and "flock" comes earlier in that paragraph. This
    // find succeeds only by going round from the top, in addition to ignoring case.
    EXPECT_TRUE(guide.find("FLOCK")) << "finding ignores case";
    EXPECT_TRUE(guide.find("Contents")) << "finding goes round from the top";
    EXPECT_FALSE(guide.find("no such words"));
}

TEST_F(GuideWindowTest, AMissingGuideIsReportedNotShownEmpty) {
    std::filesystem::remove(session.paths.documentationIndex());
    EXPECT_FALSE(FrmGuide::showPage(QString::fromStdString(session.paths.documentationIndex())));
    // A failed showPage must leave no empty window behind.
    EXPECT_EQ(FrmGuide::openWindow(), nullptr);
}

}  // namespace
}  // namespace tarnwick
