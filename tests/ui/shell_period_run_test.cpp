/*
 * Tests the period run: FrmSimProgress driven on its own with exec, and the main window's simulate
 * picture and the Simulate several periods menu that start it. A run reports each stage through
 * the captionShown signal and each finished period through periodEnded. After exec the dialog
 * gives its outcome and periodsCompleted. The run moves session.state.curDate on and writes the
 * working copy, which tests read back through a read-only Database. Messages the run shows land in
 * the fixture's ui, where tests count them.
 */
#include <QTest>
#include <algorithm>

#include "ui/FrmSimProgress.h"
#include "ui/HoverLabel.h"
#include "ui/MenuStrip.h"
#include "ui/SideBar.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

using testing::click;
using testing::kBlue;
using testing::MainWindowTest;
using testing::textColour;

// Text of the one-time announcement that the tests count.
constexpr const char* kAnnouncement = "The Reports view has become available.";

// Counts exact matches only, since a run may show several different messages.
int countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class PeriodRunWindowTest : public MainWindowTest {
protected:
    // The captions the progress window shows, in order, for one whole run.
    std::vector<QString> runShowingCaptions() {
        // Built on the session; exec runs the whole run as a modal dialog and returns when it
        // ends.
        FrmSimProgress progress(session);
        std::vector<QString> captions;
        // Connected before exec, so no caption is missed.
        QObject::connect(&progress, &FrmSimProgress::captionShown,
                         [&](const QString& caption) { captions.push_back(caption); });
        progress.exec();
        // Kept in the member so tests can check it after the run.
        outcome = progress.outcome();
        return captions;
    }

    // Stays Running until a run has stored its outcome.
    RunOutcome outcome = RunOutcome::Running;
};

TEST_F(PeriodRunWindowTest, ProgressWindowNamesEachStageAndMovesTheDateOn) {
    addFounders();
    const std::vector<QString> captions = runShowingCaptions();
    // With the default switches, these seven stages run in this order.
    const std::vector<QString> expected{"Moving Sheep and Report To Archive...",
                                        "Processing Rams...",
                                        "Processing Ewes...",
                                        "Processing Births...",
                                        "Saving Project Variables...",
                                        "Processing Ram Lambs...",
                                        "Processing Ewe Lambs..."};
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(outcome, RunOutcome::Completed) << testing::joined(ui.texts());
    // One period from 01/01/2000 ends on 14 March.
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 3, 14));
    EXPECT_EQ(ui.busyDepth, 0) << "the normal pointer is back";
}

TEST_F(PeriodRunWindowTest, WithoutArchivingTheFirstCaptionNamesTheRams) {
    // Turning both archive switches off drops the archiving stage, and turning auto-mating on adds
    // its own stage first.
    session.state.archiveSheep = session.state.archiveReports = false;
    session.state.autoMate = true;
    addFounders();
    const std::vector<QString> captions = runShowingCaptions();
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Auto-Mating...");
    EXPECT_EQ(captions[1], "Processing Rams...");
}

TEST_F(PeriodRunWindowTest, FailedAutoMatingClosesTheWindowAndKeepsTheDate) {
    session.state.autoMate = true;
    addFounders(40);  // forty Dorset ewes are too many for one ram
    runShowingCaptions();
    // The failed period leaves the date at the start, and auto-mating gives a reason through ui.
    EXPECT_EQ(outcome, RunOutcome::AutoMateFailed);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 1, 1));
    EXPECT_FALSE(ui.messages.empty()) << "auto-mating says why";
}

TEST_F(PeriodRunWindowTest, ReportsAreAnnouncedOnceAfterTheRunThatPassesOneYear) {
    addFounders();
    // Starting on 7 August, the first run ends on 19 October, 73 days later, without reaching a
    // year.
    session.state.curDate = dayNumber(2000, 8, 7);
    MDISheep& main = openWindow();
    HoverLabel& simulate = *main.sideBar().simulatePicture();

    click(simulate);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 10, 19));
    EXPECT_EQ(countOf(ui.texts(), kAnnouncement), 0);
    EXPECT_EQ(main.labelState(MDISheep::kReportsLabel), MDISheep::kUnavailable);

    // The second run reaches 01/01/2001, a year after the start. The announcement appears once,
    // with no icon, and the Reports label becomes available and blue.
    click(simulate);
    EXPECT_EQ(session.state.curDate, dayNumber(2001, 1, 1));
    EXPECT_EQ(countOf(ui.texts(), kAnnouncement), 1);
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(main.labelState(MDISheep::kReportsLabel), MDISheep::kAvailable);
    EXPECT_EQ(textColour(*main.menuStrip().label(MDISheep::kReportsLabel)), kBlue);
    EXPECT_EQ(main.sideBar().label(1)->text(), "01/01/2001") << "the side bar follows the run";
    EXPECT_EQ(main.sideBar().yearLabel()->text(), "Year 2");

    // A third run after the menu update does not repeat the announcement.
    main.Update_Menu(-1, true);
    click(simulate);
    EXPECT_EQ(countOf(ui.texts(), kAnnouncement), 1) << "announced exactly once";
}

