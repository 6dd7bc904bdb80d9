#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "report/text_file.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A process id that was just in use and is gone now.
pid_t goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Past a file size limit the write fails with the system's cause, instead of the process dying
// of SIGXFSZ, and the file keeps what it held.
TEST(TextFile, AFileSizeLimitFailsTheWriteAndKeepsTheFile) {
    testing::TestDir dir;
    const std::string target = dir.write("out.csv", "old text");
    const std::string failed = dir.file("failed.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string description;
        const bool written = writeTextFile(target, std::string(100000, 'x'), description);
        std::ofstream(failed) << description;
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write claimed success";
    EXPECT_EQ(contentOf(failed), "File too large");
    EXPECT_EQ(contentOf(target), "old text");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"out.csv", "failed.txt"}));
}

// A writer killed in the middle leaves either the whole new file or nothing at all.
TEST(TextFile, AKillLeavesNoPartialFile) {
    testing::TestDir dir;
    const std::string target = dir.file("big.csv");
    const std::string text(64 << 20, 'x');
    for (const int delayMs : {1, 5, 20}) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string description;
            writeTextFile(target, text, description);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::set<std::string> names = namesIn(dir.path());
        const bool whole = names == std::set<std::string>{"big.csv"} && fs::file_size(target) == text.size();
        EXPECT_TRUE(names.empty() || whole)
            << "after " << delayMs << " ms: " << names.size() << " files, first " << *names.begin();
        fs::remove(target);
    }
}

// A partial file whose writer is gone goes at the next write into its folder; one whose writer
// still runs, and the person's own files, stay.
TEST(TextFile, PartialFilesOfKilledWritersAreRemoved) {
    testing::TestDir dir;
    const std::string dead = ".tarnwick-" + std::to_string(goneProcess()) + "-0";
    const std::string live = ".tarnwick-" + std::to_string(::getppid()) + "-0";
    for (const std::string& name : {dead, live, std::string(".tarnwick-notes"), std::string(".tarnwick-12x-0")})
        dir.write(name, "partial");
    std::string description;
    ASSERT_TRUE(writeTextFile(dir.file("out.csv"), "new", description)) << description;
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{live, ".tarnwick-notes", ".tarnwick-12x-0", "out.csv"}));
    EXPECT_EQ(contentOf(dir.file("out.csv")), "new");
}

}  // namespace
}  // namespace tarnwick
