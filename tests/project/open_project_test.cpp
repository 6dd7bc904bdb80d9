/*
 * Tests openProject, which returns one of three statuses. 0 means the project opened as it is; 1
 * means it opened after a reported problem in its non-sheep information; 2 means the file was
 * refused with one error message. The open works on a copy at the session's working-copy path, so
 * the tests also check that the chosen file's bytes never change. OpenProjectTest adds an index
 * lookup and a check that nothing is left open. OddProjectFileTest also opens the debug log, and
 * its table of odd files tries each one while another project is open.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "project/open_project.h"
#include "base/file_places.h"
#include "project/project_messages.h"
#include "project/startup.h"
#include "base/day_number.h"
#include "project_fixture.h"

namespace tarnwick {
namespace {

using namespace testing::project_test_names;

// The yes/no question that follows a repairable problem; tests compare its exact text.
const std::string kResetQuestion =
    "Tarnwick has detected an error in the project's\nnon-sheep related information.\n\n"
    "Would you like to reset all non-sheep related information?";

class OpenProjectTest : public ProjectTest {
protected:
    // The index name is bound as a parameter and counted in sqlite_master, so a missing index
    // gives 0 and false.
    bool hasIndex(Database& db, const std::string& name) {
        return db.scalar("SELECT Count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {name}).toInt() > 0;
    }
    // After a refused open: no project database and no working copy of this session.
    void expectNothingOpen() {
        EXPECT_FALSE(session.projectDb.isOpen());
        EXPECT_FALSE(session.workingCopyLock.held());
        EXPECT_FALSE(fs::exists(session.paths.workingCopyPath));
    }
};

TEST_F(OpenProjectTest, OpensACopyAndReadsTheProjectState) {
    const std::string path = writeProjectFile("farm.mdb");
    const std::string before = fileBytes(path);

    EXPECT_EQ(openProject(session, path), 0);
    EXPECT_TRUE(ui.messages.empty());
    const ProjectState& state = session.state;
    EXPECT_EQ(state.curSheepID, 30);
    EXPECT_EQ(state.curDate, 37257);
    EXPECT_EQ(state.startDate, 36526);
    EXPECT_TRUE(state.autoMate);
    EXPECT_FALSE(state.archiveSheep);
    EXPECT_TRUE(state.archiveReports);
    EXPECT_TRUE(state.reportsAvailable) << "two years past the start";
    EXPECT_TRUE(state.projectFileName.empty()) << "the caller sets the file name";
    EXPECT_EQ(session.genetics.evMatrix.size(), 7u);

    ASSERT_TRUE(session.projectDb.isOpen());
    EXPECT_EQ(session.projectDb.path(), session.paths.workingCopyPath);
    EXPECT_TRUE(session.workingCopyLock.held());
    EXPECT_EQ(countRows(session.projectDb, "Ewes"), 3);
    EXPECT_TRUE(hasIndex(session.projectDb, "EwesSheepID")) << "the working copy gets the lookup indexes";
    EXPECT_TRUE(fileBytes(path) == before) << "the person's file is never written by an open";
}

TEST_F(OpenProjectTest, RefusesMissingFilesAndTheWorkingCopy) {
    // An empty file, a folder and a device each get their own wording, while a missing path gets a
    // shorter one. All are refused with status 2.
    dir.write("empty.mdb", "");
    fs::create_directory(dir.path() / "folder.mdb");
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing.mdb"), "Cannot open a file which does not exist."},
        {dir.file("empty.mdb"),
         "Cannot open the following file as a project: it is empty (0 bytes).\n  " + dir.file("empty.mdb")},
        {dir.file("folder.mdb"),
         "Cannot open the following as a project: it is a folder, not a file.\n  " + dir.file("folder.mdb")},
        {"/dev/null", "Cannot open the following as a project: it is a device, not a file.\n  /dev/null"},
    };
    for (const auto& [path, text] : cases) {
        ui.messages.clear();
        EXPECT_EQ(openProject(session, path), 2);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text, text);
        EXPECT_EQ(ui.last().icon, Icon::Error);
    }

    const std::string workingCopy = session.paths.workingCopyPath;
    // A valid project at the working-copy path shows that the refusal comes from the path, not
    // from bad contents.
    writeProjectFile("sheep_project.tmp");
    const std::string before = fileBytes(workingCopy);
    // The second spelling adds a "." segment, so the comparison with the working-copy path must
    // work on normalized paths.
    for (const std::string& path : {workingCopy, (dir.path() / "." / "sheep_project.tmp").string()}) {
        ui.messages.clear();
        EXPECT_EQ(openProject(session, path), 2) << path;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.last().text,
                  "WARNING: This file is used by Tarnwick and cannot be opened normally.\n\n  " + workingCopy);
        EXPECT_EQ(ui.last().icon, Icon::Error);
    }
    EXPECT_TRUE(fileBytes(workingCopy) == before);
}

TEST_F(OpenProjectTest, DamagedFilesAreRefusedWithTheEnginesDescription) {
    const std::string whole = fileBytes(writeProjectFile("whole.mdb"));
    struct Case {
        std::string name;
        std::string expected;  // the whole message
    };
    const std::string notDatabase = dir.write("letter.mdb", "Dear shepherd, this is no database at all.");
    // Keeps only the first 3 * 4096 = 12288 bytes of a valid project. The engine is expected to
    // call this damaged, not "not a database".
    const std::string truncated = dir.write("truncated.mdb", whole.substr(0, 3 * 4096));
    const std::string noPurchases =
        writeProjectFile("no_purchases.mdb", [](Database& db) { db.Execute("DROP TABLE SheepPurchases"); });
    const std::string noVariablesTable =
        writeProjectFile("no_variables.mdb", [](Database& db) { db.Execute("DROP TABLE ProjectVariables"); });
    // Ewes is rebuilt with only FlockID, so reading SheepID fails with "no such column".
    const std::string noEwesColumn = writeProjectFile("no_column.mdb", [](Database& db) {
        db.Execute("DROP TABLE Ewes");
        db.Execute("CREATE TABLE Ewes (FlockID LONG)");
    });
    const Case cases[] = {
        {notDatabase, openDatabaseMessage(notDatabase, kNotADatabase)},
        {truncated, openDatabaseMessage(truncated, kDamaged)},
        {noPurchases, readDatabaseMessage(noPurchases, "no such table: SheepPurchases")},
        {noVariablesTable, readDatabaseMessage(noVariablesTable, "no such table: ProjectVariables")},
        {noEwesColumn, readDatabaseMessage(noEwesColumn, "no such column: SheepID")},
    };
    for (const Case& c : cases) {
        const std::string before = fileBytes(c.name);
        ui.messages.clear();
        EXPECT_EQ(openProject(session, c.name), 2) << c.name;
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui.last().text, c.expected);
        EXPECT_EQ(ui.last().icon, Icon::Error);
        EXPECT_TRUE(fileBytes(c.name) == before) << "never written: " << c.name;
        // No other project was open before, so each refused file must leave no database, lock or
        // working copy behind.
        expectNothingOpen();
    }
    // The two message builders are checked on their own, so the cases above compare against a
    // known format.
    EXPECT_EQ(openDatabaseMessage("/p.mdb", "why"), "There has been a critical error opening the database\n  /p.mdb\n\nwhy");
    EXPECT_EQ(readDatabaseMessage("/p.mdb", "why"),
              "ERROR: There has been a critical error reading from the database\n  /p.mdb\n\nwhy");
}

TEST_F(OpenProjectTest, AnEmptyProjectVariablesTableIsRefusedWithoutAnOffer) {
    // With no ProjectVariables row, the open is refused outright: the message suggests values to
    // enter and no reset question follows.
    const std::string path = writeProjectFile("farm.mdb", [](Database& db) { db.Execute("DELETE FROM ProjectVariables"); });
    EXPECT_EQ(openProject(session, path), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "ERROR: the ProjectVariables table has no records.\n\n"
              "If you have MSAccess try putting in the following values:\n\n"
              "curSheepID : 500000\n"
              "curDate : (your best guess as to the date the simulation was currently at)\n"
              "AutoMate : 0\nArchiveSheep : 1\nArchiveReports : 1\nNumTraits : 7");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    expectNothingOpen();
}

TEST_F(OpenProjectTest, DecliningTheRepairOpensTheProjectAsItIs) {
    struct Case {
        std::string damage;
        std::string message;
    };
    const Case cases[] = {
        {"DELETE FROM FarmOptionsGeneral", "ERROR: the FarmOptionsGeneral table has no records."},
        {"DELETE FROM Flocks", "ERROR: the Flocks table has no records."},
        {"DELETE FROM Flocks WHERE FlockID > 2", "ERROR: the Flocks table has less then 3 records."},
        {"DELETE FROM FarmOptionsEquipment", "ERROR: the FarmOptionsEquipment table has no records."},
        {"DELETE FROM FarmOptionsPasture", "ERROR: the FarmOptionsPasture table has no records."},
    };
    int number = 0;
    for (const Case& c : cases) {
        // ++number gives farm1.mdb to farm5.mdb, so each case starts from its own freshly written
        // file.
        const std::string path =
            writeProjectFile("farm" + std::to_string(++number) + ".mdb", [&](Database& db) { db.Execute(c.damage); });
        const std::string before = fileBytes(path);
        ui.messages.clear();
        // Answering No to the reset question still opens the project, unrepaired, with status 1
        // and both messages shown.
        ui.answers = {Answer::No};
        EXPECT_EQ(openProject(session, path), 1) << c.damage;
        ASSERT_EQ(ui.messages.size(), 2u) << c.damage;
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].icon, Icon::Error);
        EXPECT_EQ(ui.messages[1].text, kResetQuestion);
        EXPECT_EQ(ui.messages[1].icon, Icon::Error);
        EXPECT_EQ(ui.messages[1].buttons, Buttons::YesNo);
        EXPECT_TRUE(fileBytes(path) == before) << "nothing written";
        ASSERT_TRUE(session.projectDb.isOpen()) << "the project opens on its working copy";
        EXPECT_EQ(session.projectDb.path(), session.paths.workingCopyPath);
        EXPECT_EQ(countRows(session.projectDb, "Ewes"), 3);
    }
}

TEST_F(OpenProjectTest, AcceptingTheRepairResetsTheWorkingCopyAndKeepsTheSheep) {
    // Besides the empty pasture table, the reset must also undo a changed FarmValue and an extra
    // expense row.
    const std::string path = writeProjectFile("farm.mdb", [](Database& db) {
        db.Execute("DELETE FROM FarmOptionsPasture");
        db.Execute("UPDATE FarmOptionsGeneral SET FarmValue = 999");
        db.Execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName, UserExpenseCost) VALUES (6, 'Dogs', 80)");
    });
    const std::string before = fileBytes(path);
    // A freshly written project gives the expected contents for every table compared below.
    Database reference = Database::OpenReadOnly(writeProjectFile("reference.mdb"));

    ui.answers = {Answer::Yes};
    EXPECT_EQ(openProject(session, path), 0);
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: the FarmOptionsPasture table has no records.");
    EXPECT_EQ(ui.messages[1].text, kResetQuestion);
    EXPECT_EQ(ui.messages[2].text, "Reseting project information successful!");
    EXPECT_EQ(ui.messages[2].icon, Icon::None);

    Database& db = session.projectDb;
    // Both the reset tables and the sheep tables must match the reference, so the farm options are
    // restored while Rams and Ewes come through unchanged.
    for (const char* table : {"FarmOptionsGeneral", "FarmOptionsPasture", "FarmOptionsEquipment", "UserExpenses",
                              "Flocks", "Genetics", "Rams", "Ewes"})
        EXPECT_EQ(tableText(db, table), tableText(reference, table)) << table;
    EXPECT_TRUE(fileBytes(path) == before) << "the repair changes the file only when the project is saved";
}

TEST_F(OpenProjectTest, AnIncompleteGeneticModelLeadsToTheOfferAndStatusOne) {
    const std::string path =
        writeProjectFile("farm.mdb", [](Database& db) { db.Execute("DELETE FROM Genetics WHERE GeneticID = 50"); });
    ui.answers = {Answer::Yes};
    EXPECT_EQ(openProject(session, path), 1) << "the open stays at 1 whatever the offer gives";
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text,
              "There has been an error in the Genetics table\ntrying to read in the sex effect multiplier.");
    EXPECT_EQ(ui.messages[1].text, kResetQuestion);
    EXPECT_EQ(ui.messages[2].text, "Reseting project information successful!");
    // Accepting the offer puts the missing GeneticID 50 row back in the working copy, yet the
    // status stays 1.
    EXPECT_EQ(session.projectDb.scalar("SELECT Count(*) FROM Genetics WHERE GeneticID = 50").toInt(), 1);
}

TEST_F(OpenProjectTest, AnInvalidGeneticModelIsNotOpened) {
    // A zero BirthWeight in the first Genetics row is expected to fail the variance co-variance
    // check. That refuses the file outright with no reset offer.
    const std::string path =
        writeProjectFile("farm.mdb", [](Database& db) { db.Execute("UPDATE Genetics SET BirthWeight = 0 WHERE GeneticID = 1"); });
    EXPECT_EQ(openProject(session, path), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "ERROR: the GV matrix in the database is not a\nvariance co-variance matrix.");
    expectNothingOpen();
}

TEST_F(OpenProjectTest, AWorkingCopyHeldByAnotherTarnwickStopsTheCopy) {
    const std::string path = writeProjectFile("farm.mdb");
    dir.write("sheep_project.tmp", "the other program's project");
    WorkingCopyLock other;
    // The other lock stands for another running Tarnwick. The copy stops, the other file keeps its
    // bytes, and the message names both paths.
    ASSERT_TRUE(other.acquire(session.paths.workingCopyPath));

    EXPECT_EQ(openProject(session, path), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "There has been a critical error copying the database\n\n"
                              "If you have either of the following files open in a\n"
                              "different application please exit Tarnwick, close the\n"
                              "other application, and restart Tarnwick.\n\n  " +
                                  path + "\n  " + session.paths.workingCopyPath +
                                  "\n\nThe file is in use by a different application.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
    EXPECT_EQ(fileBytes(session.paths.workingCopyPath), "the other program's project");
    EXPECT_FALSE(session.projectDb.isOpen());
}

TEST_F(OpenProjectTest, ARescuedBackupOpensAtStartAsAnUnsavedProject) {
    // A project left at the working-copy path makes the startup sequence offer a rescue; the
    // opener given here runs openProject on the backup path.
    writeProjectFile("sheep_project.tmp");
    ui.answers = {Answer::Yes};
    const FirstWindow first =
        runStartupSequence(session, [&](const std::string& backup) { return openProject(session, backup); });
    EXPECT_EQ(first, FirstWindow::Main);
    EXPECT_TRUE(session.projectDb.isOpen());
    // The rescued project has no file name, so it can only be saved under a new one.
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_TRUE(FileExists(session.paths.backup(1)));
}

TEST_F(OpenProjectTest, CopiesLeftByAProgramKilledWhileOpeningAreRemoved) {
    // The child exits at once and is reaped, so its pid names a process that is no longer running,
    // while the parent's pid names a live one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string dead = "sheep_project.tmp.opening-" + std::to_string(child);
    const std::string live = "sheep_project.tmp.opening-" + std::to_string(getppid());
    // Each file stands for a copy that a program was checking, named with that program's pid. The
    // journal beside the dead program's copy must go too.
    for (const std::string& name : {dead, dead + "-journal", live}) dir.write(name, "a copy being checked");

    EXPECT_EQ(openProject(session, writeProjectFile("farm.mdb")), 0);
    EXPECT_FALSE(fs::exists(dir.file(dead)));
    EXPECT_FALSE(fs::exists(dir.file(dead + "-journal")));
    EXPECT_TRUE(fs::exists(dir.file(live))) << "another running program's copy stays";
    EXPECT_FALSE(fs::exists(dir.file("sheep_project.tmp.opening-" + std::to_string(getpid())))) << "nor is ours kept";
}

// Overwrites the first bytes of the page at pageNumber (counted from 1).
void spoilPage(const std::string& path, std::int64_t pageNumber, std::int64_t pageSize) {
    // The file is opened for reading and writing without truncation, so only 16 bytes change. With
    // page 3 and size 4096, writing starts at (3 - 1) * 4096 = 8192.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((pageNumber - 1) * pageSize);
    const std::string noise(16, '\x7F');
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

// Another database program dies in the middle of a write to the file at path, leaving its
// hot journal beside it: the file holds the half-done write, the journal the pages before it.
void crashInTheMiddleOfAWrite(const std::string& path) {
    // 200 rows of 1000 bytes spread Pad over many pages, and a one-page cache makes SQLite write
    // changed pages into the file before the commit. _exit ends the child inside the transaction
    // without running destructors, so Transaction never finishes and the journal stays hot.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Database db = Database::OpenDatabase(path);
        db.Execute("CREATE TABLE Pad (Text STRING)");
        for (int row = 0; row < 200; ++row) db.Execute("INSERT INTO Pad VALUES (?)", {std::string(1000, 'p')});
        db.ExecuteScript("PRAGMA cache_size = 1");
        Transaction tx(db);
        db.Execute("UPDATE ProjectVariables SET curSheepID = 999");
        db.Execute("DELETE FROM Ewes");
        db.Execute("UPDATE Pad SET Text = ?", {std::string(1000, 'x')});
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Runs in the parent: without the journal the case would test nothing.
    ASSERT_TRUE(FileExists(path + "-journal"));
}

class OddProjectFileTest : public OpenProjectTest {
protected:
    // The debug log opens at construction so every case can write to it. debugText closes it to
    // flush the text, then reads it back.
    OddProjectFileTest() { session.debug.open(session.paths.debugFile()); }
    std::string debugText() {
        session.debug.close();
        return fileBytes(session.paths.debugFile());
    }
};

// Each odd file is opened while another project is open: a file that is refused leaves that
// project open as it was, and no file the person chose is ever written.
TEST_F(OddProjectFileTest, OddFilesOpenOrAreRefusedWithAClearMessage) {
    const std::string current = writeProjectFile("current.mdb", [](Database& db) {
        // This project is kept open while each odd file is tried. Its curDate 36599 and curSheepID
        // 77 are what the status-2 checks look for.
        db.Execute("UPDATE ProjectVariables SET curDate = 36599, curSheepID = 77");
    });
    struct OddFile {
        std::string name;
        std::function<void(const std::string& path)> make;  // spoils the written project file
        int status;
        std::function<std::string(const std::string& path)> message;  // the start of the one message
        std::function<void()> check = {};                              // after an open
    };
    // Makes a spoiler that opens the written file read-write and runs one SQL statement on it.
    const auto change = [&](const std::string& sql) {
        return [sql](const std::string& path) { Database::OpenDatabase(path).Execute(sql); };
    };
    // Builds the expected start of the message for a number outside its allowed range.
    const auto outOfRange = [](const std::string& problem) {
        return [problem](const std::string& path) { return numberOutOfRangeMessage(path, problem); };
    };
    // Cases with a message expect exactly one error message that starts with it; cases without one
    // expect no message and run their check. 2147483000 sits near the 32-bit limit 2147483647,
    // while 5000000000 is past it and reads as Overflow, not as a range message.
    const OddFile cases[] = {
        {"failing SQLite's quick check",
         [](const std::string& path) {
             // Reads the root page of Ewes and the page size, then closes the database before
             // spoilPage overwrites that page.
             std::int64_t root = 0, pageSize = 0;
             {
                 Database db = Database::OpenReadOnly(path);
                 root = db.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'Ewes'").toInt64();
                 pageSize = db.scalar("PRAGMA page_size").toInt64();
             }
             spoilPage(path, root, pageSize);
         },
         2, [](const std::string& path) { return damagedProjectMessage(path, ""); }},
        {"with the hot journal of a crashed program", crashInTheMiddleOfAWrite, 0, {},
         [&] {
             // 30 and three ewes are the values from before the crashed transaction. The hot
             // journal's pages were applied to the copy, while the file and its journal are
             // checked unchanged below.
             EXPECT_EQ(session.state.curSheepID, 30) << "rolled back in the working copy";
             EXPECT_EQ(countRows(session.projectDb, "Ewes"), 3);
         }},
        {"in write-ahead log mode", change("PRAGMA journal_mode = WAL"), 0, {},
         [&] { EXPECT_EQ(countRows(session.projectDb, "Ewes"), 3); }},
        {"with a date past the year 9999",
         change("UPDATE ProjectVariables SET curDate = " + std::to_string(dayNumber(10000, 1, 1))), 2,
         outOfRange("The current date (curDate) lies outside the years 1900 to 9999.")},
        {"with a start date before 1900", change("UPDATE ProjectVariables SET startDate = -400"), 2,
         outOfRange("The start date (StartDate) lies outside the years 1900 to 9999.")},
        {"with a sheep counter near the 32-bit limit", change("UPDATE ProjectVariables SET curSheepID = 2147483000"),
         2, outOfRange("The sheep counter (curSheepID) is too near the largest number Tarnwick can hold.")},
        {"with a SheepID at the 64-bit limit", change("UPDATE Rams SET SheepID = 9223372036854775807 WHERE SheepID = 2"),
         2, outOfRange("The sheep counter (curSheepID) is too near the largest number Tarnwick can hold.")},
        {"with a sheep counter past the 32-bit limit", change("UPDATE ProjectVariables SET curSheepID = 5000000000"),
         2, [](const std::string& path) { return readDatabaseMessage(path, "Overflow"); }},
        {"with a sheep born after the year 9999", change("UPDATE Ewes SET Birthdate = 2147483000 WHERE SheepID = 4"),
         2, outOfRange("A date in Ewes.Birthdate lies outside the years 1800 to 9999.")},
        {"with a lambing due beyond the year 9999", change("UPDATE Ewes SET NextLambing = 2147483000 WHERE SheepID = 3"),
         2, outOfRange("A date in Ewes.NextLambing lies outside the years 1800 to 9999.")},
        {"with text for a sheep's exit date", change("UPDATE Rams SET Exitdate = 'Infinity' WHERE SheepID = 2"), 2,
         outOfRange("A date in Rams.Exitdate lies outside the years 1800 to 9999.")},
        {"with NaN for a date", change("UPDATE ProjectVariables SET curDate = 'NaN'"), 2,
         [](const std::string& path) { return readDatabaseMessage(path, "Type mismatch"); }},
        {"with Infinity for the sheep counter", change("UPDATE ProjectVariables SET curSheepID = 'Infinity'"), 2,
         [](const std::string& path) { return readDatabaseMessage(path, "Type mismatch"); }},
        {"with a sheep whose SheepID is past the counter",
         change("UPDATE Ewes SET SheepID = 4000 WHERE SheepID = 5"), 0, {},
         [&] {
             // SheepID 4000 is past the counter of 30, so the counter becomes 4001 in both the
             // state and the database. The debug log records the old and new values.
             EXPECT_EQ(session.state.curSheepID, 4001);
             EXPECT_EQ(session.projectDb.scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 4001);
             EXPECT_NE(debugText().find("\"curSheepID raised past the highest SheepID\",30,4001"),
                       std::string::npos);
         }},
    };
    int number = 0;
    for (const OddFile& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        // Reopening current each time restores a known open project, since a case that opens
        // replaces it.
        ASSERT_EQ(openProject(session, current), 0);
        const std::string path = writeProjectFile("odd" + std::to_string(++number) + ".mdb");
        c.make(path);
        const std::string before = fileBytes(path);
        // The journal's bytes are recorded as well, because a hot journal beside the file must
        // stay untouched too.
        const std::string journalBefore = fileBytes(path + "-journal");

        EXPECT_EQ(openProject(session, path), c.status);
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            // Only the start is compared, because the message may go on with more detail.
            EXPECT_TRUE(ui.last().text.starts_with(c.message(path))) << ui.last().text;
            EXPECT_EQ(ui.last().icon, Icon::Error);
        } else {
            EXPECT_TRUE(ui.messages.empty()) << ui.texts().front();
        }
        if (c.check) c.check();
        // A refused file must leave current open, with its own values in both the state and the
        // database.
        if (c.status == 2) {
            ASSERT_TRUE(session.projectDb.isOpen()) << "the open project stays";
            EXPECT_EQ(session.state.curDate, 36599);
            EXPECT_EQ(session.state.curSheepID, 77);
            EXPECT_EQ(session.projectDb.scalar("SELECT curSheepID FROM ProjectVariables").toInt(), 77);
        }
        EXPECT_TRUE(fileBytes(path) == before) << "never written";
        EXPECT_TRUE(fileBytes(path + "-journal") == journalBefore);
        // Opening a file in WAL mode must not leave -wal or -shm files beside the person's file.
        for (const char* side : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(path + side)) << side;
    }
}

}  // namespace
}  // namespace tarnwick
