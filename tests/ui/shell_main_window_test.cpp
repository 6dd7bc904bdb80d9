/*
 * Checks the main window through the MainWindowTest fixture: its caption, the view labels on the
 * menu strip with their current, available and unavailable looks, the side bar counts, the menus,
 * the information windows and the save and close prompts. Each test sets session.state and rows in
 * session.projectDb and then calls openWindow, or changes them later and calls projectChanged,
 * because changes made behind an open window wait for that notice. The fixture's ui stands in for
 * dialogs. Tests queue answers, file names and inputs in it beforehand, then read back the
 * messages, file dialogs and notices it recorded. Menu items are driven with trigger, and labels
 * with the click and hover helpers.
 */
#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "classroom/scenario_record.h"
#include "flock_views/side_bar.h"
#include "project/startup_options.h"
#include "report/feed_budget.h"
#include "ui/HoverLabel.h"
#include "ui/MenuStrip.h"
#include "ui/ModResFiles.h"
#include "ui/SheepList.h"
#include "ui/SideBar.h"
#include "ui/open_website.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::click;
using testing::hover;
using testing::kBlue;
using testing::kGrey;
using testing::kRed;
using testing::MainWindowTest;
using testing::textColour;

// Indices of side bar rows, as read through sideBarText.
constexpr int kEweLambsCount = 8;
constexpr int kNotLambedCount = 11;

// Shorthand for one view label on the strip, chosen by one of the MDISheep label constants; the
// pointer is dereferenced unchecked.
QLabel& menuLabel(MDISheep& window, int index) { return *window.menuStrip().label(index); }

TEST_F(MainWindowTest, NeverSavedProjectSaysSoAndCtrlSAsksForAName) {
    MDISheep& main = openWindow();
    // A project with no file yet says so in the caption instead of naming a path.
    EXPECT_EQ(main.windowTitle(), "Tarnwick (this project has not been saved)");
    EXPECT_TRUE(main.menus().MnuSaveAs->isEnabled());
    ASSERT_TRUE(main.menus().MnuSave->isEnabled());
    // Save stays enabled, with the standard Save key, even when there is no file name yet.
    EXPECT_EQ(main.menus().MnuSave->shortcut(), QKeySequence(QKeySequence::Save));

    const std::string target = dir.file("farm.mdb");
    ui.fileNames.push_back(target);
    // Save on a never-saved project falls through to Save As. It takes the queued name from one
    // file dialog, writes the file and puts the path in the caption.
    main.menus().MnuSave->trigger();
    ASSERT_EQ(ui.fileDialogs.size(), 1u) << "a project never saved is asked a name for";

    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(main.windowTitle(), QString::fromStdString("Tarnwick (" + target + ")"));
    EXPECT_TRUE(main.menus().MnuSave->isEnabled());
    EXPECT_EQ(ui.last().text, "Simulation saved to:\n" + target);
}

TEST_F(MainWindowTest, TheCaptionNamesTheStudentAndSaysWhenTheProjectIsReadOnly) {
    MDISheep& main = openWindow();
    // The scenario record stored in the project supplies the student name for the caption.
    ScenarioRecord record;
    record.scenarioId = "class";
    record.studentName = "Ann Lee";
    writeScenarioRecord(session.projectDb, record);
    session.state.readOnly = true;
    // projectChanged(Project) makes the window rebuild its caption from the record and the
    // read-only flag; each suffix follows " - ".
    main.projectChanged(ProjectChange::Project);
    EXPECT_EQ(main.windowTitle(), "Tarnwick (this project has not been saved) - Ann Lee - read-only");

    // A record marked as a scenario leaves the student name out, and clearing readOnly removes
    // that suffix.
    record.isScenario = true;
    writeScenarioRecord(session.projectDb, record);
    session.state.readOnly = false;
    main.projectChanged(ProjectChange::Project);
    EXPECT_EQ(main.windowTitle(), "Tarnwick (this project has not been saved)") << "a scenario is no one's farm";
}

