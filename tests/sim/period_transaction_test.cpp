// A period happens completely or not at all: whatever stage fails, and wherever the program
// is killed, the project is found exactly as it was before the period.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "flock_views/matings.h"
#include "project_digest.h"
#include "scenario_farm.h"
#include "sim/period_run.h"

namespace tarnwick::testing {
namespace {

struct Snapshot {
    std::vector<std::pair<std::string, std::string>> tables;
    int curDate;
    std::int32_t curSheepID;
    bool reportsAvailable;
    bool operator==(const Snapshot&) const = default;
};

// Triggers that fire on what one stage changes, and on nothing changed before it in the
// period. The stages change the flock in memory, which reaches the tables in the last stage;
// the project's variables are written by their own stage.
struct StageTrigger {
    int stage;
    const char* condition;
    int failingStage() const { return stage == 7 ? 7 : PeriodRun::kStageCount; }
};
constexpr StageTrigger kStageTriggers[] = {
    {3, "BEFORE UPDATE OF MatedRamID ON Ewes WHEN OLD.MatedRamID IS NULL AND NEW.MatedRamID IS NOT NULL"},
    {4, "BEFORE UPDATE OF currentWeight ON Rams WHEN OLD.Status = 'A'"},
    {5, "BEFORE UPDATE OF currentWeight ON Ewes WHEN OLD.Status = 'A'"},
    {6, "BEFORE UPDATE OF TotalBirths ON Ewes"},
    {7, "BEFORE UPDATE ON ProjectVariables"},
    {8, "BEFORE UPDATE OF currentWeight ON Rams WHEN OLD.Status = 'L' AND OLD.currentWeight IS NOT NULL"},
    {9, "BEFORE UPDATE OF currentWeight ON Ewes WHEN OLD.Status = 'L' AND OLD.currentWeight IS NOT NULL"},
};

Snapshot snapshot(Session& session) {
    return {projectDigest(session.projectDb), session.state.curDate, session.state.curSheepID,
            session.state.reportsAvailable};
}

// The default farm after a year: lambs of both sexes, pregnancies due in the next period,
// and the next period is the one that opens the reports.
class PeriodTransactionTest : public ::testing::Test {
protected:
    static FlockSizes defaultFlocks() {
        FlockSizes sizes{};
        sizes[kRams] = {1, 1};
        sizes[kEwes] = {10, 10};
        return sizes;
    }

    void SetUp() override {
        ASSERT_TRUE(farm.loaded);
        for (int period = 1; period <= 5; ++period) ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
        ASSERT_FALSE(farm.session.state.reportsAvailable);
        const int nextDate = farm.session.state.curDate + 73;
        ASSERT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND MatingStatus = 2 AND NextLambing <= " +
                             std::to_string(nextDate)),
                  0);
        ASSERT_GT(farm.count("SELECT Count(*) FROM Rams WHERE Status = 'L'"), 0);
        ASSERT_GT(farm.count("SELECT Count(*) FROM Ewes WHERE Status = 'L'"), 0);
        farm.ui.messages.clear();
    }

    // Runs one period stage by stage; returns the last stage that ran.
    int runPeriod(RunOutcome& outcome) {
        PeriodRun run(farm.session);
        int stage = 0;
        while (!run.done()) {
            stage = run.nextStage();
            run.runNextStage();
        }
        outcome = run.outcome();
        return stage;
    }

    // Takes three available ewes from their rams, so that auto-mating has ewes to assign.
    void freeSomeEwes() {
        const EntryList mated = loadEwesWithMate(farm.session);
        ASSERT_GE(mated.size(), 3u);
        ASSERT_TRUE(clearMates(farm.session, {mated[0].sheepID, mated[1].sheepID, mated[2].sheepID}));
    }

    ScenarioFarm farm{5, 2001, defaultFlocks(), {true, true, true}};
};

