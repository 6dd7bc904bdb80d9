// Several periods as one run: the working copy holds whole periods only, whether the run ends,
// stops at a failing period, cannot write, or is killed at any instant.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "project_digest.h"
#include "scenario_farm.h"
#include "sim/period_run.h"
#include "sim/run_of_periods.h"

namespace tarnwick::testing {
namespace {

using Digest = std::vector<std::pair<std::string, std::string>>;

class RunOfPeriodsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(farm.loaded); }

    // The working copy as another connection finds it: what has been written.
    Digest written() {
        Database other = Database::OpenReadOnly(farm.session.paths.workingCopyPath);
        return projectDigest(other);
    }
    Digest current() { return projectDigest(farm.session.projectDb); }

    ScenarioFarm farm{3, 2001, fiveFlocks(2, 20, 2, 4), {true, true, true}};
};

TEST_F(RunOfPeriodsTest, TheFileIsWrittenEveryKPeriodsAndAtTheEnd) {
    const Digest start = written();
    RunOfPeriods run(farm.session, 2);
    ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
    EXPECT_TRUE(run.periodCompleted());
    EXPECT_EQ(written(), start);
    EXPECT_EQ(run.periodsWritten(), 0);
    ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
    EXPECT_TRUE(run.periodCompleted());
    EXPECT_EQ(written(), current());
    EXPECT_EQ(run.periodsWritten(), 2);
    ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
    EXPECT_TRUE(run.periodCompleted());
    EXPECT_NE(written(), current());
    EXPECT_TRUE(run.finish());
    EXPECT_EQ(run.periodsWritten(), 3);
    EXPECT_EQ(written(), current());
    EXPECT_FALSE(farm.session.projectDb.inTransaction());
}

