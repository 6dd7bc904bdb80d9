/*
 * Tests the simulate command on small projects made with "new". Periods advance the date it
 * prints, switches are saved, and equal seeds give equal flocks. Checkpoints must change no
 * result, failed periods are never saved, and --keep culls each flock. A failure is forced by
 * adding a trigger that aborts a chosen write. Results are compared through the saved
 * ProjectVariables row, dumps of the sheep tables, or the file's raw bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/day_number.h"
#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

using testing::cli;
using testing::CliRun;

class SimulateCommandTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return dir.file(name); }

    // A new project from 1 January 2001 with the given founders of flock 1.
    std::string newProject(const std::string& name, const std::string& dorsets = "1,10,0,0") {
        // The string is passed on as flock 1's founders, adult rams first, then adult ewes; the
        // default founds 1 ram and 10 ewes.
        const std::string path = file(name);
        EXPECT_EQ(cli({"new", path, "--year", "2001", "--flock", "1=" + dorsets, "--seed", "3"}).status, 0);
        return path;
    }

    static std::string variables(const std::string& path) {
        Database db = Database::OpenReadOnly(path);
        // Builds curDate as text, then the three switches as 1 or 0 with no spaces between them.
        // For example, "37257 100" means auto-mate on and both archive switches off.
        Recordset rs = db.OpenRecordset("SELECT curDate, AutoMate, ArchiveSheep, ArchiveReports FROM ProjectVariables");
        return rs["curDate"].toText() + " " + std::to_string(rs["AutoMate"].toBool()) +
               std::to_string(rs["ArchiveSheep"].toBool()) + std::to_string(rs["ArchiveReports"].toBool());
    }

    // The same row dump as elsewhere, over the live rams, ewes and health records, ordered by the
    // first two columns so equal flocks give equal text.
    static std::string sheepRows(const std::string& path) {
        Database db = Database::OpenReadOnly(path);
        std::string text;
        for (const char* table : {"Rams", "Ewes", "HealthRecords"}) {
            Recordset rs = db.OpenRecordset(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
            for (; !rs.eof(); rs.MoveNext()) {
                for (std::size_t c = 0; c < rs.columns().size(); ++c) text += rs.field(c).toText() + "|";
                text += "\n";
            }
        }
        return text;
    }

    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing::TestDir dir;
};

TEST_F(SimulateCommandTest, RunsThePeriodsSavesTheSwitchesAndPrintsTheDate) {
    const std::string path = newProject("farm.mdb");
    const CliRun run = cli({"simulate", path, "--periods", "5", "--auto-mate", "on", "--archive-sheep=off",
                            "--archive-reports", "off", "--seed", "11"});
    EXPECT_EQ(run.status, 0) << run.errors;
    // Five periods from 01/01/2001 end on 01/01/2002, so a year is five periods here.
    EXPECT_EQ(run.out, "Date: 01/01/2002\n");
    EXPECT_EQ(variables(path), "37257 100");
    EXPECT_GT(Database::OpenReadOnly(path).scalar("SELECT Count(*) FROM Ewes WHERE MatedRamID IS NOT NULL").toInt(), 0)
        << "auto-mating ran";

    // With no switches and no --periods, one period runs, moving the date to 03/15/2002, and the
    // saved switches are kept.
    const CliRun oneMore = cli({"simulate", path});
    EXPECT_EQ(oneMore.status, 0);
    EXPECT_EQ(oneMore.out, "Date: 03/15/2002\n");
    EXPECT_EQ(variables(path), "37330 100") << "switches not given stay as saved";
}

TEST_F(SimulateCommandTest, TheSameSeedGivesTheSameFlock) {
    const std::string first = newProject("first.mdb");
    const std::string second = newProject("second.mdb");
    for (const std::string& path : {first, second})
        ASSERT_EQ(cli({"simulate", path, "--periods", "4", "--auto-mate", "on", "--seed", "21"}).status, 0);
    // Equal seeds on equal projects must give identical rows. The comparison with a fresh project
    // shows the runs were not empty.
    EXPECT_EQ(sheepRows(first), sheepRows(second));
    EXPECT_GT(sheepRows(first).size(), sheepRows(newProject("fresh.mdb")).size()) << "lambs were born";
}

TEST_F(SimulateCommandTest, TooFewRamsStopsTheRunsAndLeavesTheFileAlone) {
    // One ram for forty ewes: auto-mating warns there are too few rams and stops before the first
    // period ends.
    const std::string path = newProject("crowded.mdb", "1,40,0,0");
    const std::string before = bytesOf(path);
    const CliRun run = cli({"simulate", path, "--periods", "3", "--auto-mate", "on"});
    EXPECT_EQ(run.status, 1);
    // The start date is still printed, since no period completed.
    EXPECT_EQ(run.out, "Date: 01/01/2001\n");
    EXPECT_NE(run.errors.find("warning: You don't have enough rams to successfully mate with"), std::string::npos);
    EXPECT_NE(run.errors.find("the simulation stopped after 0 of 3 periods; the project file was not changed"),
              std::string::npos);
    EXPECT_EQ(bytesOf(path), before) << "no period completed, so nothing was saved";
}

TEST_F(SimulateCommandTest, APeriodThatFailsIsNeverSaved) {
    struct Case {
        const char* trigger;
        std::string date;  // of the last complete period
        bool fileUnchanged;
    };
    // The first trigger refuses the weight update of rams, which the first period already makes.
    // The second refuses new rams, first needed when ram lambs are born after two periods, so
    // those two periods are saved and the file changes.
    const Case cases[] = {
        {"BEFORE UPDATE OF currentWeight ON Rams", "01/01/2001", true},  // the first period fails
        {"BEFORE INSERT ON Rams", "05/27/2001", false},                  // the first ram lambs are due
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        const std::string path = newProject("refusing.mdb");
        // The trigger aborts the statement with RAISE, so the period's write fails inside the
        // simulation.
        Database::OpenDatabase(path).ExecuteScript(std::string("CREATE TRIGGER refuse ") + c.trigger +
                                                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::string before = bytesOf(path);
        const int rams = Database::OpenReadOnly(path).scalar("SELECT Count(*) FROM Rams").toInt();
        const CliRun run = cli({"simulate", path, "--periods", "5", "--auto-mate", "on", "--seed", "4"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "Date: " + c.date + "\n");
        EXPECT_NE(run.errors.find("The period has not been simulated"), std::string::npos) << run.errors;
        EXPECT_EQ(bytesOf(path) == before, c.fileUnchanged);
        Database saved = Database::OpenReadOnly(path);
        EXPECT_EQ(formatDate(saved.scalar("SELECT curDate FROM ProjectVariables").toInt()), c.date);
        // The ram count stays as before in both cases, because no lamb of the failed period is
        // saved.
        EXPECT_EQ(saved.scalar("SELECT Count(*) FROM Rams").toInt(), rams) << "no lamb of the failed period";
        saved.Close();
        // The database is closed first; removing the file then lets the next case make a new
        // project under the same name.
        std::filesystem::remove(path);
    }
}

TEST_F(SimulateCommandTest, BadCommandLinesAreUsageErrorsAndChangeNothing) {
    const std::string path = newProject("farm.mdb");
    const std::string before = variables(path);
    // Among the bad lines: a second project; periods that are missing, zero, negative or not a
    // number; switch values other than lower-case on and off; --archive-reports with no value;
    // unknown options; keep kinds or counts not allowed; --by or --delta-f without --keep;
    // --delta-f with an order other than plan; and the values 30% and none even with plan.
    const std::vector<std::vector<std::string>> cases = {
        {"simulate"},
        {"simulate", path, file("other.mdb")},
        {"simulate", path, "--periods"},
        {"simulate", path, "--periods", "0"},
        {"simulate", path, "--periods", "-2"},
        {"simulate", path, "--periods", "two"},
        {"simulate", path, "--auto-mate", "yes"},
        {"simulate", path, "--archive-sheep=ON"},
        {"simulate", path, "--archive-reports"},
        {"simulate", path, "--seed", "-1"},
        {"simulate", path, "--speed", "fast"},
        {"simulate", path, "--checkpoint", "-1"},
        {"simulate", path, "--keep", "rams=2,goats=3"},
        {"simulate", path, "--keep", "ewes=-1"},
        {"simulate", path, "--keep", "ewes"},
        {"simulate", path, "--keep", ""},
        {"simulate", path, "--keep", "ewes=4", "--by", "weight"},
        {"simulate", path, "--by", "age"},
        {"simulate", path, "--keep", "ewes=4", "--delta-f", "1%"},
        {"simulate", path, "--keep", "ewes=4", "--by", "index", "--delta-f", "1%"},
        {"simulate", path, "--keep", "ewes=4", "--by", "plan", "--delta-f", "30%"},
        {"simulate", path, "--keep", "ewes=4", "--by", "plan", "--delta-f", "none"},
    };
    for (const auto& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_NE(run.errors.find("usage: tarnwick-cli"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
    // Comparing the saved date and switches shows that none of the bad lines reached the project.
    EXPECT_EQ(variables(path), before);
}

TEST_F(SimulateCommandTest, CheckpointsSaveOnTheWayAndChangeNoNumber) {
    const std::string once = newProject("once.mdb");
    const std::string checkpoints = newProject("checkpoints.mdb");
    // Seven periods run with and without a save every three periods must leave identical sheep and
    // switches. Seven periods from 01/01/2001 end on 05/27/2002.
    ASSERT_EQ(cli({"simulate", once, "--periods", "7", "--auto-mate", "on", "--seed", "8"}).status, 0);
    const CliRun run =
        cli({"simulate", checkpoints, "--periods", "7", "--checkpoint", "3", "--auto-mate", "on", "--seed", "8"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out, "Date: 05/27/2002\n");
    EXPECT_EQ(sheepRows(checkpoints), sheepRows(once));
    EXPECT_EQ(variables(checkpoints), variables(once));
}

// A period that fails after a checkpoint: the project file holds the periods before it.
TEST_F(SimulateCommandTest, AFailureAfterACheckpointKeepsThePeriodsBeforeIt) {
    const std::string path = newProject("refusing.mdb");
    // A checkpoint after every period, with new rams refused: periods one and two complete and are
    // saved, and the third, where the first ram lambs arrive, fails.
    Database::OpenDatabase(path).ExecuteScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON Rams BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const CliRun run =
        cli({"simulate", path, "--periods", "5", "--checkpoint", "1", "--auto-mate", "on", "--seed", "4"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Date: 05/27/2001\n");
    EXPECT_NE(run.errors.find("the simulation stopped after 2 of 5 periods"), std::string::npos) << run.errors;
    EXPECT_EQ(formatDate(Database::OpenReadOnly(path).scalar("SELECT curDate FROM ProjectVariables").toInt()),
              "05/27/2001");
}

// Counts of one flock's sheep on the farm: adult rams, adult ewes, ram lambs, ewe lambs.
std::string flockCounts(const std::string& path, int flock) {
    Database db = Database::OpenReadOnly(path);
    std::string counts;
    // Status A marks adults on the farm and L marks lambs. Each count is followed by a space, so
    // the result reads like "2 12 1 3 ".
    for (const char* kind : {"Rams WHERE Status = 'A'", "Ewes WHERE Status = 'A'", "Rams WHERE Status = 'L'",
                             "Ewes WHERE Status = 'L'"})
        counts += db.scalar(std::string("SELECT Count(*) FROM ") + kind + " AND FlockID = ?", {flock}).toText() + " ";
    return counts;
}

TEST_F(SimulateCommandTest, KeepCullsEveryFlockAfterEachPeriodAsTheSellViewSells) {
    for (const char* by : {"index", "random", "age", "plan"}) {
        SCOPED_TRACE(by);
        const std::string path = newProject(std::string(by) + ".mdb", "2,30,0,0");
        const CliRun run = cli({"simulate", path, "--periods", "10", "--auto-mate", "on", "--keep",
                                "rams=2,ewes=12,ram-lambs=1,ewe-lambs=3", "--by", by, "--seed", "6"});
        ASSERT_EQ(run.status, 0) << run.errors;
        Database db = Database::OpenReadOnly(path);
        // Counts rams and ewes matching the condition in the live tables and the archives
        // together, so sheep that were archived still count.
        const auto count = [&](const std::string& where) {
            return db.scalar("SELECT Count(*) FROM (SELECT Status, Exitdate FROM Rams WHERE " + where +
                             " UNION ALL SELECT Status, Exitdate FROM RamArchive WHERE " + where + ")")
                       .toInt() +
                   db.scalar("SELECT Count(*) FROM (SELECT Status, Exitdate FROM Ewes WHERE " + where +
                             " UNION ALL SELECT Status, Exitdate FROM EweArchive WHERE " + where + ")")
                       .toInt();
        };
        const std::string counts = flockCounts(path, 1);
        // Rams die too: a flock may hold fewer adult rams than it may keep, never more.
        EXPECT_TRUE(counts.starts_with("1 12 ") || counts.starts_with("2 12 ")) << counts;
        // With one adult-ram digit and two adult-ewe digits, as the line above ensures, position 5
        // holds the ram-lamb count and position 7 the ewe-lamb count: in "2 12 1 3 " those are 1
        // and 3.
        EXPECT_LE(counts[5] - '0', 1) << counts;
        EXPECT_LE(counts[7] - '0', 3) << counts;
        // Status C marks culled adults. The bound of 18 is the 30 founder ewes less the 12 kept.
        EXPECT_GT(count("Status = 'C' AND Exitdate IS NOT NULL"), 18) << "the adults sold";
        EXPECT_GT(count("Status = 'S' AND Exitdate IS NOT NULL"), 0) << "the lambs sold";
    }
}

TEST_F(SimulateCommandTest, KeepByAgeKeepsTheYoungestAdults) {
    const std::string path = newProject("age.mdb", "3,20,0,0");
    // No --periods is given, so one period runs. Ewes are kept to five, and the rams, not named in
    // --keep, stay at three.
    ASSERT_EQ(cli({"simulate", path, "--keep", "ewes=5", "--by", "age", "--seed", "2"}).status, 0);
    Database db = Database::OpenReadOnly(path);
    // A later birth date means a younger ewe, so the youngest sold being born no later than the
    // oldest kept shows that age chose the youngest to keep.
    const int youngestSold = db.scalar("SELECT Max(Birthdate) FROM Ewes WHERE Status = 'C' AND FlockID = 1").toInt();
    const int oldestKept = db.scalar("SELECT Min(Birthdate) FROM Ewes WHERE Status = 'A' AND FlockID = 1").toInt();
    EXPECT_LE(youngestSold, oldestKept);
    EXPECT_EQ(flockCounts(path, 1).substr(0, 4), "3 5 ") << "kinds not named are kept";
}

TEST_F(SimulateCommandTest, AFileThatIsNoProjectFails) {
    const CliRun missing = cli({"simulate", file("missing.mdb")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("Cannot open a file which does not exist."), std::string::npos);
    // A plain text file with the project's extension must fail too, and print no date.
    const std::string text = dir.write("notes.mdb", "not a database");
    const CliRun notProject = cli({"simulate", text});
    EXPECT_EQ(notProject.status, 1);
    EXPECT_TRUE(notProject.out.empty());
}

}  // namespace
}  // namespace tarnwick
