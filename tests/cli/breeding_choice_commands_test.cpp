/*
 * Runs the command-line mate and catalogue commands against a real project. The suite builds one
 * farm once, run for three years with auto-mating. It then clears the mates of available ewes
 * marked as mated and recounts each ram's TotalMates, so the farm has ewes waiting for rams. Each
 * test copies that file into its own folder before changing it. The tests check that a plan is
 * printed and written as CSV without touching the project, that applying it stores each pair with
 * consistent ram counts, that bad lines exit with status 2, and that the catalogue writes one card
 * per ram named.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/csv.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;
using testing::readFile;

// A farm run for three years with auto-mating, shared by the suite, its matings then cleared
// so that every available ewe waits for a ram; each test works on its own copy.
class BreedingChoiceCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const std::string file = made->file("farm.mdb");
        const CliRun run = testing::makeThreeYearFarm(file);
        ASSERT_EQ(run.status, 0) << run.errors;
        Database db = Database::OpenDatabase(file);
        // The recount has to follow the clearing, or rams would keep counts for ewes no longer
        // mated to them, and the apply test compares TotalMates with a live count.
        db.Execute("UPDATE Ewes SET MatedRamID = NULL WHERE Status = 'A' AND MatingStatus = 1");
        db.Execute("UPDATE Rams SET TotalMates = (SELECT count(*) FROM Ewes WHERE MatedRamID = Rams.SheepID)");
    }
    static void TearDownTestSuite() { made.reset(); }

    // Copying per test keeps one test's applied mates out of the others; the shared file stays as
    // SetUpTestSuite left it.
    BreedingChoiceCommandsTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

TEST_F(BreedingChoiceCommandsTest, PrintsThePlanAndWritesItsPairsWithoutChangingTheProject) {
    const std::string before = readFile(project());
    const CliRun run = cli({"mate", project(), "--plan", "--delta-f", "2%", "--out", dir.file("pairs.csv")});
    ASSERT_EQ(run.status, 0) << run.errors;
    // Byte-for-byte equality of the file shows that --plan without --apply writes nothing to the
    // project.
    EXPECT_EQ(readFile(project()), before);
    EXPECT_NE(run.out.find("Mating plan: inbreeding at most 2.00 % a generation"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  Plan: lambs' index $"), std::string::npos);
    EXPECT_NE(run.out.find("  Top rams: lambs' index $"), std::string::npos);
    const auto rows = parseCsv(readFile(dir.file("pairs.csv")));
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"FlockID", "EweID", "RamID"}));
}

TEST_F(BreedingChoiceCommandsTest, ApplyMatesTheEwesAsPlannedAndSaves) {
    const CliRun run = cli({"mate", project(), "--plan", "--apply", "--out", dir.file("pairs.csv")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find("Applied and saved."), std::string::npos);
    const auto rows = parseCsv(readFile(dir.file("pairs.csv")));
    Database db = Database::OpenReadOnly(project());
    std::map<std::string, int> perRam;
    // Row 0 is the header, so pairs start at 1; column 1 holds the ewe and column 2 the ram.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(db.scalar("SELECT MatedRamID FROM Ewes WHERE SheepID = " + rows[r][1]).toInt(), std::stoi(rows[r][2]));
        ++perRam[rows[r][2]];
    }
    for (const auto& [ram, mates] : perRam) {
        const int total = db.scalar("SELECT TotalMates FROM Rams WHERE SheepID = " + ram).toInt();
        EXPECT_EQ(total, db.scalar("SELECT count(*) FROM Ewes WHERE MatedRamID = " + ram).toInt()) << ram;
        EXPECT_GE(total, mates);
        // TotalMates counts every ewe pointing at the ram, so it can exceed the pairs planned for
        // that ram, but it must match the live count and stay at or below 40.
        EXPECT_LE(total, 40);
    }
    const CliRun again = cli({"mate", project(), "--plan"});
    // After apply no available ewe is left waiting, so a second plan prints no flock section.
    EXPECT_EQ(again.out.find("Flock "), std::string::npos) << "nothing is left to plan: " << again.out;
}

TEST_F(BreedingChoiceCommandsTest, BadCommandLinesAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : {Case{{"mate", "a.mdb"}, "mate needs --plan"},
                          Case{{"mate", "a.mdb", "--plan", "--delta-f", "0"}, "--delta-f needs a rate of inbreeding"},
                          Case{{"mate", "a.mdb", "--plan", "--delta-f", "lots"}, "--delta-f needs a rate of inbreeding"},
                          Case{{"mate", "a.mdb", "--plan", "--apply", "yes"}, "only one project file can be named"}}) {
        const CliRun run = cli(c.args);
        // Status 2 marks a usage error. In the last case --apply takes no value, so "yes" is read
        // as a second project file.
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.errors.find("tarnwick-cli: " + c.message), std::string::npos) << run.errors;
    }
}

TEST_F(BreedingChoiceCommandsTest, CatalogueWritesACardForEachRamNamed) {
    const CliRun all = cli({"catalogue", project(), "--out", dir.file("all.html")});
    ASSERT_EQ(all.status, 0) << all.errors;
    const std::string page = readFile(dir.file("all.html"));
    EXPECT_TRUE(page.starts_with("<html>"));
    EXPECT_NE(page.find("Index ($)"), std::string::npos);
    const std::size_t cards = std::count(page.begin(), page.end(), '#');  // one heading colour a card
    EXPECT_GT(cards, 1u);

    Database db = Database::OpenReadOnly(project());
    const std::string ram = db.scalar("SELECT min(SheepID) FROM Rams WHERE Status = 'A'").toText();
    const CliRun one = cli({"catalogue", project(), "--rams", ram + ",999999"});
    ASSERT_EQ(one.status, 0) << one.errors;
    // One real ram and one unknown id give exactly one card, and the run still succeeds while
    // warning about the unknown one.
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '#'), 1);
    EXPECT_NE(one.errors.find("1 of the rams named are not in the project"), std::string::npos) << one.errors;
    // Empty lists, empty items, non-numbers and negative ids are all usage errors.
    for (const char* bad : {"", "1,,2", "x", "-3"})
        EXPECT_EQ(cli({"catalogue", project(), "--rams", bad}).status, 2) << bad;
}

}  // namespace
}  // namespace tarnwick