TEST_F(RunOfPeriodsTest, AFailingPeriodStopsTheRunAndThePeriodsBeforeItAreWritten) {
    Digest afterTwo;
    int dateAfterTwo = 0;
    {
        RunOfPeriods run(farm.session, 0);
        for (int period = 0; period < 2; ++period) {
            ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
            run.periodCompleted();
        }
        afterTwo = current();
        dateAfterTwo = farm.session.state.curDate;
        farm.session.projectDb.ExecuteScript(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE OF currentWeight ON Ewes WHEN OLD.Status = 'A' "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        EXPECT_EQ(simulateOnePeriod(farm.session), RunOutcome::Stopped);
        EXPECT_EQ(farm.session.state.curDate, dateAfterTwo);
        EXPECT_TRUE(farm.session.projectDb.inTransaction()) << "the run's unit stays open";
        EXPECT_TRUE(run.finish());
        EXPECT_EQ(run.periodsWritten(), 2);
    }
    EXPECT_EQ(written(), afterTwo);
}

// A period that fails in a run held in memory is undone in memory too: the file written at the
// end holds the periods before it and nothing of it.
TEST_F(RunOfPeriodsTest, AFailingPeriodOfARunInMemoryIsUndoneAndThePeriodsBeforeItAreWritten) {
    Digest afterTwo;
    {
        RunOfPeriods run(farm.session, 0);
        for (int period = 0; period < 2; ++period) {
            ASSERT_EQ(simulateOnePeriod(farm.session, &run), RunOutcome::Completed);
            run.periodCompleted();
        }
        run.releaseFlock();
        afterTwo = current();
        const int dateAfterTwo = farm.session.state.curDate;
        // Stage 7 fails, after the stages before it changed the flock.
        farm.session.projectDb.ExecuteScript(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON ProjectVariables "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        EXPECT_EQ(simulateOnePeriod(farm.session, &run), RunOutcome::Stopped);
        EXPECT_EQ(farm.session.state.curDate, dateAfterTwo);
        farm.session.projectDb.ExecuteScript("DROP TRIGGER refuse");
        EXPECT_TRUE(run.finish());
        EXPECT_EQ(run.periodsWritten(), 2);
    }
    EXPECT_EQ(written(), afterTwo);
}

// The archived sheep and health records of a long run go into its transaction as they mount
// up: the file written at the end is the one the single periods leave.
TEST_F(RunOfPeriodsTest, RowsAddedToTheArchivesOnTheWayLeaveTheSameFile) {
    ScenarioFarm single{3, 2001, fiveFlocks(2, 20, 2, 4), {true, true, true}};
    constexpr int kLongRun = 16;
    for (int period = 0; period < kLongRun; ++period)
        ASSERT_EQ(simulateOnePeriod(single.session), RunOutcome::Completed);
    RunOfPeriods run(farm.session, 0);
    for (int period = 0; period < kLongRun; ++period) {
        ASSERT_EQ(simulateOnePeriod(farm.session, &run), RunOutcome::Completed);
        run.periodCompleted();
        run.flock().writeManyAddedRows(farm.session.projectDb, 1);
    }
    ASSERT_TRUE(run.finish());
    EXPECT_GT(farm.count("SELECT Count(*) FROM EweArchive") + farm.count("SELECT Count(*) FROM RamArchive"), 0);
    EXPECT_EQ(written(), projectDigest(single.session.projectDb));
}

// SQLite ends a transaction by itself after some failures (a full disk); the periods since
// the last write are then gone, and the run says so and takes the state back from the file.
TEST_F(RunOfPeriodsTest, AWriteThatFailsIsReportedAndTheStateFollowsTheFile) {
    const Digest start = written();
    const int startDate = farm.session.state.curDate;
    RunOfPeriods run(farm.session, 2);
    ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
    EXPECT_TRUE(run.periodCompleted());
    ASSERT_EQ(simulateOnePeriod(farm.session), RunOutcome::Completed);
    farm.session.projectDb.ExecuteScript("ROLLBACK");
    farm.ui.messages.clear();
    EXPECT_FALSE(run.periodCompleted());
    EXPECT_TRUE(run.lastWriteFailed());
    EXPECT_EQ(run.periodsCompleted(), 0);
    EXPECT_EQ(farm.session.state.curDate, startDate);
    EXPECT_EQ(written(), start);
    ASSERT_EQ(farm.ui.messages.size(), 1u);
    EXPECT_EQ(farm.ui.messages[0].text.rfind("ERROR: The periods simulated could not be written to the project.\n"
                                             "The project is as it was after period 0 of this run; the 2 periods "
                                             "after it have not been kept.",
                                             0),
              0u)
        << farm.ui.messages[0].text;
    EXPECT_FALSE(run.finish());
}

constexpr int kPeriods = 12;
constexpr int kWriteEvery = 3;

// Runs the periods as one run writing every kWriteEvery periods, then ends the process.
[[noreturn]] void runAndExit(Session& session) {
    session.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
    RunOfPeriods run(session, kWriteEvery);
    for (int period = 0; period < kPeriods; ++period) {
        if (simulateOnePeriod(session, &run) != RunOutcome::Completed) _exit(3);
        run.periodCompleted();
    }
    _exit(run.finish() ? 0 : 4);
}

// The same periods one by one, with the digest after each written to a file.
[[noreturn]] void recordSinglePeriods(Session& session, const std::filesystem::path& out) {
    session.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
    std::ofstream file(out);
    const auto line = [&] {
        for (const auto& [table, digest] : projectDigest(session.projectDb)) file << table << ' ' << digest << ' ';
        file << '\n';
    };
    line();
    for (int period = 0; period < kPeriods; ++period) {
        if (simulateOnePeriod(session) != RunOutcome::Completed) _exit(3);
        line();
    }
    file.close();
    _exit(0);
}

std::string lineOf(const Digest& digest) {
    std::string text;
    for (const auto& [table, value] : digest) text += table + ' ' + value + ' ';
    return text;
}

template <typename Child>
int runChild(Child child) {
    const pid_t pid = fork();
    if (pid == 0) child();
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Every child starts from the same working copy and the same random numbers (those of this
// process at the fork), so each instant of a run corresponds to a place in the single periods.
TEST_F(RunOfPeriodsTest, ARunKilledAtAnyInstantLeavesTheWorkingCopyAtAWrittenPeriod) {
    Session& session = farm.session;
    session.projectDb.Close();
    const std::filesystem::path workingCopy = session.paths.workingCopyPath;
    const std::filesystem::path pristine = farm.dir.path() / "pristine.mdb";
    std::filesystem::copy_file(workingCopy, pristine);

    const std::filesystem::path recorded = farm.dir.path() / "single_periods.txt";
    ASSERT_EQ(runChild([&] { recordSinglePeriods(session, recorded); }), 0);
    std::vector<std::string> afterPeriod;
    std::ifstream in(recorded);
    for (std::string line; std::getline(in, line);) afterPeriod.push_back(line);
    ASSERT_EQ(afterPeriod.size(), kPeriods + 1u);
    // The kills are spread over the time a whole run takes, the run in memory being much
    // quicker than the periods one by one.
    std::filesystem::copy_file(pristine, workingCopy, std::filesystem::copy_options::overwrite_existing);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild([&] { runAndExit(session); }), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::copy_file(pristine, workingCopy, std::filesystem::copy_options::overwrite_existing);

    std::mt19937 random(std::random_device{}());
    // One random instant in each tenth of the time the single periods took.
    constexpr int kTrials = 10;
    std::uniform_real_distribution<double> withinTenth(0.0, 1.0);
    int killedMidRun = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) runAndExit(session);
        std::this_thread::sleep_for(std::chrono::duration<double>((trial + withinTenth(random)) * seconds / kTrials));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << status;

        Database found = Database::OpenDatabase(workingCopy);  // rolls back an open run's journal
        const std::string digest = lineOf(projectDigest(found));
        found.Close();
        int period = -1;
        for (int p = 0; p <= kPeriods; ++p)
            if (afterPeriod[static_cast<std::size_t>(p)] == digest) period = p;
        SCOPED_TRACE(trial);
        ASSERT_GE(period, 0) << "the working copy is at no period's end";
        EXPECT_EQ(period % kWriteEvery, 0) << period;
        if (WIFSIGNALED(status) && period > 0 && period < kPeriods) ++killedMidRun;
        std::filesystem::copy_file(pristine, workingCopy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(workingCopy.string() + "-journal");
    }
    EXPECT_GT(killedMidRun, 0) << "no kill fell between the run's first and last write";
}

}  // namespace
}  // namespace tarnwick::testing
