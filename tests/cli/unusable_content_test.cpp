/*
 * Runs the command-line program against copies of a new project whose content has been altered,
 * and checks how `simulate` answers. The fixture builds the project with `new` before each test.
 * The first test copies it to case.mdb for every case and applies one change through a `Database`
 * handle that is closed before the run. It then expects status 1, a message naming the problem,
 * the file unchanged byte for byte, and no journal beside it. The second test damages an index so
 * that only the full integrity check notices, and expects the simulation to succeed and leave a
 * sound file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "base/day_number.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::cli;
using testing::readFile;

// Changes the last byte of an index's root page, the row number of its first cell: the table
// and the tree stay sound, so SQLite's quick check passes the file, but the index no longer
// matches the table.
void damageIndex(const std::string& file, const std::string& index) {
    // Zero until the block below fills both from the file itself.
    int page = 0;
    int pageSize = 0;
    {
        // The read-only handle lives in its own block, so it is closed before the raw stream below
        // writes into the same file.
        Database db = Database::OpenReadOnly(file);
        // `rootpage` counts pages from 1, which is why the offset below multiplies by it and steps
        // back one byte.
        page = db.scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {index}).toInt();
        pageSize = db.scalar("PRAGMA page_size").toInt();
    }
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // With root page 3 and a page size of 4096, the put lands at offset 3 * 4096 - 1 = 12287, the
    // final byte of that page.
    bytes.seekp(std::streamoff(page) * pageSize - 1);
    bytes.put('\x7F');
}

// Each test gets its own `TestDir` and a fresh project made for the year 2001 with seed 5. A
// failed creation is reported, but the test still goes on.
class UnusableContentTest : public ::testing::Test {
protected:
    UnusableContentTest() {
        const testing::CliRun made = cli({"new", project(), "--year", "2001", "--seed", "5"});
        EXPECT_EQ(made.status, 0) << made.errors;
    }
    // The project's path inside the test's directory; the file exists only after the constructor's
    // `new` run.
    std::string project() const { return dir.file("farm.mdb"); }
    testing::TestDir dir;
};

TEST_F(UnusableContentTest, WhatAPeriodCannotWorkWithIsRefusedAndTheFileLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Database&)> change;
        std::string told;  // in the message of the refused simulation
    };
    // The start day used by the case named for the last period of 9999: 4 * 73 = 292 days after 1
    // January 9999.
    const int lastPeriodOf9999 = dayNumber(9999, 1, 1) + 4 * 73;
    // Each case changes one thing, and `told` need only be a fragment of the message. The dates
    // follow the day arithmetic from the start date 01/01/2001. StartDate - 365 gives 01/02/2000
    // because 2000 has 366 days, and curDate + 5 gives 01/06/2001.
    const Case cases[] = {
        {"a genetic value of 9.2e18", [](Database& db) { db.Execute("UPDATE Genetics SET BirthWeight = 9.2e18 WHERE GeneticID = 3"); },
         "Genetics, GeneticID 3, column BirthWeight: the value is not a number within the range"},
        {"an infinite genetic value", [](Database& db) { db.Execute("UPDATE Genetics SET Fertility = 1e999 WHERE GeneticID = 21"); },
         "Genetics, GeneticID 21, column Fertility"},
        {"text for a genetic value", [](Database& db) { db.Execute("UPDATE Genetics SET LitterSize = 'many' WHERE GeneticID = 101"); },
         "Genetics, GeneticID 101, column LitterSize"},
        {"an empty Genetics table", [](Database& db) { db.Execute("DELETE FROM Genetics"); },
         "The project's genetic parameters are incomplete"},
        {"a number for Rams.Status", [](Database& db) { db.Execute("UPDATE Rams SET Status = 7 WHERE SheepID = (SELECT Min(SheepID) FROM Rams)"); },
         "Rams, SheepID 1, column Status: it holds \"7\", which is none of the codes"},
        {"Status X", [](Database& db) { db.Execute("UPDATE Ewes SET Status = 'X' WHERE SheepID = (SELECT Max(SheepID) FROM Ewes)"); },
         "column Status: it holds \"X\""},
        {"an all-NULL Ewes row", [](Database& db) { db.Execute("INSERT INTO Ewes (SheepID) VALUES (NULL)"); },
         "Ewes or Rams, column SheepID: a sheep has no SheepID."},
        {"a ewe without a status", [](Database& db) { db.Execute("INSERT INTO Ewes (SheepID) VALUES (900)"); },
         "Ewes, SheepID 900, column Status: it holds nothing"},
        {"duplicate SheepIDs", [](Database& db) { db.Execute("UPDATE Ewes SET SheepID = (SELECT Min(SheepID) FROM Rams) WHERE SheepID = (SELECT Max(SheepID) FROM Ewes)"); },
         "column SheepID: SheepID 1 belongs to more than one sheep."},
        {"a fractional current weight", [](Database& db) { db.Execute("UPDATE Ewes SET currentWeight = 55.5 WHERE SheepID = (SELECT Max(SheepID) FROM Ewes)"); },
         "column currentWeight: the value is not a whole number within the range Tarnwick stores"},
        {"a fractional birthdate", [](Database& db) { db.Execute("UPDATE Rams SET Birthdate = Birthdate + 0.5 WHERE SheepID = 1"); },
         "Rams, SheepID 1, column Birthdate: the value is not a whole number"},
        {"text for a DamID", [](Database& db) { db.Execute("UPDATE Rams SET DamID = 'unknown' WHERE SheepID = 1"); },
         "Rams, SheepID 1, column DamID"},
        {"a DamID far past any SheepID", [](Database& db) { db.Execute("UPDATE Ewes SET DamID = 9000000000000000000 WHERE SheepID = (SELECT Max(SheepID) FROM Ewes)"); },
         "column DamID: the value is not a whole number"},
        {"a current date before the start", [](Database& db) { db.Execute("UPDATE ProjectVariables SET curDate = StartDate - 365"); },
         "column curDate: the current date 01/02/2000 lies before the start date 01/01/2001."},
        {"a current date off the period grid", [](Database& db) { db.Execute("UPDATE ProjectVariables SET curDate = curDate + 5"); },
         "column curDate: the current date 01/06/2001 is not the start of a period."},
        {"a ewe born after the current date", [](Database& db) { db.Execute("UPDATE Ewes SET Birthdate = Birthdate + 40000 WHERE SheepID = (SELECT Max(SheepID) FROM Ewes)"); },
         "column Birthdate: the sheep is born after the current date 01/01/2001."},
        {"the last period of the year 9999", [&](Database& db) { db.Execute("UPDATE ProjectVariables SET curDate = ?", {lastPeriodOf9999}); },
         "The period would move the date past 31 December 9999"},
    };
    for (const Case& c : cases) {
        // Every case reuses one file name, and the overwrite gives each case a clean copy, so no
        // earlier change carries over into a later case.
        const std::string file = dir.file("case.mdb");
        fs::copy_file(project(), file, fs::copy_options::overwrite_existing);
        {
            // The block closes this handle once the change is made, before the snapshot is taken
            // and before the program opens the file.
            Database db = Database::OpenDatabase(file);
            c.change(db);
        }
        // The snapshot is taken after the change but before the run, so the comparison below shows
        // that the refused simulation wrote nothing.
        const std::string before = readFile(file);
        const testing::CliRun run = cli({"simulate", file, "--periods", "1", "--seed", "1"});
        // Status 1 is what a refusal returns; a crash or an accepted run would give another
        // status.
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.errors;
        EXPECT_NE(run.errors.find(c.told), std::string::npos) << c.name << "\n" << run.errors;
        EXPECT_TRUE(readFile(file) == before) << c.name << ": the file is left as it was";
        // Passes when no rollback journal is left beside case.mdb after the refused run.
        EXPECT_TRUE(fs::is_empty(dir.path()) || !fs::exists(dir.file("case.mdb-journal"))) << c.name;
    }
}

// The damage is made to the project itself, not a copy, and the simulation runs on it in place.
TEST_F(UnusableContentTest, ADamagedIndexIsRebuiltInTheWorkingCopyAndSavedSound) {
    damageIndex(project(), "EwesSheepID");
    // Precondition: the cheap check must not see the damage, or the test would not show that the
    // deeper repair is needed.
    ASSERT_EQ(Database::OpenReadOnly(project()).scalar("PRAGMA quick_check").toText(), "ok")
        << "the quick check does not see it";
    // The full check does see it, so the file really is damaged before the run.
    ASSERT_NE(Database::OpenReadOnly(project()).scalar("PRAGMA integrity_check").toText(), "ok");
    const testing::CliRun run = cli({"simulate", project(), "--periods", "1", "--seed", "1"});
    EXPECT_EQ(run.status, 0) << run.errors;
    // After the run the saved file passes the full check, so the index was rebuilt rather than
    // carried over.
    EXPECT_EQ(Database::OpenReadOnly(project()).scalar("PRAGMA integrity_check").toText(), "ok");
}

}  // namespace
}  // namespace tarnwick
