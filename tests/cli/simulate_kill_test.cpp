// The command-line tool killed at random instants of a long run with checkpoints: the project
// file always holds the project as a checkpoint saved it, and opens clean.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "db/database.h"
#include "session/project_lock.h"
#include "sim/project_digest.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::cli;

constexpr int kPeriods = 12;
constexpr int kCheckpoint = 3;

std::string digestOf(const std::string& file) {
    Database db = Database::OpenReadOnly(file);
    std::string text;
    for (const auto& [table, digest] : testing::projectDigest(db)) text += table + ' ' + digest + ' ';
    return text;
}

std::vector<std::string> simulateArguments(const std::string& file, int periods) {
    return {"simulate", file, "--periods", std::to_string(periods), "--checkpoint", std::to_string(kCheckpoint),
            "--seed", "11", "--keep", "ewe-lambs=4", "--by", "random"};
}

// The tool in a child process, as a person starts it.
pid_t startSimulating(const std::string& file) {
    const pid_t pid = fork();
    if (pid == 0) _exit(cli(simulateArguments(file, kPeriods)).status);
    return pid;
}

TEST(SimulateKillTest, AKilledLongRunLeavesTheProjectFileAtACheckpoint) {
    const testing::TestDir dir;
    const std::string project = dir.file("farm.mdb");
    const std::string pristine = dir.file("pristine.mdb");
    ASSERT_EQ(cli({"new", project, "--year", "2001", "--flock", "1=2,30,0,10", "--seed", "5"}).status, 0);
    fs::copy_file(project, pristine);
    const auto restart = [&] {
        fs::copy_file(pristine, project, fs::copy_options::overwrite_existing);
        fs::remove(ProjectLock::lockPathOf(project));
    };

    // What the file holds after each checkpoint: a run of that many periods with the same seed
    // draws what the long run draws up to there.
    std::vector<std::string> atCheckpoint;
    for (int periods = 0; periods <= kPeriods; periods += kCheckpoint) {
        restart();
        if (periods > 0) {
            ASSERT_EQ(cli(simulateArguments(project, periods)).status, 0);
        }
        atCheckpoint.push_back(digestOf(project));
    }

    restart();
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = startSimulating(project);
    int status = 0;
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(digestOf(project), atCheckpoint.back());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> withinTenth(0.0, 1.0);
    constexpr int kTrials = 10;
    int killedMidRun = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        restart();
        const pid_t pid = startSimulating(project);
        // One instant in each tenth of the time a whole run takes.
        std::this_thread::sleep_for(std::chrono::duration<double>((trial + withinTenth(random)) * seconds / kTrials));
        kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const auto found = std::find(atCheckpoint.begin(), atCheckpoint.end(), digestOf(project));
        ASSERT_NE(found, atCheckpoint.end()) << "the file is at no checkpoint";
        const auto checkpoint = found - atCheckpoint.begin();
        if (WIFSIGNALED(status) && checkpoint > 0 && checkpoint + 1 < static_cast<long>(atCheckpoint.size()))
            ++killedMidRun;
        const testing::CliRun opened = cli({"status", project});
        EXPECT_EQ(opened.status, 0) << opened.errors;
    }
    EXPECT_GT(killedMidRun, 0) << "no kill fell between the run's first and last checkpoint";
}

}  // namespace
}  // namespace tarnwick
