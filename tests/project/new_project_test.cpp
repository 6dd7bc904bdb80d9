/*
 * Exercises newProject, which returns false when a project was built and true after showing one
 * error message. Each test queues a callback in ui.startupOptions that plays the startup options
 * dialog. It then checks the session state, the working-copy database and its lock, the messages
 * shown, and that the busy depth is back to 0. The failure cases are a working copy held by
 * another program, one that cannot be deleted, and a failure while the new database is being
 * filled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "project/new_project.h"
#include "project/project_messages.h"
#include "base/day_number.h"
#include "session/project_variables.h"
#include "project_fixture.h"

namespace tarnwick {
namespace {

using namespace testing::project_test_names;

TEST_F(ProjectTest, StateRightAfterNew) {
    // -1 means the dialog never ran, which the check after newProject would catch.
    int busyDuringDialog = -1;
    ui.startupOptions.push_back([&](StartupOptions& dialog) {
        busyDuringDialog = ui.busyDepth;
        dialog.pressDefaults();
    });
    // These non-default values show that newProject resets the file name, AutoMate and
    // ArchiveSheep.
    session.state.projectFileName = dir.file("earlier.mdb");
    session.state.autoMate = true;
    session.state.archiveSheep = false;

    ASSERT_FALSE(newProject(session));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(busyDuringDialog, 0) << "the dialog runs with the normal pointer";
    EXPECT_EQ(ui.busyDepth, 0);

    const ProjectState& state = session.state;
    const int firstDay = firstDayOfCurrentYear();
    // The start day must fall in today's year, checked by comparing the two years.
    EXPECT_EQ(calendarDate(firstDay).year, calendarDate(todayDayNumber()).year);
    EXPECT_EQ(state.startDate, firstDay);
    EXPECT_EQ(state.curDate, firstDay);
    EXPECT_EQ(state.curSheepID, 23) << "one more than the 22 founders";
    EXPECT_FALSE(state.autoMate);
    EXPECT_TRUE(state.archiveSheep);
    EXPECT_TRUE(state.archiveReports);
    EXPECT_FALSE(state.reportsAvailable);
    EXPECT_FALSE(state.openTutorial);
    EXPECT_EQ(state.numTraits, 7);
    EXPECT_TRUE(state.projectFileName.empty());

    Database& db = session.projectDb;
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.path(), session.paths.workingCopyPath);
    EXPECT_TRUE(session.workingCopyLock.held());
    EXPECT_EQ(countRows(db, "Rams"), 2);
    EXPECT_EQ(countRows(db, "Ewes"), 20);
    EXPECT_EQ(countRows(db, "ProjectVariables"), 1);
    EXPECT_EQ(db.scalar("SELECT curDate FROM ProjectVariables").toInt(), firstDay);
    EXPECT_EQ(db.scalar("SELECT StartDate FROM ProjectVariables").toInt(), firstDay);
    EXPECT_EQ(countRows(db, "Flocks"), 7);
}

TEST_F(ProjectTest, NewTakesTheDialogsChoice) {
    ui.startupOptions.push_back([](StartupOptions& dialog) {
        StartupOptions::Entry entry = dialog.initialEntry();
        // The choices are edited on a copy of the initial entry and take effect only through
        // pressOk. The checks below expect cell(6, 1) to give two rams in flock 6, and cell(3, 4)
        // five ewes of status L in flock 3.
        entry.yearText = "2001";
        entry.cell(6, 1) = "2";
        entry.cell(3, 4) = "5";
        entry.openTutorial = true;
        EXPECT_EQ(dialog.flockName(3), "F1");
        EXPECT_TRUE(dialog.pressOk(entry));
    });
    ASSERT_FALSE(newProject(session));
    EXPECT_EQ(session.state.startDate, dayNumber(2001, 1, 1));
    EXPECT_EQ(session.state.curDate, dayNumber(2001, 1, 1));
    EXPECT_TRUE(session.state.openTutorial);
    EXPECT_EQ(session.state.curSheepID, 30);
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM Rams WHERE FlockID = 6").toInt(), 2);
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM Ewes WHERE FlockID = 3 AND Status = \"L\"").toInt(), 5);
}

TEST_F(ProjectTest, NewReplacesTheSessionsOwnWorkingCopy) {
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    // A marker table is added to the first working copy. Its absence after the second newProject
    // shows the copy was replaced, not reused.
    session.projectDb.Execute("CREATE TABLE Marker (ID LONG)");
    session.projectDb.Close();
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM sqlite_master WHERE name = 'Marker'").toInt(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectTest, NewLeavesAWorkingCopyOfAnotherRunningTarnwickAlone) {
    dir.write("sheep_project.tmp", "the other program's project");
    // A second lock on the same path stands for another running program. newProject must report it
    // and leave that file's bytes as they are.
    WorkingCopyLock other;
    ASSERT_TRUE(other.acquire(session.paths.workingCopyPath));

    EXPECT_TRUE(newProject(session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, deleteWorkingCopyMessage(session.paths.workingCopyPath, kInUseDescription));
    EXPECT_EQ(ui.last().text,
              "There has been an error while trying to delete a temporary file.\n"
              "If you have the following files open in a different application\n"
              "please exit Tarnwick, close the other application, and restart Tarnwick.\n\n  " +
                  session.paths.workingCopyPath + "\n\nThe file is in use by a different application.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_EQ(fileBytes(session.paths.workingCopyPath), "the other program's project");
    EXPECT_FALSE(session.projectDb.isOpen());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(ProjectTest, NewReportsAWorkingCopyThatCannotBeDeleted) {
    // A non-empty folder at the working-copy path makes deletion fail with directory_not_empty,
    // and that error's system text ends the message.
    fs::create_directories(fs::path(session.paths.workingCopyPath) / "inside");
    EXPECT_TRUE(newProject(session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, deleteWorkingCopyMessage(session.paths.workingCopyPath,
                                                       std::make_error_code(std::errc::directory_not_empty).message()));
}

TEST_F(ProjectTest, AFailureWhileBuildingGivesTheManipulateMessage) {
    ui.startupOptions.push_back([&](StartupOptions& dialog) {
        // The database is already open while the dialog runs, so dropping Ewes here makes the
        // later filling fail with "no such table".
        session.projectDb.Execute("DROP TABLE Ewes");
        dialog.pressDefaults();
    });
    EXPECT_TRUE(newProject(session));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, joinLines({"There has been an error while trying to manipulate the",
                                         "newly created database at the following location:",
                                         pathLine(session.paths.workingCopyPath), "",
                                         "If this problem persists please contact tech support.", "",
                                         "no such table: Ewes"}));
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_FALSE(session.projectDb.isOpen());
    EXPECT_FALSE(session.workingCopyLock.held());
    EXPECT_FALSE(fs::exists(session.paths.workingCopyPath)) << "no half-built project is left to rescue";
    EXPECT_EQ(ui.busyDepth, 0);
}

}  // namespace
}  // namespace tarnwick
