/*
 * Covers the splash screen and its neighbours: built-in pictures, the program icon, the About box
 * and opening web pages. SplashTest opens the debug file, notes the files already in appDir and
 * shows a splash. Each of its four items has a normal picture at index 2*item and a highlighted
 * one at 2*item+1, and the tests hover and click these pictures. The New and Open items are
 * answered through the scripted ui's queued startup-options actions and file names, and the
 * resulting main window is found by scanning Qt's top-level widgets. OpenWebsiteTest swaps the
 * desktop opener for a recorder that either succeeds or fails.
 */
#include <QApplication>
#include <QPushButton>
#include <filesystem>
#include <set>

#include "project/startup.h"
#include "project/startup_options.h"
#include "ui/FrmAbout.h"
#include "ui/FrmSplash.h"
#include "ui/HoverLabel.h"
#include "ui/MDISheep.h"
#include "ui/ModResFiles.h"
#include "ui/open_website.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::click;
using testing::hover;

// Collects only the file names directly in the folder, without recursion, so two snapshots compare
// as plain sets.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Returns the first visible MDISheep among the top-level widgets, or nullptr when none is shown.
MDISheep* openMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MDISheep*>(window); main && main->isVisible()) return main;
    return nullptr;
}

class SplashTest : public testing::SessionTest {
protected:
    SplashTest() {
        // The debug file is opened before the snapshot, so sheep_info.txt is already part of
        // filesBefore.
        openDebugFile(session);
        filesBefore = filesIn(session.paths.appDir);
        splash = std::make_unique<FrmSplash>(session);
        splash->show();
    }

    // The normal (false) or highlighted (true) picture of each item that is shown.
    std::vector<bool> shownPictures() const {
        std::vector<bool> shown;
        for (int item = 0; item < FrmSplash::kItemCount; ++item) {
            // For each item, exactly one of its two pictures must be visible.
            EXPECT_NE(splash->picture(2 * item)->isVisible(), splash->picture(2 * item + 1)->isVisible());
            // Records whether the highlighted picture, at odd index 2*item+1, is the one shown.
            shown.push_back(splash->picture(2 * item + 1)->isVisible());
        }
        return shown;
    }

    std::set<std::string> filesBefore;
    std::unique_ptr<FrmSplash> splash;
};

TEST(ResourcePictures, EveryPictureIsBuiltInAtItsSize) {
    // The banner is 312x75, each item picture from kNewItem to kExitItemHighlighted is 175x35, and
    // the logo is 240x253.
    EXPECT_EQ(loadResourcePicture(kSplashBanner).size(), QSize(312, 75));
    for (int id = kNewItem; id <= kExitItemHighlighted; ++id)
        EXPECT_EQ(loadResourcePicture(id).size(), QSize(175, 35)) << id;
    EXPECT_EQ(loadResourcePicture(kLogo).size(), QSize(240, 253));
    EXPECT_EQ(loadResourceBitmap(kSimulateBitmap).size(), QSize(98, 77));
    EXPECT_EQ(loadResourceBitmap(kSimulateHighlightedBitmap).size(), QSize(98, 77));
    // The two simulate bitmaps share a size but must be different images.
    EXPECT_NE(loadResourceBitmap(kSimulateBitmap).toImage(), loadResourceBitmap(kSimulateHighlightedBitmap).toImage());
    // An id with no built-in picture yields a null picture instead of failing.
    EXPECT_TRUE(loadResourcePicture(111).isNull());
}