TEST_F(MainWindowTest, ReportsLabelIsGreyUntilAYearHasPassedAndSaysWhy) {
    MDISheep& main = openWindow();
    QLabel& reports = menuLabel(main, MDISheep::kReportsLabel);
    EXPECT_EQ(main.labelState(MDISheep::kReportsLabel), MDISheep::kUnavailable);
    EXPECT_EQ(textColour(reports), kGrey);

    // Hovering an unavailable label leaves it grey.
    hover(reports);
    EXPECT_EQ(textColour(reports), kGrey) << "an unavailable label never turns red";

    // A click on it explains why in a plain Ok message, and the Matings view stays.
    click(reports);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "Reports are not available until the simulation has been run for 1 year.");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(ui.last().buttons, Buttons::Ok);
    EXPECT_EQ(main.currentView()->objectName(), "FrmMatings");
}

TEST_F(MainWindowTest, LabelsShowTheCurrentViewUnderlinedAndTurnRedUnderTheMouse) {
    MDISheep& main = openWindow();
    QLabel& matings = menuLabel(main, MDISheep::kMatingsLabel);
    QLabel& sell = menuLabel(main, MDISheep::kSellLabel);
    // On opening, Matings is the current view and is underlined. The other labels are blue and not
    // underlined, and the Options label is hidden.
    EXPECT_EQ(main.labelState(MDISheep::kMatingsLabel), MDISheep::kCurrent);
    EXPECT_TRUE(matings.font().underline());
    EXPECT_FALSE(sell.font().underline());
    EXPECT_EQ(textColour(sell), kBlue);
    EXPECT_FALSE(menuLabel(main, MDISheep::kOptionsLabel).isVisible());

    // Only the label under the mouse turns red.
    hover(sell);
    EXPECT_EQ(textColour(sell), kRed);
    EXPECT_EQ(textColour(matings), kBlue);

    // Moving onto another widget restores blue, and the current label keeps its underline after
    // the mouse leaves it.
    hover(main.sideBar());
    EXPECT_EQ(textColour(sell), kBlue) << "the label loses its red once the mouse leaves it";
    hover(matings);
    hover(main.menuStrip());
    EXPECT_EQ(textColour(matings), kBlue);
    EXPECT_TRUE(matings.font().underline());
}

TEST_F(MainWindowTest, SimulatePictureLightsUpOnlyUnderTheMouse) {
    MDISheep& main = openWindow();
    HoverLabel& picture = *main.sideBar().simulatePicture();
    // Both looks are loaded from the resource bitmaps, so the test compares pixels rather than
    // names.
    const QImage normal = loadResourceBitmap(kSimulateBitmap).toImage();
    const QImage highlighted = loadResourceBitmap(kSimulateHighlightedBitmap).toImage();
    // Stops the test if the plain bitmap did not load.
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(picture.pixmap().toImage(), normal);
    EXPECT_EQ(picture.toolTip(), "Simulate 73 day Orba Period");

    hover(picture);
    EXPECT_EQ(picture.pixmap().toImage(), highlighted);
    // Hovering the auto-mate box takes the mouse off the picture, and the picture goes back to its
    // plain bitmap.
    hover(*main.sideBar().autoMateBox());
    EXPECT_EQ(picture.pixmap().toImage(), normal);
}

