/*
 * Tests removeLeftDirectories, which clears the working directories that killed tarnwick-cli runs
 * leave in a temporary folder. Each test builds such a directory in one of two ways: by hand, or
 * with a real PrivateDirectory in a child that exits before it can clean up. The directory is
 * named tarnwick-cli-PID-suffix after a process that has ended, and may record the project's path
 * in its "project" file. The tests then check what lands beside the project as a numbered backup,
 * what stays, and the one message shown through the scripted UI. Working copies are told apart by
 * how many ewes they lost, counted with ewesIn.
 */
#include "cli/private_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"
#include "db/database.h"
#include "session/app_paths.h"
#include "support/hot_journal.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::readFile;

// The id of a process that has ended.
pid_t deadProcess() {
    // The child exits at once and waitpid reaps it, so the returned id names no live process when
    // the clearing code checks it.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Binary mode, so line feeds in the text are written exactly as given.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int ewesIn(const std::string& file) {
    Database db = Database::OpenReadOnly(file);
    return db.scalar("SELECT COUNT(*) FROM Ewes").toInt();
}

// A temporary folder holding the working directories of runs, and a folder of projects.
class LeftDirectoriesTest : public ::testing::Test {
protected:
    // Every fixture gets a temporary folder and a project folder. The project made with seed 5
    // holds 20 ewes, which is why working copies with 3, 1 and 2 ewes removed count 17, 19 and 18.
    LeftDirectoriesTest() {
        fs::create_directory(temporary());
        fs::create_directory(projects());
        const testing::CliRun made = cli({"new", project(), "--seed", "5"});
        EXPECT_EQ(made.status, 0) << made.errors;
    }
    fs::path temporary() const { return dir.path() / "tmp"; }
    fs::path projects() const { return dir.path() / "projects"; }
    std::string project() const { return (projects() / "farm.mdb").string(); }
    // A working directory as a run of process pid leaves it, with a working copy holding the
    // project's founders less the ewes removed, and a record of the project when given.
    fs::path leftDirectory(pid_t pid, const std::string& suffix, const std::string& recorded, int ewesRemoved) const {
        // The name follows the pattern removeLeftDirectories looks for: the fixed prefix, the
        // run's process id, a hyphen and then any suffix.
        const fs::path left = temporary() / ("tarnwick-cli-" + std::to_string(pid) + "-" + suffix);
        fs::create_directory(left);
        const std::string workingCopy = AppPaths(left).workingCopyPath;
        fs::copy_file(project(), workingCopy);
        Database db = Database::OpenDatabase(workingCopy);
        // Removing the lowest-numbered ewes makes each working copy differ from the project by a
        // known count, so a backup can be traced to the directory it came from.
        db.Execute("DELETE FROM Ewes WHERE SheepID IN (SELECT SheepID FROM Ewes ORDER BY SheepID LIMIT ?)",
                   {ewesRemoved});
        // An empty recorded path writes no record, as a run that only read the project leaves its
        // directory.
        if (!recorded.empty()) writeFile((left / "project").string(), recorded + "\n");
        return left;
    }

    testing::TestDir dir;
    testing::ScriptedUi ui;
};

TEST_F(LeftDirectoriesTest, AKilledRunsWorkIsKeptBesideItsProjectAndItsDirectoryRemoved) {
    // The run dies before it can remove its directory, as a killed one would.
    const pid_t child = fork();
    if (child == 0) {
        // The child uses the real PrivateDirectory and records the project. It then leaves through
        // _exit, so no destructor runs and the directory stays, just as after a kill.
        PrivateDirectory directory(temporary());
        directory.recordProject(project());
        fs::copy_file(project(), AppPaths(directory.path()).workingCopyPath);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::vector<fs::path> left(fs::directory_iterator(temporary()), fs::directory_iterator{});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename().string().rfind("tarnwick-cli-" + std::to_string(child) + "-", 0), 0u);
    // The name backup01 is already taken by the person's own file, so the kept work must go to the
    // next free name, backup02, and leave this file alone.
    writeFile((projects() / "backup01.mdb").string(), "the person's own backup");

    removeLeftDirectories(ui, temporary());
    EXPECT_TRUE(fs::is_empty(temporary()));
    const std::string backup = (projects() / "backup02.mdb").string();
    // The backup's ewe count matches the project's because the child copied the project unchanged.
    EXPECT_EQ(ewesIn(backup), ewesIn(project()));
    EXPECT_EQ(readFile((projects() / "backup01.mdb").string()), "the person's own backup");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "A tarnwick-cli run on the project\n  " + project() +
                                  "\nwas killed before it ended. Its work has been kept in the file\n  " + backup);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
}