TEST_F(SplashTest, TheSplashStaysOutOfTheTaskBar) {
    // Masking the flags keeps only the window type, which must be exactly Qt::SplashScreen.
    EXPECT_EQ(splash->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
}

TEST(ProgramIcon, ComesAtTheSizesDesktopsAskFor) {
    const QIcon icon = programIcon();
    // Each requested square size must come back at that exact size.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
}

TEST_F(SplashTest, PicturesComeStraightFromTheProgramWithoutFiles) {
    // Showing the splash writes nothing to appDir.
    EXPECT_EQ(filesIn(session.paths.appDir), filesBefore);
    EXPECT_FALSE(testing::child<QLabel>(*splash, "ImgBanner").pixmap().isNull());
    EXPECT_EQ(shownPictures(), std::vector<bool>(4, false));
}

TEST_F(SplashTest, TheItemUnderTheMouseLightsUpAndTheBackgroundPutsAllBack) {
    // Pictures 2 and 3 belong to item 1, so hovering either lights item 1. Hovering picture 6
    // (item 3) moves the light there, and hovering the background clears it.
    hover(*splash->picture(2));
    EXPECT_EQ(shownPictures(), (std::vector<bool>{false, true, false, false}));
    hover(*splash->picture(3));
    EXPECT_EQ(shownPictures(), (std::vector<bool>{false, true, false, false}));
    hover(*splash->picture(6));
    EXPECT_EQ(shownPictures(), (std::vector<bool>{false, false, false, true}));
    hover(*splash);
    EXPECT_EQ(shownPictures(), std::vector<bool>(4, false));
}

TEST_F(SplashTest, ExitLeavesNoFileBehindButTheDebuggingOutput) {
    ASSERT_TRUE(filesBefore.count("sheep_info.txt"));
    // Picture 6 is the normal picture of the last item, which exits here.
    click(*splash->picture(6));
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(filesIn(session.paths.appDir), filesBefore);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SplashTest, NewProjectHandsOverToTheMainWindow) {
    // The scripted ui runs this on the next startup-options dialog and presses its Defaults
    // button.
    ui.startupOptions.push_back([](StartupOptions& dialog) { dialog.pressDefaults(); });
    click(*splash->picture(0));

    // The test takes ownership so the window is deleted when the test ends.
    std::unique_ptr<MDISheep> main(openMainWindow());
    ASSERT_TRUE(main);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(main->windowTitle(), "Tarnwick (this project has not been saved)");
    // "2" is the ram count that the default founders give.
    EXPECT_EQ(main->sideBar().label(2)->text(), "2") << "the founders' rams";
    // A depth of zero shows that every busy pointer taken during the load was released.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(SplashTest, CancelledOpenStaysOnTheSplash) {
    ui.fileNames.push_back("");
    // Picture 2 is the Open item; the empty queued name cancels its file dialog.
    click(*splash->picture(2));
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(openMainWindow(), nullptr);
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "MSAccess Database Files (*.mdb)|*.mdb|All Files (*.*)|*.*|");
}

TEST_F(SplashTest, AFailedOpenStaysOnTheSplash) {
    // A file that is not a database makes the open fail with a message and leaves the splash up.
    dir.write("broken.mdb", "not a database");
    ui.fileNames.push_back(dir.file("broken.mdb"));
    click(*splash->picture(2));
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(openMainWindow(), nullptr);
    EXPECT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST(AboutBox, ShowsTheLogoAndClosesWithOk) {
    FrmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Tarnwick");
    EXPECT_EQ(testing::child<QLabel>(about, "LblProduct").text(), "Tarnwick");
    EXPECT_FALSE(testing::child<QLabel>(about, "ImgLogo").pixmap().isNull());
    QPushButton& ok = testing::child<QPushButton>(about, "CmdOK");
    EXPECT_TRUE(ok.isDefault());
    ok.click();
    EXPECT_FALSE(about.isVisible());
}

class OpenWebsiteTest : public ::testing::Test {
protected:
    testing::ScriptedUi ui;
    std::vector<QUrl> opened;
    UrlOpener recording(bool succeeds) {
        // Each call records the URL and returns succeeds, in place of the desktop opener.
        return [this, succeeds](const QUrl& url) {
            opened.push_back(url);
            return succeeds;
        };
    }
};

TEST_F(OpenWebsiteTest, HandsWebAddressesAndLocalFilesToTheDesktop) {
    testing::TestDir dir;
    dir.write("index.html", "<html></html>");
    openWebsite(ui, "https://en.wikipedia.org/wiki/Sheep_husbandry", recording(true));
    // A local path reaches the opener as a file URL built with QUrl::fromLocalFile.
    openWebsite(ui, dir.file("index.html"), recording(true));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl("https://en.wikipedia.org/wiki/Sheep_husbandry"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(QString::fromStdString(dir.file("index.html"))));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OpenWebsiteTest, WarnsWhenNothingOpensThePage) {
    openWebsite(ui, "https://en.wikipedia.org/wiki/Domestic_sheep_reproduction", recording(false));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    // The text is built from the page address, a reason line, an error number and fixed advice
    // lines, all joined with "\n".
    EXPECT_EQ(ui.last().text,
              "Error opening the following web page:\n"
              "  https://en.wikipedia.org/wiki/Domestic_sheep_reproduction\n"
              "No program on this computer opens web pages (no web browser is set up).\n"
              "The error number was: 31\n\n"
              "This could be that you don't have a browser registered to\n"
              "open web pages, because you were not able to make a\n"
              "connection to the website, or because local documentation\n"
              "files are missing from your computer.");
}

TEST_F(OpenWebsiteTest, AMissingLocalPageIsNotHandedOn) {
    // A local path whose file does not exist is never passed to the opener; instead the message
    // carries the missing-file reason and number 2.
    openWebsite(ui, "/no/such/documentation/index.html", recording(true));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.last().text.find("The page is not on this computer: the file is missing.\n"
                                  "The error number was: 2\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tarnwick