TEST_F(PeriodTransactionTest, AStageThatFailsLeavesTheProjectAsItWasBeforeThePeriod) {
    Database& db = farm.session.projectDb;
    freeSomeEwes();
    for (const StageTrigger& c : kStageTriggers) {
        SCOPED_TRACE(c.stage);
        db.ExecuteScript(std::string("CREATE TRIGGER refuse ") + c.condition +
                         " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        const Snapshot before = snapshot(farm.session);
        RunOutcome outcome = RunOutcome::Running;
        EXPECT_EQ(runPeriod(outcome), c.failingStage());
        EXPECT_EQ(outcome, RunOutcome::Stopped);
        EXPECT_TRUE(snapshot(farm.session) == before);
        EXPECT_FALSE(db.inTransaction());
        ASSERT_EQ(farm.ui.messages.size(), 1u);
        EXPECT_EQ(farm.ui.messages[0].text,
                  "ERROR: There has been an error while simulating this period.\n"
                  "The period has not been simulated: the project is just as it was before it.\n\n"
                  "refused by the test");
        EXPECT_EQ(farm.ui.messages[0].icon, Icon::Error);
        EXPECT_EQ(farm.ui.busyDepth, 0);
        db.ExecuteScript("DROP TRIGGER refuse");
        farm.ui.messages.clear();
    }
    RunOutcome outcome = RunOutcome::Running;
    runPeriod(outcome);
    EXPECT_EQ(outcome, RunOutcome::Completed) << "the same period runs once nothing refuses it";
    EXPECT_TRUE(farm.session.state.reportsAvailable);
}

TEST_F(PeriodTransactionTest, AFullDiskStopsThePeriodAndKeepsTheProject) {
    Database& db = farm.session.projectDb;
    const Snapshot before = snapshot(farm.session);
    // The database may not grow by a single page: the births cannot be stored.
    db.ExecuteScript("PRAGMA max_page_count = " + db.scalar("PRAGMA page_count").toText());
    RunOutcome outcome = RunOutcome::Running;
    runPeriod(outcome);
    EXPECT_EQ(outcome, RunOutcome::Stopped);
    EXPECT_TRUE(snapshot(farm.session) == before);
    ASSERT_FALSE(farm.ui.messages.empty());
    EXPECT_NE(farm.ui.messages.back().text.find("database or disk is full"), std::string::npos)
        << farm.ui.messages.back().text;
}

TEST_F(PeriodTransactionTest, AWeightTooLargeForAWholeNumberStopsThePeriodAndKeepsTheProject) {
    // A file edited by hand: the rams' mature weight is far past anything 64 bits can round to.
    farm.session.projectDb.Execute("UPDATE Rams SET pheMatureWeight = 1e300 WHERE Status = 'A'");
    const Snapshot before = snapshot(farm.session);
    RunOutcome outcome = RunOutcome::Running;
    runPeriod(outcome);
    EXPECT_EQ(outcome, RunOutcome::Stopped);
    EXPECT_TRUE(snapshot(farm.session) == before);
    ASSERT_EQ(farm.ui.messages.size(), 1u);
    EXPECT_NE(farm.ui.messages[0].text.find("A figure of the project is too large for Tarnwick to work with."),
              std::string::npos)
        << farm.ui.messages[0].text;
}

// Counters and dates of a file edited by hand, at the edge of what their columns hold: the
// period either runs or stops with its message and the project as it was; nothing wraps.
TEST_F(PeriodTransactionTest, SheepFiguresAtTheEdgeOfTheirRangeNeverWrap) {
    const char* edits[] = {
        "UPDATE Ewes SET TotalBirths = 2147483647, TotalLambs = 2147483647",
        "UPDATE Rams SET TotalMates = 2147483647",
        "UPDATE Ewes SET LitterSize = 2147483647",
        "UPDATE Ewes SET NextLambing = 2147483000 WHERE MatingStatus = 2",
        "UPDATE Ewes SET NextLambing = -2147483000 WHERE MatingStatus = 2",
        "UPDATE Ewes SET LastLambed = -2147483000, LastLambed2 = -2147483000",
        "UPDATE Ewes SET currentWeight = 9223372036854775807",
        "UPDATE Rams SET currentWeight = -9223372036854775807",
        "UPDATE Ewes SET MatingStatus = 2147483647",
    };
    Database& db = farm.session.projectDb;
    const ProjectState state = farm.session.state;
    for (const char* edit : edits) {
        SCOPED_TRACE(edit);
        farm.ui.messages.clear();
        {
            Transaction undoAfterwards(db);
            db.Execute(edit);
            const Snapshot before = snapshot(farm.session);
            RunOutcome outcome = RunOutcome::Running;
            runPeriod(outcome);
            if (outcome == RunOutcome::Stopped) {
                EXPECT_TRUE(snapshot(farm.session) == before);
                EXPECT_EQ(farm.ui.messages.size(), 1u);
            } else {
                EXPECT_EQ(outcome, RunOutcome::Completed);
            }
        }
        farm.session.state = state;
    }
}

void killThisProgram(sqlite3_context*, int, sqlite3_value**) { raise(SIGKILL); }

// The program started again on the working copy, killed in the middle of a stage's writes (by
// a trigger of its own connection) or, with no trigger, right after the given stage.
[[noreturn]] void runPeriodAndDie(const std::filesystem::path& appDir, const std::string& workingCopy,
                                  const StageTrigger& killer) {
    ScriptedUi ui;
    Session session(ui, appDir, 1);
    session.projectDb = Database::OpenDatabase(workingCopy);
    readProjectVariables(session.projectDb, session.state);
    UpdateReportsAvailable(session.state);
    if (LoadGeneticParameters(session) != 0) _exit(3);
    sqlite3_create_function(session.projectDb.handle(), "die", 0, SQLITE_UTF8, nullptr, killThisProgram, nullptr,
                            nullptr);
    if (killer.condition)
        session.projectDb.ExecuteScript(std::string("CREATE TEMP TRIGGER die ") + killer.condition +
                                        " BEGIN SELECT die(); END");
    PeriodRun run(session);
    while (!run.done()) {
        const int stage = run.nextStage();
        run.runNextStage();
        if (!killer.condition && stage == killer.stage) raise(SIGKILL);
    }
    _exit(4);
}

TEST_F(PeriodTransactionTest, AProgramKilledInAnyStageLeavesTheProjectAtThePeriodsStart) {
    freeSomeEwes();
    std::vector<StageTrigger> killers = {{1, nullptr}, {2, nullptr}};
    killers.insert(killers.end(), std::begin(kStageTriggers), std::end(kStageTriggers));
    const std::string workingCopy = farm.session.paths.workingCopyPath;
    const Snapshot before = snapshot(farm.session);
    farm.session.projectDb.Close();
    for (const StageTrigger& killer : killers) {
        SCOPED_TRACE(killer.stage);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) runPeriodAndDie(farm.dir.path(), workingCopy, killer);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        if (killer.stage >= 4) {
            EXPECT_TRUE(std::filesystem::exists(workingCopy + "-journal")) << "the period was open";
        }
        farm.session.projectDb = Database::OpenDatabase(workingCopy);
        EXPECT_TRUE(snapshot(farm.session) == before);
        farm.session.projectDb.Close();
    }
}

}  // namespace
}  // namespace tarnwick::testing