TEST_F(MainWindowTest, ClickingTheCurrentLabelDoesNothingAndSwitchingDestroysTheOldView) {
    // A date a year on, with reportsAvailable set, makes the Reports label clickable.
    session.state.curDate = dayNumber(2001, 1, 1);
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    QMdiArea& clientArea = testing::child<QMdiArea>(main, "ClientArea");

    // A QPointer turns null when the widget it watches is deleted, which is how these tests see
    // that a view was destroyed.
    QPointer<ViewWindow> matings = main.currentView();
    ASSERT_TRUE(matings);
    // Clicking the current label keeps the very same view object and shows no message.
    click(menuLabel(main, MDISheep::kMatingsLabel));
    EXPECT_EQ(main.currentView(), matings.data());
    EXPECT_TRUE(ui.messages.empty());

    // Switching deletes the old view and moves the current state and the underline to the new
    // label.
    click(menuLabel(main, MDISheep::kSellLabel));
    EXPECT_TRUE(matings.isNull()) << "the old view window no longer exists";
    EXPECT_EQ(main.currentView()->objectName(), "FrmSell");
    EXPECT_EQ(main.labelState(MDISheep::kSellLabel), MDISheep::kCurrent);
    EXPECT_EQ(main.labelState(MDISheep::kMatingsLabel), MDISheep::kAvailable);
    EXPECT_TRUE(menuLabel(main, MDISheep::kSellLabel).font().underline());
    EXPECT_FALSE(menuLabel(main, MDISheep::kMatingsLabel).font().underline());

    QPointer<ViewWindow> sell = main.currentView();
    click(menuLabel(main, MDISheep::kReportsLabel));
    EXPECT_TRUE(sell.isNull());
    EXPECT_EQ(main.currentView()->objectName(), "FrmReport");
    // After two switches the MDI area holds a single subwindow, so the old views leave no frames
    // behind.
    EXPECT_EQ(clientArea.subWindowList().size(), 1);
}

TEST_F(MainWindowTest, ViewsFillTheClientAreaWithoutATitleBar) {
    MDISheep& main = openWindow();
    // The view sits inside a frameless QMdiSubWindow.
    const QWidget* frame = main.currentView()->parentWidget();
    ASSERT_NE(dynamic_cast<const QMdiSubWindow*>(frame), nullptr);
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    // Sizes are given in twips, 1440 to the inch, and turned into pixels with the logical DPI. At
    // 96 DPI the 50-twip margin is qRound(3.33) = 3 pixels, and the 7404-twip width is
    // qRound(493.6) = 494 pixels.
    const QSize margin(qRound(50.0 * main.logicalDpiX() / 1440), qRound(50.0 * main.logicalDpiY() / 1440));
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(margin.width(), margin.height()));
    EXPECT_GE(frame->width(), qRound(7404.0 * main.logicalDpiX() / 1440)) << "at least its layout size";
    const QWidget& clientArea = *testing::child<QMdiArea>(main, "ClientArea").viewport();
    // The two margins together make 100 twips, which is qRound(6.67) = 7 pixels at 96 DPI, and the
    // frame is the viewport size less that total.
    const QSize margins(qRound(100.0 * main.logicalDpiX() / 1440), qRound(100.0 * main.logicalDpiY() / 1440));
    EXPECT_EQ(frame->size(), clientArea.size() - margins) << "the view fills the client area beside its margins";
}

TEST_F(MainWindowTest, ResetMakesTheMatingsViewAfresh) {
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    QPointer<ViewWindow> first = main.currentView();
    // reset_MDISheep destroys the current view even when it is already Matings, and builds a new
    // one.
    main.reset_MDISheep();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(main.currentView()->objectName(), "FrmMatings");

    click(menuLabel(main, MDISheep::kReportsLabel));
    QPointer<ViewWindow> report = main.currentView();
    // With the flag cleared before the reset, the Reports view is replaced by Matings and its
    // label turns unavailable.
    session.state.reportsAvailable = false;
    main.reset_MDISheep();
    EXPECT_TRUE(report.isNull());
    EXPECT_EQ(main.currentView()->objectName(), "FrmMatings");
    EXPECT_EQ(main.labelState(MDISheep::kReportsLabel), MDISheep::kUnavailable);
}