TEST_F(PeriodRunWindowTest, ReminderAboutAdultSuffolkOffspringFollowsTheRun) {
    addFounders();
    // The lowest-id ewe is moved to flock 7 to bring up the reminder.
    session.projectDb.Execute("UPDATE Ewes SET FlockID = 7 WHERE SheepID = (SELECT Min(SheepID) FROM Ewes)");
    MDISheep& main = openWindow();
    click(*main.sideBar().simulatePicture());
    ASSERT_FALSE(ui.messages.empty());
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(ui.last().text.rfind("REMINDER: You have adult Suffolk offspring (FlockID 7)\n", 0), 0u);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
}

TEST_F(PeriodRunWindowTest, TheReportsViewIsWrittenAfreshAfterARun) {
    addFounders();
    session.state.curDate = dayNumber(2001, 1, 1);
    session.state.reportsAvailable = true;
    MDISheep& main = openWindow();
    click(*main.menuStrip().label(MDISheep::kReportsLabel));
    ASSERT_EQ(main.currentView()->objectName(), "FrmReport");

    // Running with the Reports view open rewrites the report file. 01/01/2001 plus 73 days (31 +
    // 28 + 14) is 15 March 2001.
    click(*main.sideBar().simulatePicture());
    const std::string report = testing::readFile(session.paths.annualReportPath);
    EXPECT_NE(report.find("03/15/2001"), std::string::npos) << "the report of the new date";
}

// Forty more Dorset ewes are more than the one Dorset ram can take: auto-mating fails.
// Forty-five Dorset ewe lambs that come of age in the first period: too many for the one
// Dorset ram in the second. (A run holds the flock in memory, so they are there from the start.)
void outgrowTheDorsetRamInThePeriodAfterNext(Session& session) {
    // Each of the 45 inserted ewes copies its weights from one existing flock 1 ewe and is born
    // 200 days before the current date; the ids run from 900000 upward.
    for (int ewe = 0; ewe < 45; ++ewe)
        session.projectDb.Execute(
            "INSERT INTO Ewes (SheepID, FlockID, LitterSize, Status, MatingStatus, Birthdate, pheBirthWeight, "
            "pheWeaningWeight, pheYearlingWeight, pheMatureWeight) SELECT ?, 1, 1, 'L', 1, ?, pheBirthWeight, "
            "pheWeaningWeight, pheYearlingWeight, pheMatureWeight FROM Ewes WHERE FlockID = 1 LIMIT 1",
            {900000 + ewe, session.state.curDate - 200});
}

