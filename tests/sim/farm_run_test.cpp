// Whole farms run over many periods: the flock must stay plausible, and a seed must fix the
// outcome completely.
#include <gtest/gtest.h>

#include "base/day_number.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/period_run.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick::testing {
namespace {

// The farm a new project starts with: a Dorset and a Finnsheep flock of one ram and ten
// ewes each, from 1 January 2001.
class DefaultFarm {
public:
    // Creates the working-copy database and its tables, inserts the project variables row and
    // default data, loads the genetic parameters, then sets the start date and auto-mate, saves
    // the variables over the inserted row and creates the founder flocks.
    explicit DefaultFarm(std::uint64_t seed, bool autoMate) : session(ui, dir.path(), seed) {
        Database& db = session.projectDb;
        db = Database::CreateDatabase(session.paths.workingCopyPath);
        // Turning off the sync waits makes the many writes of a long run faster.
        db.ExecuteScript("PRAGMA synchronous = OFF");
        createTables(db);
        db.Execute("INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
                   "VALUES (36892, 1, False, True, True)");
        insertDefaultData(db, session.state.numTraits);
        // loaded is true only when LoadGeneticParameters returns 0; each test asserts it before
        // running periods.
        loaded = LoadGeneticParameters(session) == 0;
        ProjectState& state = session.state;
        state.startDate = state.curDate = dayNumber(2001, 1, 1);
        state.autoMate = autoMate;
        setDefaultFlockSizes(state);
        saveProjectVariables(session);
        UpdateReportsAvailable(state);
        FounderFlocks(session);
    }

    int count(const std::string& sql) { return session.projectDb.scalar(sql).toInt(); }

    // Every row of every table, in a fixed order.
    std::string dump() {
        std::string text;
        // Sorting each table by its first column makes two projects with the same rows give the
        // same text whatever order the rows were written in; fields are comma-ended and rows
        // newline-ended under the table name.
        for (std::string_view table : kTableNames) {
            Recordset rows = session.projectDb.OpenRecordset("SELECT * FROM " + std::string(table) + " ORDER BY 1");
            text += std::string(table) + "\n";
            for (; !rows.eof(); rows.MoveNext()) {
                for (std::size_t c = 0; c < rows.columns().size(); ++c) text += rows.field(c).toText() + ",";
                text += "\n";
            }
        }
        return text;
    }

    // Members are built in this order, so dir and ui exist before the session's constructor takes
    // ui and dir.path().
    TestDir dir;
    ScriptedUi ui;
    Session session;
    bool loaded = false;
};

TEST(FarmRunTest, DefaultFarmWithAutoMateRunsEightYearsPlausibly) {
    // Forty periods at five a year run the farm from 1 January 2001 to 1 January 2009.
    DefaultFarm farm(2024, true);
    ASSERT_TRUE(farm.loaded);
    for (int run = 1; run <= 40; ++run) {
        ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed) << run;
        // The streamed text is built only when the assertion fails, that is when messages is
        // non-empty, so front() always has an element.
        ASSERT_TRUE(farm.ui.messages.empty()) << run << ": " << farm.ui.messages.front().text;
    }
    const int today = farm.session.state.curDate;
    EXPECT_EQ(calendarDate(today), (CalendarDate{2009, 1, 1}));
    const std::string day = std::to_string(today);