TEST_F(MainWindowTest, SideBarCountsTheFlock) {
    // Four rams and two ewes, with mixed status codes and ages.
    addRam(1, "A", 800);
    addRam(2, "A", 800);
    addRam(3, "L", 100);
    addRam(4, "D", 800);
    addEwe(5, "A", 800, "Null");
    addEwe(6, "S", 100);
    MDISheep& main = openWindow();

    EXPECT_EQ(sideBarText(1), "01/01/2000");
    EXPECT_EQ(main.sideBar().yearLabel()->text(), "Year 1");
    // Row 2 shows 2 although four rams were added, so not every ram is counted there. The ewe
    // lambs row counts none of these six.
    EXPECT_EQ(sideBarText(2), "2");
    EXPECT_EQ(sideBarText(4), "1");
    EXPECT_EQ(sideBarText(6), "1");
    EXPECT_EQ(sideBarText(kEweLambsCount), "0") << "a flock with no ewe lambs";
    // Row 9 holds a caption rather than a count.
    EXPECT_EQ(main.sideBar().label(9)->text(), "Ewe Lambs:");
}

TEST_F(MainWindowTest, ARefreshThatFailsIsToldInTheStatusBarWithDebuggingOff) {
    MDISheep& main = openWindow();
    // With the debug log closed, a refresh failure goes to the status bar.
    ASSERT_FALSE(session.debug.isOpen());
    // Dropping a table makes the next side bar query fail.
    session.projectDb.Execute("DROP TABLE Rams");
    main.projectChanged(ProjectChange::Sheep);
    // The message quotes the database error and warns that the figures may be stale.
    EXPECT_EQ(main.statusBar()->currentMessage(),
              "Refreshing the side bar failed: no such table: Rams. It may show what it showed before.");
}

TEST_F(MainWindowTest, EwesOver438DaysOldThatHaveNotLambedAreCounted) {
    MDISheep& main = openWindow();
    const int today = session.state.curDate;
    // Each case is one ewe: its age in days, its last lambing as a day number or "Null", and
    // whether row 11 should count it.
    struct Case {
        int age;
        std::string lastLambed;
        bool counted;
    };
    // These are the boundaries. A ewe with "Null" is not counted at age 438 and is counted at 439.
    // A 1000-day-old ewe that lambed 365 days ago is not counted, and one that lambed 366 days ago
    // is.
    const std::vector<Case> cases{
        {438, "Null", false},
        {439, "Null", true},
        {1000, std::to_string(today - 365), false},
        {1000, std::to_string(today - 366), true},
    };
    int id = 1;
    for (const Case& c : cases) {
        // Each case starts from an empty Ewes table and a fresh id, so the count is about that one
        // ewe alone.
        session.projectDb.Execute("DELETE FROM Ewes");
        addEwe(id++, "A", c.age, c.lastLambed.c_str());
        // The sheep change notice makes the side bar recount.
        main.projectChanged(ProjectChange::Sheep);
        EXPECT_EQ(sideBarText(kNotLambedCount), c.counted ? "1" : "0")
            << "age " << c.age << ", last lambed " << c.lastLambed;
    }
}

TEST_F(MainWindowTest, AutoMateBoxFollowsAndSetsTheSwitch) {
    session.state.autoMate = true;
    MDISheep& main = openWindow();
    // The box shows the switch as it was set before opening, and writes back to it when clicked.
    QCheckBox& box = *main.sideBar().autoMateBox();
    EXPECT_EQ(box.text(), "Auto-Mate every period");
    EXPECT_TRUE(box.isChecked());
    box.click();
    EXPECT_FALSE(session.state.autoMate);
}

TEST_F(MainWindowTest, ExportReportArchiveIsOfferedOnceAReportIsArchived) {
    MDISheep& main = openWindow();
    EXPECT_FALSE(main.menus().MnuExportReportArchive->isEnabled());

    // A row added straight to the database is not seen until the reports change notice.
    session.projectDb.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (1, 36892, 'r')");
    EXPECT_FALSE(main.menus().MnuExportReportArchive->isEnabled()) << "not before the next refresh";
    main.projectChanged(ProjectChange::Reports);
    EXPECT_TRUE(main.menus().MnuExportReportArchive->isEnabled());

    // Erasing asks first; the queued Yes lets it go ahead, and the export item is disabled again.
    ui.answers.push_back(Answer::Yes);
    main.menus().MnuEraseReportArchive->trigger();
    EXPECT_EQ(ui.last().text, "Report archive has been erased.");
    EXPECT_FALSE(main.menus().MnuExportReportArchive->isEnabled());
}

