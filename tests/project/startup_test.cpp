/*
 * Tests the startup sequence and the rescue of a working copy left behind by a program that did
 * not shut down. Startup needs a non-empty marker file and stops with an error if it is missing.
 * Otherwise it restarts the debugging file. It then moves any non-empty working copy to the first
 * free backupNN.mdb and asks whether to open it. runStartupSequence returns the first window,
 * None, Splash or Main. StartupTest stubs the open callback to record paths and return a chosen
 * status. RescueTest uses the real openProject and newProject, and forks children that exit
 * abruptly. It checks that New and Open also rescue a dead program's working copy, and that a copy
 * which cannot be moved is kept and the command fails.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "project/new_project.h"
#include "base/file_places.h"
#include "project/open_project.h"
#include "project/startup.h"
#include "project/working_copy.h"
#include "project_fixture.h"
#include "support/hot_journal.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::SessionTest;

// Reads the file's exact bytes, so tests can compare copies byte for byte.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What New or Open says of a left-over working copy it rescued.
std::string rescueNotice(const std::string& backupPath) {
    // The backup path sits on its own line, indented three spaces. The tests compare the whole
    // text.
    return "Tarnwick has found a simulation file which was left\n"
           "after Tarnwick exited improperly.  This file has been\n"
           "backed up to the following location:\n\n   " +
           backupPath +
           "\n\nPlease keep this file as it can be useful for delivering\n"
           "tech support if Tarnwick is malfunctioning.  Also if you\n"
           "get an error try to write down how you got the error,\n"
           "and what the error message was.";
}

// Replaces the first match of from. Callers pass text known to contain it.
std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string rescueText(const std::string& backupPath) {
    // At startup the notice ends with a question. New and Open show rescueNotice alone with an Ok
    // button.
    return rescueNotice(backupPath) + "\n\nWould you like to try to open the backed up file now?";
}

// Runs work in a child process that then ends at once, as a killed program would: no
// shut-down, no cleaning up, its locks gone with it.
void inKilledProcess(const std::function<void()>& work) {
    // The child runs work and ends with _exit. That skips destructors and exit handlers, so open
    // databases and WorkingCopyLock objects are never closed or released by the child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Checks that the child exited normally rather than being killed by a signal.
    ASSERT_TRUE(WIFEXITED(status));
}

class StartupTest : public SessionTest {
protected:
    // A working copy holding one committed table row.
    void leaveWorkingCopy() {
        // The Database is closed at the end of the function, so the row is committed and the file
        // complete before startup runs.
        Database db = Database::CreateDatabase(session.paths.workingCopyPath);
        db.Execute("CREATE TABLE T (ID LONG)");
        db.Execute("INSERT INTO T VALUES (1)");
    }
    FirstWindow start(int openStatus = 0) {
        // Each path startup asks to open is recorded. The callback returns openStatus, where 1
        // shows the main window and 2 is a failed open.
        return runStartupSequence(session, [&](const std::string& path) {
            openedPaths.push_back(path);
            return openStatus;
        });
    }
    std::vector<std::string> openedPaths;
};

TEST(FileExists, EmptyFilesDirectoriesAndTheEmptyText) {
    testing::TestDir dir;
    // FileExists is false for an empty path, a missing file, a zero-length file and a directory.
    // Only a file with content counts.
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.file("missing")));
    EXPECT_FALSE(FileExists(dir.write("empty", "")));
    EXPECT_FALSE(FileExists(dir.path().string()));
    EXPECT_TRUE(FileExists(dir.write("full", "x")));
}

TEST_F(StartupTest, MissingOrEmptyMarkerEndsBeforeAnythingIsTouched) {
    // An empty marker is written first. nullptr leaves the marker removed, so both the empty and
    // the missing marker are tried.
    for (const char* content : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        fs::remove(dir.file("tarnwick.res"));
        if (content) dir.write("tarnwick.res", content);
        leaveWorkingCopy();
        ui.messages.clear();
        EXPECT_EQ(start(), FirstWindow::None);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, "The following file could not be found:\n  " + dir.file("tarnwick.res") +
                                      "\n\nThis file must be in your application directory.\n"
                                      "Reinstall Tarnwick or call tech support if you\n"
                                      "need another copy of this file.");
        EXPECT_EQ(ui.last().icon, Icon::Error);
        EXPECT_EQ(ui.last().title, "Tarnwick");
        // No debugging file and an untouched working copy show the marker is checked before
        // anything else is done.
        EXPECT_FALSE(fs::exists(dir.file("sheep_info.txt")));
        EXPECT_TRUE(FileExists(session.paths.workingCopyPath));
        fs::remove(session.paths.workingCopyPath);
    }
}

TEST_F(StartupTest, DebugFileStartsWithItsTitle) {
    dir.write("sheep_info.txt", "old content\n");
    EXPECT_EQ(start(), FirstWindow::Splash);
    session.debug.close();
    // The old debugging content is discarded. The file restarts with the quoted title and a blank
    // line, and close() flushes it so it can be read.
    EXPECT_EQ(readFile(dir.file("sheep_info.txt")), "\"Tarnwick debugging output\"\n\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupTest, RescueTakesTheFirstFreeBackupNumber) {
    struct Case {
        std::vector<int> present;
        int expected;
    };
    // Traced: with 1 to 3 taken the copy goes to 4. With only 2 taken, 1 is free and used. With
    // none taken, it goes to 1.
    for (const Case& c : {Case{{1, 2, 3}, 4}, Case{{2}, 1}, Case{{}, 1}}) {
        for (int n : c.present) dir.write(fs::path(session.paths.backup(n)).filename(), "old");
        leaveWorkingCopy();
        ui.messages.clear();
        ui.answers = {Answer::No};
        EXPECT_EQ(start(), FirstWindow::Splash);
        const std::string backup = session.paths.backup(c.expected);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, rescueText(backup));
        EXPECT_EQ(ui.last().icon, Icon::Warning);
        EXPECT_EQ(ui.last().buttons, Buttons::YesNo);
        EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
        EXPECT_EQ(Database::OpenReadOnly(backup).scalar("SELECT ID FROM T").toInt(), 1);
        // The backups are cleared so each case starts from its own set.
        for (int n = 1; n <= 4; ++n) fs::remove(session.paths.backup(n));
    }
    EXPECT_TRUE(openedPaths.empty()) << "No never opens the backup";
}

TEST_F(StartupTest, AnEmptyBackupFileCountsAsFree) {
    // A zero-length backup01.mdb counts as free and is overwritten by the rescue.
    dir.write("backup01.mdb", "");
    leaveWorkingCopy();
    ui.answers = {Answer::No};
    start();
    EXPECT_EQ(Database::OpenReadOnly(session.paths.backup(1)).scalar("SELECT ID FROM T").toInt(), 1);
}

TEST_F(StartupTest, YesOpensTheBackupAndShowsTheMainWindow) {
    leaveWorkingCopy();
    ui.answers = {Answer::Yes};
    // Yes passes the backup's path to the open callback. A status of 1 gives the main window.
    EXPECT_EQ(start(1), FirstWindow::Main);
    EXPECT_EQ(openedPaths, std::vector<std::string>{session.paths.backup(1)});

    leaveWorkingCopy();
    ui.answers = {Answer::Yes};
    // backup01.mdb now exists, so this second rescue goes to backup02.mdb, and it is kept even
    // though opening it failed.
    EXPECT_EQ(start(2), FirstWindow::Splash) << "a failed open falls back to the splash window";
    EXPECT_TRUE(FileExists(session.paths.backup(2)));
}

TEST_F(StartupTest, NinetyNineBackupsLeaveTheWorkingCopy) {
    for (int n = 1; n <= 99; ++n) dir.write(fs::path(session.paths.backup(n)).filename(), "old");
    leaveWorkingCopy();
    // With backup01 to backup99 all present there is no free number. The working copy stays where
    // it is and backup01 keeps its old content.
    EXPECT_EQ(start(), FirstWindow::Splash);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "There was a temporary file located in your application\n"
              "directory but Tarnwick was not able to back it up because\n"
              "You already have 99 backups.  Please exit the program and\n"
              "rename or delete these backup files (ex. backup01.mdb)");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_TRUE(FileExists(session.paths.workingCopyPath));
    EXPECT_EQ(readFile(session.paths.backup(1)), "old");
}

// A rescue that fails is told at the first start only; later starts try again without a word,
// and the one that can keep it says where. Opening a project still tells why it cannot.
TEST_F(StartupTest, ARescueThatFailsIsToldOnceAndTriedAgainQuietly) {
    leaveWorkingCopy();
    // A directory at backup01's path makes copying the working copy there fail.
    fs::create_directories(fs::path(session.paths.backup(1)) / "in the way");
    EXPECT_EQ(start(), FirstWindow::Splash);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text.rfind("There has been an error backing up a temporary file.", 0), 0u) << ui.last().text;
    // Two more starts meet the same failure and add no message.
    for (int again = 0; again < 2; ++again) EXPECT_EQ(start(), FirstWindow::Splash);
    EXPECT_EQ(ui.messages.size(), 1u) << "not told again at each start";
    EXPECT_TRUE(FileExists(session.paths.workingCopyPath));

    // New or Open checks for a rescue first. With the copy still unrescued it refuses, returns
    // false and shows a message.
    EXPECT_FALSE(rescueWorkingCopyBeforeReplacing(session)) << "New or Open must not overwrite the work";
    EXPECT_EQ(ui.messages.size(), 2u) << "what is refused is told";

    // With the obstruction removed, the next start rescues normally and asks the usual question.
    fs::remove_all(session.paths.backup(1));
    ui.answers = {Answer::No};
    EXPECT_EQ(start(), FirstWindow::Splash);
    EXPECT_EQ(ui.last().text, rescueText(session.paths.backup(1)));
    EXPECT_EQ(Database::OpenReadOnly(session.paths.backup(1)).scalar("SELECT ID FROM T").toInt(), 1);
    EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    // Only the backup, the debugging file and the marker remain.
    EXPECT_EQ(left, (std::vector<std::string>{"backup01.mdb", "sheep_info.txt", "tarnwick.res"}))
        << "the note went too";
}

TEST_F(StartupTest, ZeroLengthWorkingCopyIsNothingToRescue) {
    // A zero-length working copy is ignored: no message and no backup.
    dir.write("sheep_project.tmp", "");
    EXPECT_EQ(start(), FirstWindow::Splash);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(session.paths.backup(1)));
}

TEST_F(StartupTest, WorkingCopyOfAnotherRunningTarnwickIsLeftAlone) {
    leaveWorkingCopy();
    // Another lock held on the working copy stands for a running program. Startup reports that the
    // file is in use, names both paths and leaves the copy.
    WorkingCopyLock other;
    ASSERT_TRUE(other.acquire(session.paths.workingCopyPath));
    EXPECT_EQ(start(), FirstWindow::Splash);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "There has been an error backing up a temporary file.\n\n"
                              "If you have either of the following files open in a\n"
                              "different application please exit Tarnwick, close the\n"
                              "other application, and restart Tarnwick.\n\n  " +
                                  session.paths.workingCopyPath + "\n  " + session.paths.backup(1) +
                                  "\n\nThe file is in use by a different application.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_TRUE(FileExists(session.paths.workingCopyPath));
}

TEST_F(StartupTest, HotJournalIsRolledBackIntoTheBackup) {
    {
        Database db = Database::CreateDatabase(session.paths.workingCopyPath);
        db.Execute("CREATE TABLE T (ID LONG, Pad STRING)");
        Transaction tx(db);
        // 500 rows with 500-character pads make a write large enough to need a journal.
        for (int i = 0; i < 500; ++i) db.Execute("INSERT INTO T VALUES (?, ?)", {i, std::string(500, 'c')});
        tx.commit();
    }
    // A child dies in the middle of a large write, leaving its journal behind.
    ASSERT_TRUE(testing::leaveHotJournal(session.paths.workingCopyPath, {"UPDATE T SET Pad = replace(hex(zeroblob(250)), '0', 'x')", "DELETE FROM T WHERE ID < 250"}));

    ui.answers = {Answer::No};
    start();
    // The rescue still goes to backup01 and asks the usual question. Both the working copy and its
    // journal are gone afterwards.
    EXPECT_EQ(ui.last().text, rescueText(session.paths.backup(1)));
    EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
    EXPECT_FALSE(fs::exists(session.paths.workingCopyPath + "-journal"));
    EXPECT_FALSE(fs::exists(session.paths.backup(1) + "-journal")) << "the backup is one file of its own";
    // Exactly three entries remain, so no partial copy was left beside the backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 3)
        << "the backup, the debugging file and the marker; no half-made copy";
    // The unfinished write was rolled back into the backup, which any program can read.
    Database backup = Database::OpenReadOnly(session.paths.backup(1));
    EXPECT_EQ(backup.scalar("PRAGMA integrity_check").toText(), "ok");
    // The rolled-back state is kept: all 500 rows are present and no pad was changed to 'x'.
    EXPECT_EQ(backup.scalar("SELECT Count(*) FROM T").toInt(), 500);
    EXPECT_EQ(backup.scalar("SELECT Count(*) FROM T WHERE Pad LIKE 'x%'").toInt(), 0);
}

// Uses the real openProject and newProject, so the rescue runs inside New and Open as well as at
// startup.
class RescueTest : public testing::ProjectTest {
protected:
    // A working copy with one table row, made and held by a program that is then killed.
    void leaveWorkingCopyOfADeadProgram() {
        // The child creates the copy and takes its lock, then exits without releasing it. The lock
        // ends with the process, so the copy looks abandoned.
        inKilledProcess([&] {
            Database db = Database::CreateDatabase(session.paths.workingCopyPath);
            db.Execute("CREATE TABLE T (ID LONG)");
            db.Execute("INSERT INTO T VALUES (7)");
            WorkingCopyLock lock;
            if (!lock.acquire(session.paths.workingCopyPath)) _exit(1);
        });
    }
    FirstWindow startAndOpen() {
        // Opening goes through openProject, so answering Yes really opens the rescued backup.
        return runStartupSequence(session, [&](const std::string& path) { return openProject(session, path); });
    }
};

TEST_F(RescueTest, AMalformedWorkingCopyIsRescuedByteForByteWithItsJournal) {
    const std::string& workingCopy = session.paths.workingCopyPath;
    {
        Database db = Database::CreateDatabase(workingCopy);
        db.Execute("CREATE TABLE T (ID LONG)");
    }
    {
        // Past the file header, the first page's contents become noise.
        std::fstream file(workingCopy, std::ios::in | std::ios::out | std::ios::binary);
        // Offset 100 is past the file header. The first page's remaining content is overwritten so
        // SQLite rejects the file.
        file.seekp(100);
        const std::string noise(400, '\xAA');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    // A journal beside the damaged copy must be moved with it under the matching backup name.
    dir.write("sheep_project.tmp-journal", "the journal of an unfinished write");
    const std::string copyBytes = readFile(workingCopy);
    // The copy cannot be opened, so the rescue must move its bytes as they are rather than read it
    // through SQLite.
    EXPECT_THROW(Database::OpenReadOnly(workingCopy), DbError) << "SQLite cannot read it";

    ui.answers = {Answer::No};
    EXPECT_EQ(startAndOpen(), FirstWindow::Splash);
    const std::string backup = session.paths.backup(1);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The notice lists the backup and its journal on separate lines and tells the user to keep the
    // two together.
    EXPECT_EQ(ui.last().text, replaceFirst(rescueText(backup), "   " + backup,
                                           "   " + backup + "\n   " + backup + "-journal\n\n" +
                                               "These 2 files belong together: keep, copy and move them as one."));
    EXPECT_TRUE(readFile(backup) == copyBytes);
    EXPECT_EQ(readFile(backup + "-journal"), "the journal of an unfinished write");
    EXPECT_FALSE(fs::exists(workingCopy));
    EXPECT_FALSE(fs::exists(workingCopy + "-journal"));

    // Nothing else deletes it: the next New leaves the backup alone.
    queueDefaults();
    // newProject returns false when it succeeds. Starting a new project must leave the earlier
    // backup's bytes unchanged.
    ASSERT_FALSE(newProject(session));
    EXPECT_TRUE(readFile(backup) == copyBytes);
}

TEST_F(RescueTest, NewAndOpenRescueAWorkingCopyLeftByADeadProgramRatherThanDeleteIt) {
    const std::string project = writeProjectFile("farm.mdb");
    // Each command reports success in its own way. newProject returns false and openProject
    // returns 0, so both are turned into true here.
    const std::function<bool()> commands[] = {
        [&] {
            queueDefaults();
            return !newProject(session);
        },
        [&] { return openProject(session, project) == 0; },
    };
    int backupNumber = 0;
    for (const auto& command : commands) {
        leaveWorkingCopyOfADeadProgram();
        ui.messages.clear();
        ASSERT_TRUE(command());
        // The first command's rescue uses backup01 and the second uses backup02.
        const std::string backup = session.paths.backup(++backupNumber);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, rescueNotice(backup));
        EXPECT_EQ(ui.last().icon, Icon::Warning);
        EXPECT_EQ(ui.last().buttons, Buttons::Ok);
        EXPECT_EQ(Database::OpenReadOnly(backup).scalar("SELECT ID FROM T").toInt(), 7);
        // After the rescue the command has its own working copy open and locked.
        EXPECT_TRUE(session.workingCopyLock.held());
        EXPECT_EQ(session.projectDb.path(), session.paths.workingCopyPath);
        // Dropped so the next loop can leave a fresh dead program's copy at the same path.
        abandonWorkingCopy(session);
    }
}

TEST_F(RescueTest, AWorkingCopyThatCannotBeRescuedIsKeptAndTheCommandFails) {
    for (int n = 1; n <= 99; ++n) dir.write(fs::path(session.paths.backup(n)).filename(), "old");
    leaveWorkingCopyOfADeadProgram();
    const std::string before = readFile(session.paths.workingCopyPath);
    queueDefaults();
    // With 99 backups there is nowhere to move the copy. New returns true, meaning failure, and
    // Open returns 2.
    EXPECT_TRUE(newProject(session));
    EXPECT_EQ(openProject(session, writeProjectFile("farm.mdb")), 2);
    // Each command shows the full-backups message once.
    EXPECT_EQ(ui.texts().size(), 2u) << "the message of a full set of backups, once per command";
    EXPECT_TRUE(readFile(session.paths.workingCopyPath) == before);
}

TEST_F(RescueTest, ANewProjectKilledBeforeItsFirstSaveKeepsItsSheepCounter) {
    // The child makes a new project and is killed before saving. Its working copy becomes the
    // startup rescue below.
    inKilledProcess([&] {
        queueDefaults();
        if (newProject(session)) _exit(1);
    });
    ui.answers = {Answer::Yes};
    ASSERT_EQ(startAndOpen(), FirstWindow::Main);
    const std::string backup = session.paths.backup(1);
    // Traced: the 22 founders have SheepIDs up to 22, and the stored counter is 23, one above the
    // highest. Reopening the backup keeps that counter instead of reusing an id.
    EXPECT_EQ(Database::OpenReadOnly(backup).scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 23)
        << "the counter was stored with the 22 founders";
    EXPECT_EQ(session.state.curSheepID, 23);
    EXPECT_EQ(session.projectDb.scalar("SELECT Max(SheepID) FROM Ewes").toInt(), 22);
}

}  // namespace
}  // namespace tarnwick