    // The flock lives and grows.
    EXPECT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND FlockID = 1"), 10);
    EXPECT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND FlockID = 2"), 10);
    // More than the two founder rams are active.
    EXPECT_GT(farm.count("SELECT Count(*) FROM Rams WHERE Status = 'A'"), 2);
    // At least one lamb is on the farm at the end.
    EXPECT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'L'") +
                  farm.count("SELECT Count(*) FROM Rams WHERE Status = 'L'"),
              0);

    for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive"}) {
        const std::string t = table;
        // Names the table in any failure of the checks below.
        SCOPED_TRACE(t);
        // Nothing was sold or culled; whoever left, died, on a day between birth and today.
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE Status NOT IN ('A', 'L', 'D')"), 0);
        // Counts rows where being dead and having an exit date disagree.
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE (Status = 'D') <> (Exitdate IS NOT NULL)"), 0);
        // A NULL exit date matches neither comparison, so only rows with an exit date are checked.
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE Exitdate < Birthdate OR Exitdate > " + day), 0);
        // Lambs are at most 219 days old at the end of a run, adults older; weights are sheep weights.
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE Status = 'L' AND " + day + " - Birthdate > 219"),
                  0);
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE currentWeight IS NULL OR currentWeight < 1 OR "
                                                           "currentWeight > 600"),
                  0);
        // Only the founder flocks 1 and 2 exist.
        EXPECT_EQ(farm.count("SELECT Count(*) FROM " + t + " WHERE FlockID NOT IN (1, 2)"), 0) << "no crosses";
    }
    // Together with the lamb check above, this pins the boundary: an active ewe is over 219 days
    // old.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND " + day + " - Birthdate <= 219"), 0);

    // Pregnancies and lambing records.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes WHERE MatingStatus NOT IN (1, 2)"), 0);
    // Each ewe that has not died is pregnant exactly when she has a lambing day.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes WHERE Status <> 'D' AND "
                         "(MatingStatus = 2) <> (NextLambing IS NOT NULL)"),
              0);
    // A lambing day lies after today and at most 120 days ahead.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes WHERE Status <> 'D' AND MatingStatus = 2 AND "
                         "(NextLambing <= " + day + " OR NextLambing > " + day + " + 120)"),
              0);
    // Each birth gave from one to six lambs, counted over the ewe's births.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes WHERE TotalLambs < TotalBirths OR TotalLambs > 6 * TotalBirths"),
              0);
    EXPECT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE TotalBirths > 0"), 0);

    // Mates: at most 40 per ram, counted exactly, always of the ewe's own flock and on the farm.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Rams WHERE Status = 'A' AND (TotalMates < 0 OR TotalMates > 40 OR "
                         "TotalMates <> (SELECT Count(*) FROM Ewes e WHERE e.Status <> 'D' AND "
                         "e.MatedRamID = Rams.SheepID))"),
              0);
    // Each active ewe with an assigned ram has an active ram of her own flock.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Ewes e WHERE e.Status = 'A' AND e.MatedRamID IS NOT NULL AND "
                         "NOT EXISTS (SELECT 1 FROM Rams r WHERE r.SheepID = e.MatedRamID AND r.Status = 'A' AND "
                         "r.FlockID = e.FlockID)"),
              0);
    // Auto-mate assigned at least one ewe.
    EXPECT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND MatedRamID IS NOT NULL"), 0);

    // Identity and bookkeeping.
    EXPECT_EQ(farm.count("SELECT Count(*) - Count(DISTINCT SheepID) FROM (SELECT SheepID FROM Rams UNION ALL "
                         "SELECT SheepID FROM Ewes UNION ALL SELECT SheepID FROM RamArchive UNION ALL "
                         "SELECT SheepID FROM EweArchive)"),
              0);
    // curSheepID is higher than any ID in Rams or Ewes.
    EXPECT_GT(farm.session.state.curSheepID,
              farm.count("SELECT Max(SheepID) FROM (SELECT SheepID FROM Rams UNION ALL SELECT SheepID FROM Ewes)"));
    // One health record per death: each archived sheep counts, along with each dead sheep still in
    // Rams or Ewes.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM HealthRecords"),
              farm.count("SELECT Count(*) FROM (SELECT SheepID FROM Rams WHERE Status = 'D' UNION ALL "
                         "SELECT SheepID FROM Ewes WHERE Status = 'D' UNION ALL SELECT SheepID FROM RamArchive "
                         "UNION ALL SELECT SheepID FROM EweArchive)"));
    EXPECT_GT(farm.count("SELECT Count(*) FROM RamArchive") + farm.count("SELECT Count(*) FROM EweArchive"), 0);
    // No ram stays in Rams more than 730 days plus one 73-day period after his exit.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM Rams WHERE Exitdate <= " + day + " - 730 - 73"), 0);
    // The saved project variables hold the state's current date.
    EXPECT_EQ(farm.count("SELECT curDate FROM ProjectVariables"), today);
    // Reports from the seventh run on, the first one to start more than a year in.
    EXPECT_EQ(farm.count("SELECT Count(*) FROM ReportArchive"), 34);
}

TEST(FarmRunTest, TheSameSeedGivesTheSameProject) {
    // Two farms with seed 77 must end identical; a farm with seed 78 must differ.
    DefaultFarm first(77, true);
    DefaultFarm second(77, true);
    for (int run = 1; run <= 12; ++run) {
        // Interleaving the two farms' periods shows that each session's random draws do not depend
        // on the other session.
        simulateOnePeriod(first.session);
        simulateOnePeriod(second.session);
    }
    EXPECT_EQ(first.session.state.curSheepID, second.session.state.curSheepID);
    const std::string dump = first.dump();
    EXPECT_EQ(dump, second.dump());
    // Counting from 1, the 22 founders alone would leave the next ID at 23.
    EXPECT_GT(first.session.state.curSheepID, 23) << "lambs were born";

    DefaultFarm other(78, true);
    for (int run = 1; run <= 12; ++run) simulateOnePeriod(other.session);
    EXPECT_NE(other.dump(), dump);
}

}  // namespace
}  // namespace tarnwick::testing