TEST_F(MainWindowTest, ArchiveSwitchesToggleWithTheirCheckMarks) {
    MDISheep& main = openWindow();
    QAction& sheep = *main.menus().mnuArchiveSheep;
    QAction& reports = *main.menus().mnuArchiveReports;
    // Both archive switches start on.
    EXPECT_TRUE(sheep.isChecked());
    EXPECT_TRUE(reports.isChecked());

    // Triggering an item flips its own switch and check mark and leaves the other switch alone.
    sheep.trigger();
    EXPECT_FALSE(session.state.archiveSheep);
    EXPECT_FALSE(sheep.isChecked());
    EXPECT_TRUE(session.state.archiveReports);
    // Two triggers bring a switch back to where it started.
    reports.trigger();
    reports.trigger();
    EXPECT_TRUE(session.state.archiveReports);
    EXPECT_TRUE(reports.isChecked());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptions) {
    MDISheep& main = openWindow();
    const MainMenuBar& m = main.menus();
    const std::vector<std::pair<QAction*, const char*>> items{
        {m.MnuNew, "New Project"},
        {m.MnuOpen, "Open Project..."},
        {m.MnuExit, "Exit"},
        {m.MnuFarmOptions, "Farm Options"},
        {m.MnuViewRamInfo, "View Ram Info"},
        {m.MnuViewEweInfo, "View Ewe Info"},
        {m.MnuEraseSheepArchive, "Erase Sheep Archive"},
        {m.MnuResetOptions, "Reset Options"},
        {m.MnuDeleteBackups, "Delete backups files"},
        {m.MnuTarnwickDocumentation, "Tarnwick Documentation (local)"},
        {m.MnuORBAOverview, "Sheep reproduction on Wikipedia (www)"},
        {m.MnuQuillonWebsite, "Sheep husbandry on Wikipedia (www)"},
        {m.MnuAbout, "About..."},
    };
    // Captions are compared without '&', so mnemonics don't matter, and each listed item is
    // enabled in a fresh window.
    for (const auto& [action, caption] : items) {
        EXPECT_EQ(action->text().remove('&'), caption);
        EXPECT_TRUE(action->isEnabled()) << caption;
    }
}

TEST_F(MainWindowTest, InformationWindowsOpenOnceBesideTheMainWindow) {
    MDISheep& main = openWindow();
    // Counts the visible top-level windows that have the given object name.
    const auto shown = [](const char* name) {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name && window->isVisible()) ++count;
        return count;
    };
    main.menus().MnuViewEweInfo->trigger();
    // A second trigger does not make a second visible window.
    main.menus().MnuViewEweInfo->trigger();
    main.menus().MnuViewRamInfo->trigger();
    EXPECT_EQ(shown("FrmEweInfo"), 1);
    EXPECT_EQ(shown("FrmRamInfo"), 1);
    // A busy depth of 0 means that each busy pointer set while opening was undone.
    EXPECT_EQ(ui.busyDepth, 0);

    // Deleting the main window takes the information windows with it.
    window.reset();
    EXPECT_EQ(shown("FrmEweInfo"), 0) << "they go with the main window";
}

// A modal dialog the test answers once it is up.
void pressInNextDialog(const char* button) {
    // A zero-delay timer fires once the event loop runs, and that happens inside the dialog's own
    // modal loop, so the dialog is up when the lambda looks for it.
    QTimer::singleShot(0, [button] {
        QWidget* dialog = QApplication::activeModalWidget();
        // ASSERT here returns only from the lambda; the failure is still recorded against the
        // test.
        ASSERT_TRUE(dialog);
        testing::child<QPushButton>(*dialog, button).click();
    });
}

