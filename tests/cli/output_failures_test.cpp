#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "cli_run.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::cli;
using testing::CliRun;
using testing::readFile;

// The tool run in a child process as its main runs it, with standard output going to stdoutPath.
// (A file size limit cannot be shown here: the working copy outgrows any output; report's text
// file test shows it.)
CliRun forkedCli(const std::vector<std::string>& args, const std::string& stdoutPath, const std::string& errorsPath) {
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        const int status = runCli(args, std::cout, std::cerr);
        std::cout.flush();
        std::cerr.flush();
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    CliRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.errors = readFile(errorsPath);
    return run;
}

struct Command {
    std::vector<std::string> args;  // after the project file
    std::string what;               // as its failure message names it
};

// One project with a year of history and a report in its archive, for every command that writes.
class OutputFailuresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        made = std::make_unique<testing::TestDir>();
        const std::string file = made->file("farm.mdb");
        ASSERT_EQ(cli({"new", file, "--year", "2001", "--seed", "3", "--flock", "1=2,20,0,0"}).status, 0);
        ASSERT_EQ(cli({"simulate", file, "--periods", "5", "--seed", "1", "--auto-mate", "on"}).status, 0);
        Database db = Database::OpenDatabase(file);
        db.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (1, 36892, 'a report')");
    }
    static void TearDownTestSuite() { made.reset(); }

    OutputFailuresTest() { fs::copy_file(made->file("farm.mdb"), project()); }
    std::string project() const { return dir.file("farm.mdb"); }

    std::vector<std::string> argsOf(const Command& command, const std::string& out) const {
        std::vector<std::string> args{command.args.front(), project()};
        args.insert(args.end(), command.args.begin() + 1, command.args.end());
        args.insert(args.end(), {"--out", out});
        return args;
    }

    // What the folder holds besides the project: nothing a failed write may leave.
    std::vector<std::string> leftFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename() != "farm.mdb" && entry.path().extension() != ".txt")
                names.push_back(entry.path().filename().string());
        return names;
    }

    static inline std::unique_ptr<testing::TestDir> made;
    testing::TestDir dir;
};

const std::vector<Command> kWritingCommands = {
    {{"report"}, "annual report"},
    {{"export-archive"}, "report archive"},
    {{"evaluate"}, "breeding values"},
    {{"trends"}, "trend tables"},
    {{"inbreeding"}, "inbreeding table"},
    {{"replicate", "--seeds", "1-2", "--periods", "1"}, "replicate summary"},
};

// Each kind of failure of an --out file: the system's cause in the message, exit 1, no file.
TEST_F(OutputFailuresTest, EveryCommandTellsWhyItsFileCouldNotBeWritten) {
    dir.write("plain.txt", "a file, not a folder");
    const std::string projectBytes = readFile(project());
    struct Failure {
        std::string out;
        std::string cause;
    };
    const Failure failures[] = {
        {"/dev/full", "No space left on device"},
        {dir.file("plain.txt/out.csv"), "Not a directory"},
        {dir.file("missing/out.csv"), "No such file or directory"},
    };
    for (const Command& command : kWritingCommands)
        for (const Failure& failure : failures) {
            const std::string what = command.args.front() + " --out " + failure.out;
            const CliRun run = forkedCli(argsOf(command, failure.out), dir.file("stdout.txt"), dir.file("stderr.txt"));
            EXPECT_EQ(run.status, 1) << what;
            EXPECT_EQ(run.errors.rfind("error: The " + command.what + " could not be written to the file\n", 0), 0u)
                << what << ": " << run.errors;
            EXPECT_NE(run.errors.find("\n\n" + failure.cause + "\n"), std::string::npos) << what << ": " << run.errors;
            EXPECT_EQ(leftFiles(), std::vector<std::string>{}) << what;
        }
    EXPECT_EQ(readFile(project()), projectBytes);
}

// Standard output on a full device: every command says so, with the cause, and exits 1; the
// ones with --out name what they could not write. Simulate's save still stands.
TEST_F(OutputFailuresTest, AFullStandardOutputIsAFailure) {
    const std::string standardOutput = " could not be written to standard output.\n\nNo space left on device\n";
    std::vector<std::pair<std::vector<std::string>, std::string>> cases;
    for (const Command& command : kWritingCommands)
        cases.push_back({argsOf(command, "-"), "error: The " + command.what + standardOutput});
    cases.push_back({{"status", project()}, "error: The output" + standardOutput});
    cases.push_back({{"simulate", project(), "--seed", "1"}, "error: The output" + standardOutput});
    cases.push_back({{"--help"}, "error: The help" + standardOutput});
    for (const auto& [args, told] : cases) {
        const CliRun run = forkedCli(args, "/dev/full", dir.file("stderr.txt"));
        EXPECT_EQ(run.status, 1) << args.front();
        EXPECT_NE(run.errors.find(told), std::string::npos) << args.front() << ": " << run.errors;
    }
}

}  // namespace
}  // namespace tarnwick