TEST_F(PeriodRunWindowTest, SeveralPeriodsNameThePeriodAndStopAtTheFirstThatDoesNotComplete) {
    session.state.autoMate = true;
    addFounders();
    outgrowTheDorsetRamInThePeriodAfterNext(session);
    // The run is asked for five periods.
    FrmSimProgress progress(session, 5);
    std::vector<QString> captions;
    QObject::connect(&progress, &FrmSimProgress::captionShown,
                     [&](const QString& caption) { captions.push_back(caption); });
    progress.exec();

    EXPECT_EQ(progress.outcome(), RunOutcome::AutoMateFailed);
    // Period 1 completes and period 2 fails at its auto-mating stage, so the date has moved only
    // once.
    EXPECT_EQ(progress.periodsCompleted(), 1);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 3, 14)) << "one period on, not five";
    ASSERT_FALSE(captions.empty());
    // In a run of several periods, each caption starts with "Period n of m: ".
    EXPECT_EQ(captions.front(), "Period 1 of 5: Moving Sheep and Report To Archive...");
    EXPECT_NE(std::find(captions.begin(), captions.end(), "Period 1 of 5: Processing Ewes..."), captions.end());
    EXPECT_EQ(captions.back(), "Period 2 of 5: Auto-Mating...");
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(PeriodRunWindowTest, EscapeStopsSeveralPeriodsOnceThePeriodUnderWayIsComplete) {
    addFounders();
    FrmSimProgress progress(session, 4);
    QObject::connect(&progress, &FrmSimProgress::captionShown, [&](const QString& caption) {
        // Escape is pressed during the ewes stage of period 2.
        if (caption == "Period 2 of 4: Processing Ewes...") QTest::keyClick(&progress, Qt::Key_Escape);
    });
    progress.exec();
    // Escape is not a failure. Period 2 runs to its end, the outcome is Completed, and the date is
    // two periods on.
    EXPECT_EQ(progress.outcome(), RunOutcome::Completed);
    EXPECT_EQ(progress.periodsCompleted(), 2);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 5, 26));
    // The working copy on disk holds the same date.
    Database file = Database::OpenReadOnly(session.paths.workingCopyPath);
    EXPECT_EQ(file.scalar("SELECT curDate FROM ProjectVariables").toInt(), dayNumber(2000, 5, 26))
        << "the periods done are written";
}

// A long run reaches the working copy every ten periods and at its end, so a crash costs at
// most the periods since the last write.
TEST_F(PeriodRunWindowTest, SeveralPeriodsWriteTheWorkingCopyEveryTenPeriodsAndAtTheEnd) {
    addFounders();
    // Reads the date written in the working copy, opening the file afresh on each call.
    const auto writtenDate = [&] {
        Database file = Database::OpenReadOnly(session.paths.workingCopyPath);
        return file.scalar("SELECT curDate FROM ProjectVariables").toInt();
    };
    const int start = session.state.curDate;
    // After each period this records the in-memory date first, then the date in the file.
    std::vector<std::pair<int, int>> datesAfterPeriod;  // in memory, in the file
    FrmSimProgress progress(session, 12);
    // periodEnded fires once per period, so twelve pairs are collected.
    QObject::connect(&progress, &FrmSimProgress::periodEnded, [&](int, RunOutcome) {
        datesAfterPeriod.emplace_back(session.state.curDate, writtenDate());
    });
    progress.exec();
    ASSERT_EQ(datesAfterPeriod.size(), 12u);
    // Periods 1 to 9 leave the file at the start date, period 10 writes its date, and period 11
    // still finds period 10's date there.
    for (std::size_t period = 1; period <= 9; ++period)
        EXPECT_EQ(datesAfterPeriod[period - 1].second, start) << period;
    EXPECT_EQ(datesAfterPeriod[9].second, datesAfterPeriod[9].first);
    EXPECT_EQ(datesAfterPeriod[10].second, datesAfterPeriod[9].first);
    EXPECT_EQ(progress.periodsCompleted(), 12);
    // The end of the run writes the twelfth period's date, and no transaction is left open.
    EXPECT_EQ(writtenDate(), session.state.curDate);
    EXPECT_FALSE(session.projectDb.inTransaction());
}

TEST_F(PeriodRunWindowTest, SimulateSeveralPeriodsAsksHowManyAndRunsThem) {
    addFounders();
    MDISheep& main = openWindow();
    // Inputs are used in order. "1e2" is rejected as not a whole number, even though it means 100.
    // "3" on the next trigger runs three periods: 01/01/2000 plus 219 days is 7 August 2000.
    ui.inputs = {"1e2", "3"};
    main.menus().MnuSimulatePeriods->trigger();
    EXPECT_EQ(ui.last().text, "Please enter a whole number of periods from 1 to 100.");
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 1, 1));
    main.menus().MnuSimulatePeriods->trigger();
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 8, 7));
    EXPECT_EQ(main.sideBar().label(1)->text(), "08/07/2000");

    ui.inputs = {""};  // cancelled
    // An empty input counts as a cancel: no message is shown and no run happens.
    const std::size_t messages = ui.messages.size();
    main.menus().MnuSimulatePeriods->trigger();
    EXPECT_EQ(ui.messages.size(), messages);
    EXPECT_EQ(session.state.curDate, dayNumber(2000, 8, 7));
}

}  // namespace
}  // namespace tarnwick