TEST_F(MainWindowTest, FarmOptionsOkRefreshesOnlyTheReportsView) {
    addFounders();
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    QPointer<ViewWindow> matings = main.currentView();
    // A row is selected in the Matings ewe list so that a reload would show up as a lost
    // selection.
    SheepList& ewes = testing::child<SheepList>(*matings, "LstNotMated");
    ewes.setCurrentRow(3);
    // The OK press is queued before the trigger, because the dialog blocks the trigger call until
    // it closes.
    pressInNextDialog("CmdOK");
    main.menus().MnuFarmOptions->trigger();
    EXPECT_EQ(main.currentView(), matings.data()) << "the Matings view was not made afresh";
    EXPECT_EQ(ewes.currentRow(), 3) << "nor reloaded";

    click(menuLabel(main, MDISheep::kReportsLabel));
    // The options are changed behind the Reports view, so only a rewritten report can show the new
    // farm name.
    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET FarmName = 'Changed behind the view'");
    pressInNextDialog("CmdOK");
    main.menus().MnuFarmOptions->trigger();
    const auto& report = testing::child<QPlainTextEdit>(*main.currentView(), "RichTextBox1");
    EXPECT_TRUE(report.toPlainText().contains("Changed behind the view")) << "the report shows the options";
    // The report is rewritten without any change notice going through ui.
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(MainWindowTest, SavedReportsAndTheExportedArchiveAreNamedInTheStatusBar) {
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    click(menuLabel(main, MDISheep::kReportsLabel));
    // The save name is queued before the Save button asks for it.
    ui.fileNames.push_back(dir.file("report.txt"));
    testing::child<QPushButton>(*main.currentView(), "CmdSave").click();
    EXPECT_EQ(main.statusBar()->currentMessage(), QString::fromStdString("Report saved to " + dir.file("report.txt")));

    session.projectDb.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (1, 36892, 'r')");
    // The reports notice lets the menu see the archived row, which enables export.
    main.projectChanged(ProjectChange::Reports);
    ui.fileNames.push_back(dir.file("archive.txt"));
    main.menus().MnuExportReportArchive->trigger();
    EXPECT_EQ(main.statusBar()->currentMessage(),
              QString::fromStdString("Report archive exported to " + dir.file("archive.txt")));

    ui.fileNames.push_back("");  // cancelled: nothing written, nothing said
    // The message is cleared first, so an empty status bar after the cancel shows that nothing was
    // said.
    main.statusBar()->clearMessage();
    main.menus().MnuExportReportArchive->trigger();
    EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
}

TEST_F(MainWindowTest, MissingLocalDocumentationIsReportedWithItsPath) {
    MDISheep& main = openWindow();
    main.menus().MnuTarnwickDocumentation->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    // The text is built by openWebsiteWarning and carries the path on its own indented line.
    EXPECT_EQ(ui.last().text, openWebsiteWarning(session.paths.documentationIndex(), kPageFileNotFound));
    EXPECT_NE(ui.last().text.find("\n  " + session.paths.documentationIndex() + "\n"), std::string::npos);
}

TEST_F(MainWindowTest, ResetOptionsRefreshesTheWindowThroughTheUi) {
    MDISheep& main = openWindow();
    ui.answers.push_back(Answer::Yes);
    main.menus().MnuResetOptions->trigger();
    // Resetting sends exactly one Options notice through ui, then confirms with a message.
    EXPECT_EQ(ui.notices, std::vector<testing::ChangeNotice>{{ProjectChange::Options}});
    EXPECT_EQ(ui.last().text, "Farm options have been reset.");
}

TEST_F(MainWindowTest, NewProjectReplacesTheProjectAndResetsTheWindow) {
    session.state.reportsAvailable = true;
    session.state.projectFileName = dir.file("old.mdb");
    MDISheep& main = openWindow();
    click(menuLabel(main, MDISheep::kReportsLabel));
    // Row 2 counts no rams in the old project.
    EXPECT_EQ(sideBarText(2), "0");

    // The answer to the save question is No, then the startup options dialog is answered with its
    // defaults.
    ui.answers.push_back(Answer::No);
    ui.startupOptions.push_back([](StartupOptions& dialog) { dialog.pressDefaults(); });
    main.menus().MnuNew->trigger();

    // The save question is the first message shown.
    EXPECT_EQ(ui.messages.front().text, "Would you like to save your current project?");
    EXPECT_EQ(main.windowTitle(), "Tarnwick (this project has not been saved)");
    EXPECT_EQ(main.currentView()->objectName(), "FrmMatings");
    EXPECT_EQ(main.labelState(MDISheep::kReportsLabel), MDISheep::kUnavailable);
    // The new project's founders fill the side bar. The caption says unsaved, and the window is
    // back on Matings with Reports unavailable.
    EXPECT_EQ(sideBarText(2), "2") << "the new founders";
    EXPECT_TRUE(main.openSimulationFile());
}

TEST_F(MainWindowTest, ClosingAsksToSaveAndCancelKeepsTheWindow) {
    MDISheep& main = openWindow();
    // Cancel at the save question keeps the window open and the working copy on disk.
    ui.answers.push_back(Answer::Cancel);
    main.menus().MnuExit->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "Would you like to save your current project before quitting?");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(ui.last().buttons, Buttons::YesNoCancel);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(fs::exists(session.paths.workingCopyPath));
}