TEST_F(LeftDirectoriesTest, AKillInTheMiddleOfACommitLeavesABackupThatSimulatesAndSavesOnItsOwn) {
    ASSERT_EQ(cli({"simulate", project(), "--periods", "1", "--seed", "3"}).status, 0);
    const std::string periodOne = cli({"status", project()}).out;
    // The dead run's working copy starts from the project after one simulated period, with no ewes
    // removed.
    const fs::path left = leftDirectory(deadProcess(), "commit", project(), 0);
    // leaveHotJournal leaves the working copy in the middle of a transaction with a journal beside
    // it. The transaction moves the date on and fills a large spill table (one row per pair of
    // ewes, each row thousands of characters long), so the backup matches period one only if that
    // journal is rolled back when the work is kept.
    ASSERT_TRUE(testing::leaveHotJournal(
        AppPaths(left).workingCopyPath,
        {"UPDATE ProjectVariables SET curDate = curDate + 73", "CREATE TABLE Spill (X)",
         "INSERT INTO Spill SELECT replace(hex(zeroblob(2000)), '0', 'x') FROM Ewes AS a, Ewes AS b"}));

    removeLeftDirectories(ui, temporary());
    const std::string backup = (projects() / "backup01.mdb").string();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "A tarnwick-cli run on the project\n  " + project() +
                                  "\nwas killed before it ended. Its work has been kept in the file\n  " + backup);
    EXPECT_FALSE(fs::exists(backup + "-journal")) << "the unfinished commit was rolled back into the backup";
    // Status on the backup printing the same text as on the project shows the rollback left the
    // backup at period one.
    EXPECT_EQ(cli({"status", backup}).out, periodOne);

    // The backup must be a full project: simulating one more period and saving must work on it,
    // and status then shows the date that simulate printed as its first line.
    const testing::CliRun simulated = cli({"simulate", backup, "--periods", "1", "--seed", "4"});
    ASSERT_EQ(simulated.status, 0) << simulated.errors;
    const std::string periodTwo = cli({"status", backup}).out;
    EXPECT_NE(periodTwo, periodOne);
    EXPECT_EQ(periodTwo.substr(0, periodTwo.find('\n')), simulated.out.substr(0, simulated.out.find('\n')))
        << "status shows the date the simulation saved";
}

TEST_F(LeftDirectoriesTest, OnlyDirectoriesOfRunsThatAreGoneAreRemoved) {
    const pid_t dead = deadProcess();
    struct Case {
        fs::path path;
        bool removed;
    };
    // The writer directory has a dead pid and a record, so its work is kept and the directory
    // removed. The reader has a dead pid but no record, so it is removed with no backup. The alive
    // directory uses this test's own pid, so it must stay.
    const Case cases[] = {
        {leftDirectory(dead, "writer", project(), 3), true},
        {leftDirectory(dead, "reader", "", 4), true},  // a run that only read the project
        {leftDirectory(getpid(), "alive", project(), 5), false},
    };
    // An empty directory of a dead run holds no work and is removed without a message.
    const fs::path emptyLeft = temporary() / ("tarnwick-cli-" + std::to_string(dead) + "-empty");
    fs::create_directory(emptyLeft);
    // The next four must be left untouched: a name with no process id, a different prefix, an id
    // followed by letters, and a symbolic link whose name fits the pattern.
    const fs::path oldNaming = temporary() / "tarnwick-cli-Ab12Cd";
    fs::create_directory(oldNaming);
    const fs::path notOurs = temporary() / ("tarnwick-" + std::to_string(dead) + "-x");
    fs::create_directory(notOurs);
    const fs::path noNumber = temporary() / ("tarnwick-cli-" + std::to_string(dead) + "x-abc");
    fs::create_directory(noNumber);
    const fs::path linked = temporary() / ("tarnwick-cli-" + std::to_string(dead) + "-link");
    fs::create_directory_symlink(oldNaming, linked);

    removeLeftDirectories(ui, temporary());
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.path), !c.removed) << c.path;
    EXPECT_FALSE(fs::exists(emptyLeft));
    EXPECT_TRUE(fs::is_directory(oldNaming));
    EXPECT_TRUE(fs::is_directory(notOurs));
    EXPECT_TRUE(fs::is_directory(noNumber));
    EXPECT_TRUE(fs::is_symlink(linked));
    // Only the writer's copy becomes a backup, with 20 less 3 ewes, giving 17. The reader adds no
    // second backup and no second message.
    EXPECT_EQ(ewesIn((projects() / "backup01.mdb").string()), 17);
    EXPECT_FALSE(fs::exists(projects() / "backup02.mdb"));
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Told once, with what to do; later runs try again without a word, and keep it once they can.
TEST_F(LeftDirectoriesTest, WorkThatCannotBeKeptStaysWhereItIsAndIsToldOnce) {
    // Every numbered backup name beside the project is taken, so the work has nowhere to go.
    for (int number = 1; number <= kLastBackupNumber; ++number)
        writeFile(numberedBackup(projects(), number), "full");
    const fs::path left = leftDirectory(deadProcess(), "full", project(), 1);
    removeLeftDirectories(ui, temporary());
    // The working copy stays where it is, with its 20 less 1 ewes.
    EXPECT_EQ(ewesIn(AppPaths(left).workingCopyPath), 19);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "A tarnwick-cli run on the project\n  " + project() +
                                  "\nwas killed before it ended, and its work could not be kept beside the project.\n"
                                  "It stays in the file\n  " +
                                  AppPaths(left).workingCopyPath +
                                  "\n\nThere are 99 backups beside the project already.\n\n"
                                  "Mend the cause (make room, or free a backup name) and a later run keeps it "
                                  "beside the\nproject; until then it stays, and this is not told again.");

    // A second pass fails again for the same reason but shows nothing more.
    removeLeftDirectories(ui, temporary());
    EXPECT_EQ(ui.messages.size(), 1u) << "the next run says nothing of it";
    EXPECT_EQ(ewesIn(AppPaths(left).workingCopyPath), 19);

    // Freeing backup 42 makes it the only free name, so the next pass keeps the work there. The
    // directory is then removed, and a second message tells where the work went.
    fs::remove(numberedBackup(projects(), 42));
    removeLeftDirectories(ui, temporary());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(ewesIn(numberedBackup(projects(), 42)), 19);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.last().text.find("Its work has been kept in the file\n  " + numberedBackup(projects(), 42)),
              std::string::npos)
        << ui.last().text;
}

