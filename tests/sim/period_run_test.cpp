/*
 * Tests the simulation of a single period: the date step, when reports open, report archiving, the
 * stage-by-stage PeriodRun with its captions and tick intervals, the undoing of a failed period,
 * and the adult Suffolk offspring reminder. SimTest supplies the session, a recording UI (its
 * messages and busyDepth) and helpers that add sheep and query the project. PeriodRunTest adds
 * helpers that set and save the dates and that set the three run options. simulateOnePeriod runs a
 * whole period in one call. PeriodRun is driven with nextStage and runNextStage until done, and
 * then outcome and adultSuffolkOffspring are read from it.
 */
#include "sim/period_run.h"

#include "calendar/period_date.h"
#include "sim/suffolk_reminder.h"
#include "sim_fixture.h"

namespace tarnwick::testing {
namespace {

// Each step moves the date by 73 days, but the fifth step is cut or stretched so that it lands on
// New Year's Day. Starting in 2001, Oct 20 to 2002-01-01 is 73 days. In leap year 2000, Oct 19 to
// 2001-01-01 is 74 days, so five steps always close the year.
TEST(PeriodDateTest, FiveStepsMakeAYearStartingOnNewYearsDay) {
    struct Case {
        int start;
        std::vector<CalendarDate> dates;
    };
    const Case cases[] = {
        {dayNumber(2001, 1, 1), {{2001, 3, 15}, {2001, 5, 27}, {2001, 8, 8}, {2001, 10, 20}, {2002, 1, 1}}},
        {dayNumber(2000, 1, 1), {{2000, 3, 14}, {2000, 5, 26}, {2000, 8, 7}, {2000, 10, 19}, {2001, 1, 1}}},
    };
    for (const Case& c : cases) {
        int date = c.start;
        for (const CalendarDate& expected : c.dates) {
            date = nextPeriodDate(date);
            EXPECT_EQ(calendarDate(date), expected) << formatDate(date);
        }
    }
    // A date left one day after New Year's Day comes back to it.
    EXPECT_EQ(nextPeriodDate(dayNumber(2001, 10, 21)), dayNumber(2002, 1, 1));
}

// Puts the session on a chosen date before a test. startOn also writes the project variables, so
// the stored date agrees with the state from the start, and storedDate reads that row back to
// check what a run saved.
class PeriodRunTest : public SimTest {
protected:
    void startOn(int date) {
        session.state.curDate = date;
        session.state.startDate = date;
        session.state.reportsAvailable = false;
        saveProjectVariables(session);
    }
    // Sets the options that the stages read: auto-mating, archiving of sheep and archiving of
    // reports.
    void switches(bool autoMate, bool archiveSheep, bool archiveReports) {
        session.state.autoMate = autoMate;
        session.state.archiveSheep = archiveSheep;
        session.state.archiveReports = archiveReports;
    }
    int storedDate() { return session.projectDb.scalar("SELECT curDate FROM ProjectVariables").toInt(); }
};

// From 2000-01-01, five runs reach 2001-01-01, which is 366 days on, so reports open on run 5.
// From 2001-01-01, the fifth run lands exactly 365 days on, which is not more than a year, so
// reports wait for run 6.
TEST_F(PeriodRunTest, RunsStepTheDateAndOpenReportsAfterMoreThanAYear) {
    struct Case {
        int start;
        int runsUntilReports;
        CalendarDate fifthDate;
    };
    for (const Case& c : {Case{dayNumber(2000, 1, 1), 5, {2001, 1, 1}}, Case{dayNumber(2001, 1, 1), 6, {2002, 1, 1}}}) {
        startOn(c.start);
        switches(false, false, false);
        for (int run = 1; run <= 6; ++run) {
            EXPECT_EQ(simulateOnePeriod(session), RunOutcome::Completed);
            EXPECT_EQ(storedDate(), session.state.curDate) << "saved with the project variables";
            if (run == 5) {
                EXPECT_EQ(calendarDate(session.state.curDate), c.fifthDate);
            }
            EXPECT_EQ(session.state.reportsAvailable, run >= c.runsUntilReports) << run;
        }
    }
    // No message box was shown, and every busy indicator that the runs opened was closed again.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

// From this start, reports open on run 5 and are archived from run 6 on, one row per run, so the
// counts go 0,0,0,0,0,1,2. The first archived report carries 2001-01-01, the date before run 6
// stepped it. With the option off, run 8 adds nothing and the count stays at 2.
TEST_F(PeriodRunTest, ReportsAreArchivedFromTheRunAfterTheyBecameAvailable) {
    startOn(dayNumber(2000, 1, 1));
    switches(false, false, true);
    addRam(kDorset);
    addEwe(kDorset);
    for (int run = 1; run <= 7; ++run) {
        simulateOnePeriod(session);
        const int stored = count("SELECT Count(*) FROM ReportArchive");
        EXPECT_EQ(stored, run <= 5 ? 0 : run - 5) << run;
    }
    Recordset first =
        session.projectDb.OpenRecordset("SELECT ReportID, ReportDate FROM ReportArchive ORDER BY ReportID");
    EXPECT_EQ(first["ReportID"].toInt(), 1);
    EXPECT_EQ(first["ReportDate"].toInt(), dayNumber(2001, 1, 1)) << "the report as of the old date";

    session.state.archiveReports = false;
    simulateOnePeriod(session);
    EXPECT_EQ(count("SELECT Count(*) FROM ReportArchive"), 2);
}

// Nine runNextStage calls finish a run, and after each one the caption names the work of the stage
// to come. After stage 1 it names stage 2's archiving, after stage 2 stage 3's auto-mating, and
// after stage 3 the rams. When the coming stage's option is off, the caption is left as it was and
// the tick interval is 1; otherwise the interval is 100.
TEST_F(PeriodRunTest, CaptionsAndTicksFollowTheSwitches) {
    struct Case {
        bool autoMate, archiveSheep, archiveReports;
        std::vector<std::pair<std::string, int>> afterStage;  // caption and tick interval after stages 1 and 2
    };
    const Case cases[] = {
        {false, false, false, {{"Processing...", 1}, {"Processing...", 1}}},
        {true, true, true, {{"Moving Sheep and Report To Archive...", 100}, {"Auto-Mating...", 100}}},
        {false, true, false, {{"Moving Sheep to Archive...", 100}, {"Moving Sheep to Archive...", 1}}},
        {true, false, true, {{"Moving Report To Archive...", 100}, {"Auto-Mating...", 100}}},
    };
    const std::vector<std::string> later = {"Processing Rams...",          "Processing Ewes...",
                                            "Processing Births...",        "Saving Project Variables...",
                                            "Processing Ram Lambs...",     "Processing Ewe Lambs..."};
    for (const Case& c : cases) {
        switches(c.autoMate, c.archiveSheep, c.archiveReports);
        PeriodRun run(session);
        EXPECT_EQ(run.caption(), "Processing...");
        for (int stage = 1; stage <= 2; ++stage) {
            EXPECT_EQ(run.nextStage(), stage);
            run.runNextStage();
            // The busy indicator is held open from the first stage until the run is done, and only
            // then released.
            EXPECT_EQ(ui.busyDepth, 1);
            EXPECT_EQ(run.caption(), c.afterStage[stage - 1].first) << stage;
            EXPECT_EQ(run.tickInterval(), c.afterStage[stage - 1].second) << stage;
        }
        for (int stage = 3; stage <= 8; ++stage) {
            run.runNextStage();
            EXPECT_EQ(run.caption(), later[stage - 3]);
            EXPECT_EQ(run.tickInterval(), 100);
            EXPECT_FALSE(run.done());
        }
        run.runNextStage();
        EXPECT_TRUE(run.done());
        EXPECT_EQ(run.outcome(), RunOutcome::Completed);
        EXPECT_EQ(ui.busyDepth, 0);
    }
}

// Forty ewes and a single ram make auto-mating fail. The dead ram whose exit lies 800 days back is
// archived by stage 2. After the failure, everything the period did is rolled back: date, sheep
// counter, ewe weights, ram mates, the ram archive and the report archive. A second ram then lets
// the same period complete, archiving one report and one ram.
TEST_F(PeriodRunTest, FailedAutoMateUndoesTheWholePeriod) {
    startOn(kNewYear2002);
    // Starting two years back makes UpdateReportsAvailable open the reports before the run, so the
    // archiving stage has a report to store.
    session.state.startDate = dayNumber(2000, 1, 1);
    UpdateReportsAvailable(session.state);
    switches(true, true, true);
    const std::int32_t ram = addRam(kDorset);
    for (int i = 0; i < 40; ++i) addEwe(kDorset);
    const std::int32_t oldLeaver = addRam(kDorset, 3000, "D");
    set("Rams", oldLeaver, "Exitdate", kNewYear2002 - 800);
    // The sheep ID counter and the ewes' weights are taken before the run, so the test can show
    // afterwards that both were put back.
    const int sheepCounter = session.state.curSheepID;
    saveProjectVariables(session);
    const std::string weightsBefore =
        session.projectDb.scalar("SELECT group_concat(currentWeight) FROM Ewes").toText();

    PeriodRun run(session);
    while (!run.done()) run.runNextStage();

    EXPECT_EQ(run.outcome(), RunOutcome::AutoMateFailed);
    EXPECT_EQ(run.nextStage(), 1) << "a new click starts again at stage 1";
    EXPECT_EQ(session.state.curDate, kNewYear2002);
    EXPECT_EQ(storedDate(), kNewYear2002);
    EXPECT_EQ(session.state.curSheepID, sheepCounter);
    EXPECT_EQ(session.projectDb.scalar("SELECT group_concat(currentWeight) FROM Ewes").toText(), weightsBefore);
    EXPECT_EQ(get("Rams", ram, "TotalMates").toInt(), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM RamArchive"), 0) << "stage 2's archiving is undone too";
    EXPECT_EQ(count("SELECT Count(*) FROM ReportArchive"), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
    EXPECT_EQ(ui.busyDepth, 0);

    addRam(kDorset);
    EXPECT_EQ(simulateOnePeriod(session), RunOutcome::Completed) << "once there are rams enough";
    EXPECT_EQ(count("SELECT Count(*) FROM ReportArchive"), 1) << "the report is archived once";
    EXPECT_EQ(count("SELECT Count(*) FROM RamArchive"), 1);
}

// One ram with a null Birthdate makes the ram stage fail with "Invalid use of Null". Every weight
// was set to -1 first, so a ram not at -1 would show a kept write of that stage. A status other
// than 'A' would show a kept death.
TEST_F(PeriodRunTest, AStageThatFailsIsUndoneReportedAndEndsTheRun) {
    startOn(kNewYear2002);
    switches(false, false, false);
    for (int i = 0; i < 5; ++i) addRam(kDorset);
    const std::int32_t broken = addRam(kDorset);
    set("Rams", broken, "Birthdate", nullptr);  // the ram stage cannot read his age
    session.projectDb.Execute("UPDATE Rams SET currentWeight = -1");

    EXPECT_EQ(simulateOnePeriod(session), RunOutcome::Stopped);

    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE currentWeight <> -1"), 0) << "the ram stage was undone";
    EXPECT_EQ(count("SELECT Count(*) FROM Rams WHERE Status <> 'A'"), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    // rfind with position 0 returning 0 checks that the text begins with this line; the cause
    // follows later in the text.
    EXPECT_EQ(ui.messages[0].text.rfind("ERROR: There has been an error while simulating this period.", 0), 0u);
    EXPECT_NE(ui.messages[0].text.find("Invalid use of Null"), std::string::npos);
    EXPECT_EQ(ui.busyDepth, 0);
}

// The old sheep leave the tables when the period's flock is written: a failure then stops the
// whole period.
TEST_F(PeriodRunTest, AFailedDeletionOfOldSheepStopsThePeriodAndKeepsTheProject) {
    // The dead ram, gone 800 days, is due for deletion, and the trigger makes that delete abort
    // with 'kept'. The period then stops with the stored date unchanged and the ram still in Rams.
    startOn(kNewYear2002);
    switches(false, false, false);
    addRam(kDorset);
    const std::int32_t oldLeaver = addRam(kDorset, 3000, "D");
    set("Rams", oldLeaver, "Exitdate", kNewYear2002 - 800);
    session.projectDb.ExecuteScript("CREATE TRIGGER keep BEFORE DELETE ON Rams BEGIN SELECT RAISE(ABORT, 'kept'); END");

    EXPECT_EQ(simulateOnePeriod(session), RunOutcome::Stopped);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("ERROR: There has been an error while simulating this period.", 0), 0u);
    EXPECT_NE(ui.messages[0].text.find("kept"), std::string::npos);
    EXPECT_EQ(storedDate(), kNewYear2002);
    EXPECT_EQ(get("Rams", oldLeaver, "Status").toText(), "D") << "still there";
}

// Twenty Suffolk offspring ewes are added with the default status. After one period, the only
// message is the reminder, naming FlockID 7, shown as a warning.
TEST_F(PeriodRunTest, AdultSuffolkOffspringBringTheReminderAfterTheRun) {
    switches(false, false, false);
    for (int i = 0; i < 20; ++i) addEwe(kSuffolkOffspring);
    simulateOnePeriod(session);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "REMINDER: You have adult Suffolk offspring (FlockID 7)\n\n"
              "In this simulation suffolk offspring can't be mated\n"
              "so it is strongly suggested that you sell them as lambs.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
}

// The reminder after a period is answered from the flock the period wrote; a period that did
// not complete leaves the question to the project.
TEST_F(PeriodRunTest, APeriodCountsTheAdultSuffolkOffspringOfTheFlockItWrote) {
    // In the first case an adult offspring is counted true and reminded. In the second, one with
    // status 'S' is counted false and not reminded. In the third, a trigger that refuses every
    // update of Rams stops the period; it then counts nothing (nullopt), and the reminder, asked
    // of the project instead, still fires for the adult. Each case first empties both tables and
    // drops the trigger left by the case before.
    switches(false, false, false);
    struct Case {
        const char* status;
        bool failing;
        std::optional<bool> counted;
    };
    for (const Case& c : {Case{"A", false, true}, Case{"S", false, false}, Case{"A", true, std::nullopt}}) {
        session.projectDb.ExecuteScript("DELETE FROM Rams; DELETE FROM Ewes; DROP TRIGGER IF EXISTS refuse;");
        addRam(kDorset);
        addEwe(kSuffolkOffspring, 1000, c.status);
        if (c.failing)
            session.projectDb.ExecuteScript(
                "CREATE TRIGGER refuse BEFORE UPDATE ON Rams BEGIN SELECT RAISE(ABORT, 'refused'); END");
        ui.messages.clear();
        PeriodRun period(session);
        while (!period.done()) period.runNextStage();
        EXPECT_EQ(period.outcome(), c.failing ? RunOutcome::Stopped : RunOutcome::Completed);
        EXPECT_EQ(period.adultSuffolkOffspring(), c.counted) << c.status;
        ui.messages.clear();
        SuffolkOffspringReminder(session, period);
        EXPECT_EQ(ui.messages.size(), c.status == std::string("A") ? 1u : 0u) << c.status << c.failing;
    }
}

// Only status 'A' brings the reminder, for either sex; 'L', 'S' and 'D' do not. The adult F3 sheep
// added beside each case never does.
TEST_F(PeriodRunTest, OnlyAdultSuffolkOffspringOnTheFarmAreReminded) {
    struct Case {
        int sex;
        const char* status;
        bool reminded;
    };
    for (const Case& c : {Case{kSexEwe, "L", false}, Case{kSexRam, "L", false}, Case{kSexEwe, "S", false},
                          Case{kSexRam, "D", false}, Case{kSexRam, "A", true}, Case{kSexEwe, "A", true}}) {
        session.projectDb.Execute("DELETE FROM Rams");
        session.projectDb.Execute("DELETE FROM Ewes");
        addSheep(c.sex, kSuffolkOffspring, 300, c.status);
        addSheep(c.sex, kF3, 300, "A");
        ui.messages.clear();
        SuffolkOffspringReminder(session);
        EXPECT_EQ(ui.messages.size(), c.reminded ? 1u : 0u) << c.sex << c.status;
    }
}

}  // namespace
}  // namespace tarnwick::testing