TEST_F(MainWindowTest, ClosingWithoutSavingLeavesNeitherWorkingCopyNorReport) {
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    click(menuLabel(main, MDISheep::kReportsLabel));
    // Opening the Reports view writes the annual report file.
    ASSERT_TRUE(fs::exists(session.paths.annualReportPath));

    ui.answers.push_back(Answer::No);
    // Answering No closes without saving. The working copy and the report file are deleted, the
    // database is closed, and ui records one closed window.
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ui.windowsClosed, 1);
    EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
    EXPECT_FALSE(fs::exists(session.paths.annualReportPath));
    EXPECT_FALSE(session.projectDb.isOpen());
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheWindowOpen) {
    MDISheep& main = openWindow();
    // Yes asks for a save name; with the dialog cancelled, the close is abandoned and the database
    // stays open.
    ui.answers.push_back(Answer::Yes);
    ui.fileNames.push_back("");  // the save dialog cancelled
    main.close();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(session.projectDb.isOpen());
}

TEST_F(MainWindowTest, TheSideBarSetsTheFlockAgainstItsFeedAndWarnsOnceWhenItOutgrowsIt) {
    // The feed options are fixed so that adultSheepTheFarmFeeds gives a known count to measure the
    // flock against.
    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET DailyDDM = 30, HayPurchased = 0");
    const int fed = static_cast<int>(adultSheepTheFarmFeeds(session.projectDb).value());
    MDISheep& main = openWindow();
    QLabel& feed = *main.sideBar().feedLabel();
    EXPECT_EQ(feed.text(), QString("Feed for %1 adults").arg(fed));
    const std::size_t messagesBefore = ui.messages.size();

    const SideBarFigures now = sideBarFigures(session.projectDb, session.state.curDate, session.state.startDate);
    // The loop runs fed − rams − ewes + 1 times, so the flock ends one adult past the feed. For
    // example, with fed = 20 and no sheep it adds 21 rams.
    for (int ram = 0; ram <= fed - now.rams - now.ewes; ++ram) addRam(900000 + ram, "A", 800);
    main.projectChanged(ProjectChange::Sheep);
    // The label turns to show the excess, and one warning is shown.
    EXPECT_EQ(feed.text(), "1 adult more than the feed");
    ASSERT_EQ(ui.messages.size(), messagesBefore + 1);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_EQ(ui.last().text.rfind("The flock has grown past what the farm can feed", 0), 0u);
    EXPECT_NE(ui.last().text.find("in the guide (Help, F1)"), std::string::npos);

    // A further refresh that is still over the feed adds no message.
    main.projectChanged(ProjectChange::Sheep);
    EXPECT_EQ(ui.messages.size(), messagesBefore + 1) << "warned once, not after every period";
}

}  // namespace
}  // namespace tarnwick