// Line feeds, tabs and other odd characters in the project's folder: the work of a killed run
// still goes beside the project, not into the folder above.
TEST_F(LeftDirectoriesTest, AKilledRunsWorkGoesBesideAProjectWithOddCharactersInItsPath) {
    // The folder names hold in turn a line feed, a trailing line feed, a tab and quotes, or a
    // leading dash and a non-ASCII letter. The project file inside also starts with farm and a
    // line feed. The recorded path is written followed by a line feed, so reading it back must
    // keep every character of the path.
    for (const std::string& name : {std::string("two\nlines"), std::string("ends in a line feed\n"),
                                    std::string("tab\there #1 'quoted' \"too\""), std::string("-dash \xC3\xA9")}) {
        const fs::path folder = dir.path() / name;
        fs::create_directory(folder);
        const std::string odd = (folder / ("farm\n" + name + ".mdb")).string();
        fs::copy_file(project(), odd);
        leftDirectory(deadProcess(), "odd", odd, 2);
        removeLeftDirectories(ui, temporary());
        // The backup goes into the odd folder with 20 less 2 ewes, never into the test folder
        // above it. Each pass also empties the temporary folder before the next name is tried.
        EXPECT_EQ(ewesIn((folder / "backup01.mdb").string()), 18) << name;
        EXPECT_FALSE(fs::exists(dir.path() / "backup01.mdb")) << name;
        EXPECT_TRUE(fs::is_empty(temporary())) << name;
    }
}

TEST_F(LeftDirectoriesTest, AWorkingCopyTheDatabaseCannotReadIsKeptByteForByte) {
    // Overwriting the working copy with text and giving it a journal stands for work that the
    // database cannot open.
    const fs::path left = leftDirectory(deadProcess(), "damaged", project(), 0);
    const std::string damaged = "no database, but someone's work all the same";
    writeFile(AppPaths(left).workingCopyPath, damaged);
    writeFile(AppPaths(left).workingCopyPath + "-journal", "its journal");
    removeLeftDirectories(ui, temporary());
    EXPECT_FALSE(fs::exists(left));
    // Both files are copied as they are under one backup name, with the journal keeping its
    // -journal suffix, and the message names them together.
    EXPECT_EQ(readFile((projects() / "backup01.mdb").string()), damaged);
    EXPECT_EQ(readFile((projects() / "backup01.mdb-journal").string()), "its journal");
    const std::string backup = (projects() / "backup01.mdb").string();
    EXPECT_NE(ui.last().text.find("kept in the files\n  " + backup + "\n  " + backup + "-journal\n"
                                  "These 2 files belong together"),
              std::string::npos)
        << ui.last().text;
}

}  // namespace
}  // namespace tarnwick
