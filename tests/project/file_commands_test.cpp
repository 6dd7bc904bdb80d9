/*
 * Tests the menu file commands: new project, open project, closing the main window, shut down, the
 * splash screen choices and deleting backup files. Each test drives a scripted UI from
 * ProjectTest. ui.answers replies to questions in order, ui.fileNames answers file dialogs (an
 * empty name means cancelled), and ui.messages records each message's text, icon and buttons.
 * Commands return a FileCommandOutcome. A failure that leaves no usable project ends in a shut
 * down that closes the database, removes the working copy and closes the window, but a working
 * copy held by another lock is left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "project/backup_files.h"
#include "project/file_commands.h"
#include "project/new_project.h"
#include "project/open_project.h"
#include "project/project_messages.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "project/splash_choices.h"
#include "project/startup.h"
#include "project_fixture.h"

namespace tarnwick {
namespace {

using namespace testing::project_test_names;

// Asked before new or open replaces the current project; Cancel stops the command, and No discards
// unsaved changes.
const std::string kSaveQuestion = "Would you like to save your current project?";
const std::string kReopenQuestion =
    "Would you like to open the project you previously saved?\n(If you choose NO then Tarnwick will shut down.)";

class FileCommandsTest : public ProjectTest {
protected:
    // A new project saved as farm.mdb, open on its working copy.
    void openSavedProject() {
        // After this the project is saved as farm.mdb in the test directory; clearing ui.messages
        // leaves later checks seeing only the command's own messages.
        queueDefaults();
        ASSERT_FALSE(newProject(session));
        ui.fileNames = {dir.file("farm.mdb")};
        ASSERT_FALSE(saveProject(session, false));
        ui.messages.clear();
    }
    // The dialog of the next new project drops a table, so that the build fails.
    void queueFailingNewProject() {
        // The callback runs when the new-project dialog opens; dropping Rams before pressing the
        // defaults makes the build of that project fail.
        ui.startupOptions.push_back([&](StartupOptions& dialog) {
            session.projectDb.Execute("DROP TABLE Rams");
            dialog.pressDefaults();
        });
    }
    // The shut-down state: database closed, working copy deleted, exactly one window closed.
    void expectShutDown() {
        EXPECT_FALSE(session.projectDb.isOpen());
        EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
        EXPECT_EQ(ui.windowsClosed, 1);
    }
};

TEST_F(FileCommandsTest, NewProjectCommand) {
    openSavedProject();
    // Cancel on the save question returns Unchanged, and the open project stays as it was.
    ui.answers = {Answer::Cancel};
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::Unchanged);
    EXPECT_EQ(ui.last().text, kSaveQuestion);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_EQ(ui.last().buttons, Buttons::YesNoCancel);
    EXPECT_TRUE(session.projectDb.isOpen());

    // Answering No loses the changes since the last save.
    session.projectDb.Execute("DELETE FROM Ewes");
    // No skips the save: the deletion of all ewes is lost, the new project has its 20 default
    // ewes, and farm.mdb still has 20.
    ui.answers = {Answer::No};
    queueDefaults();
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::NewProject);
    // An empty projectFileName marks a project that has never been saved.
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_EQ(countRows(session.projectDb, "Ewes"), 20);
    Database saved = Database::OpenReadOnly(dir.file("farm.mdb"));
    EXPECT_EQ(countRows(saved, "Ewes"), 20);
}

TEST_F(FileCommandsTest, NewProjectCommandStopsWhenTheSaveFails) {
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    ui.answers = {Answer::Yes};
    // Yes to saving with an empty file name cancels the save dialog, so the save fails; the
    // command stops with a warning and keeps the project open.
    ui.fileNames = {""};
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::Unchanged);
    EXPECT_EQ(ui.last().text, "Because there was an error saving the database\n"
                              "Tarnwick has canceled the New Project command.\n\n"
                              "You may have to quit out of Tarnwick and choose\n"
                              "not to save your project if the current project\n"
                              "is corrupted in some way.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_TRUE(session.projectDb.isOpen());
}

TEST_F(FileCommandsTest, AFailedNewProjectOffersThePreviouslySavedOne) {
    openSavedProject();
    // First No to saving, then Yes to reopening farm.mdb after the failed build; the reopened
    // project has its 2 rams.
    ui.answers = {Answer::No, Answer::Yes};
    queueFailingNewProject();
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::OpenedProject);
    EXPECT_EQ(ui.last().text, kReopenQuestion);
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(session.state.projectFileName, dir.file("farm.mdb"));
    EXPECT_EQ(countRows(session.projectDb, "Rams"), 2);

    // No to reopening leaves no project, so the command shuts down.
    ui.answers = {Answer::No, Answer::No};
    queueFailingNewProject();
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::ShutDown);
    expectShutDown();
}

TEST_F(FileCommandsTest, AFailedNewProjectThatWasNeverSavedShutsDown) {
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    ui.answers = {Answer::No};
    queueFailingNewProject();
    EXPECT_EQ(newProjectCommand(session), FileCommandOutcome::ShutDown);
    // A project that was never saved has nothing to reopen, so the command shuts down without
    // asking.
    EXPECT_NE(ui.last().text, kReopenQuestion) << "nothing to reopen, no question";
    expectShutDown();
}

TEST_F(FileCommandsTest, OpenProjectCommand) {
    openSavedProject();
    const std::string other = writeProjectFile("other.mdb");
    ui.answers = {Answer::No};
    ui.fileNames = {""};
    // A cancelled open dialog changes nothing; the dialog asks for an existing file and starts in
    // the test directory.
    EXPECT_EQ(openProjectCommand(session), FileCommandOutcome::Unchanged) << "cancelled dialog";
    EXPECT_TRUE(ui.fileDialogs.back().mustExist);
    EXPECT_EQ(ui.fileDialogs.back().startPath, dir.path().string());

    ui.answers = {Answer::No};
    ui.fileNames = {other};
    EXPECT_EQ(openProjectCommand(session), FileCommandOutcome::OpenedProject);
    EXPECT_EQ(session.state.projectFileName, other);
    EXPECT_EQ(countRows(session.projectDb, "Ewes"), 3);
    // busyDepth back at 0 shows that each busy indicator the open started was ended.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedLeavesTheOpenProjectAsItWas) {
    openSavedProject();
    // An unsaved deletion, used to show that a failed open keeps the current project's state in
    // memory.
    session.projectDb.Execute("DELETE FROM Ewes WHERE SheepID > 5");  // not saved
    const int ewes = countRows(session.projectDb, "Ewes");
    const std::string notes = dir.write("notes.txt", "Lambing starts in March; check the fences first.");

    ui.answers = {Answer::No};
    ui.fileNames = {notes};
    EXPECT_EQ(openProjectCommand(session), FileCommandOutcome::Unchanged);
    // The open fails after the save question with the not-a-database message; the file name, ID
    // counter (23) and unsaved change all survive, and no window closes.
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{kSaveQuestion, openDatabaseMessage(notes, kNotADatabase)}));
    ASSERT_TRUE(session.projectDb.isOpen());
    EXPECT_EQ(countRows(session.projectDb, "Ewes"), ewes) << "the unsaved change is still there";
    EXPECT_EQ(session.state.projectFileName, dir.file("farm.mdb"));
    EXPECT_EQ(session.state.curSheepID, 23);
    EXPECT_EQ(ui.windowsClosed, 0);
}

TEST_F(FileCommandsTest, AnOpenWhoseCopyFailsOffersThePreviousFileThenShutsDown) {
    openSavedProject();
    // Another program takes the working copy while this one has its project closed.
    session.workingCopyLock.release();
    WorkingCopyLock other;
    ASSERT_TRUE(other.acquire(session.paths.workingCopyPath));

    ui.answers = {Answer::No, Answer::No};
    ui.fileNames = {writeProjectFile("other.mdb")};
    EXPECT_EQ(openProjectCommand(session), FileCommandOutcome::ShutDown);
    const auto texts = ui.texts();
    ASSERT_EQ(texts.size(), 3u);
    // The messages are the save question, the copy error and the reopen question; No to the last
    // shuts down but keeps the other lock's working copy.
    EXPECT_TRUE(texts[1].starts_with("There has been a critical error copying the database"));
    EXPECT_EQ(texts[2], kReopenQuestion);
    EXPECT_FALSE(session.projectDb.isOpen());
    EXPECT_TRUE(fs::exists(session.paths.workingCopyPath)) << "the other program's working copy stays";

    // Reopening fails the same way.
    ui.messages.clear();
    ui.answers = {Answer::No, Answer::Yes};
    // A previous file name gives the command something to offer; Yes to reopening meets the same
    // locked working copy, so it ends in an error and a shut down.
    session.state.projectFileName = dir.file("farm.mdb");
    ui.fileNames = {dir.file("other.mdb")};
    EXPECT_EQ(openProjectCommand(session), FileCommandOutcome::ShutDown);
    EXPECT_EQ(ui.last().text,
              "ERROR: Tarnwick was unable to open the previously saved file\nand will shut down.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

TEST_F(FileCommandsTest, ClosingTheMainWindow) {
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    ui.answers = {Answer::Cancel};
    // With true the window asks to save first; Cancel returns false and keeps the window open.
    EXPECT_FALSE(closeMainWindow(session, true));
    EXPECT_EQ(ui.last().text, "Would you like to save your current project before quitting?");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(ui.last().buttons, Buttons::YesNoCancel);

    ui.answers = {Answer::Yes};
    ui.fileNames = {""};
    EXPECT_FALSE(closeMainWindow(session, true)) << "a cancelled save keeps the window open";
    EXPECT_TRUE(session.projectDb.isOpen());

    // A file at the annual report path must be gone after the window closes.
    dir.write("annual_report.tmp", "report");
    ui.answers = {Answer::No};
    EXPECT_TRUE(closeMainWindow(session, true));
    expectShutDown();
    EXPECT_FALSE(fs::exists(session.paths.annualReportPath));
}

TEST_F(FileCommandsTest, ClosingWithoutAProjectDoesNotAsk) {
    // With false there is no project to save: nothing is asked, and the window still closes.
    EXPECT_TRUE(closeMainWindow(session, false));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.windowsClosed, 1);
}

TEST_F(FileCommandsTest, ShutDownLeavesAWorkingCopyOfAnotherTarnwickAlone) {
    // shutDown must not delete or overwrite a working copy held by another lock; its bytes stay
    // exactly as written.
    dir.write("sheep_project.tmp", "the other program's project");
    WorkingCopyLock other;
    ASSERT_TRUE(other.acquire(session.paths.workingCopyPath));
    shutDown(session);
    EXPECT_EQ(fileBytes(session.paths.workingCopyPath), "the other program's project");
}

TEST_F(FileCommandsTest, SplashChoices) {
    // Cancelling returns false silently; a missing file returns false with a message; an existing
    // file opens and sets projectFileName.
    ui.fileNames = {""};
    EXPECT_FALSE(splashOpenProject(session));
    ui.fileNames = {dir.file("missing.mdb")};
    EXPECT_FALSE(splashOpenProject(session));
    EXPECT_EQ(ui.last().text, "Cannot open a file which does not exist.");

    const std::string farm = writeProjectFile("farm.mdb");
    ui.fileNames = {farm};
    EXPECT_TRUE(splashOpenProject(session));
    EXPECT_EQ(session.state.projectFileName, farm);
    EXPECT_EQ(ui.busyDepth, 0);

    queueDefaults();
    EXPECT_TRUE(splashNewProject(session));
    EXPECT_TRUE(session.state.projectFileName.empty());
}

TEST_F(FileCommandsTest, DeleteBackupFiles) {
    // Only backupNN.mdb with exactly two digits, and its -journal file, are deleted, and only
    // after Yes. backup100.mdb, notes.txt, the .res file and the empty backup05.mdb stay.
    for (const char* name : {"backup03.mdb", "backup03.mdb-journal", "backup10.mdb", "backup100.mdb", "notes.txt"})
        dir.write(name, "x");
    dir.write("backup05.mdb", "");

    ui.answers = {Answer::No};
    // No on the confirmation leaves every file in place.
    deleteBackupFiles(session);
    EXPECT_EQ(ui.last().text, "Are you sure you want to delete all files in the\n"
                              "Tarnwick application directory which are marked as:\n"
                              "backupXX.mdb - where XX is a two character number?");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_EQ(ui.last().buttons, Buttons::YesNo);
    EXPECT_TRUE(fs::exists(dir.file("backup03.mdb")));

    ui.answers = {Answer::Yes};
    deleteBackupFiles(session);
    EXPECT_EQ(ui.last().text, "All Tarnwick backup files in the application directory have been deleted.");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_FALSE(fs::exists(dir.file("backup03.mdb")));
    EXPECT_FALSE(fs::exists(dir.file("backup03.mdb-journal"))) << "a rescued copy's journal goes with it";
    EXPECT_FALSE(fs::exists(dir.file("backup10.mdb")));
    for (const char* kept : {"backup05.mdb", "backup100.mdb", "notes.txt", "tarnwick.res"})
        EXPECT_TRUE(fs::exists(dir.file(kept))) << kept;
}

}  // namespace
}  // namespace tarnwick
