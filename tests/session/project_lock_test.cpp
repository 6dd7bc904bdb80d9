/*
 * Checks ProjectLock, a lock file named .~lock.NAME# beside a project. It holds one line,
 * program,pid,user,host. acquire returns an empty optional on success and the current holder on
 * conflict. A lock on this host whose process is gone, or whose line is incomplete, is taken over.
 * release removes a lock only while its content is still this holder's. Over-long names are
 * shortened to fit with a hash added, and the system's cause is kept when the lock cannot be
 * written.
 */
#include "session/project_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The buffer is zeroed and gethostname is given one byte less than its size, so the result stays
// terminated even if the name is cut short.
std::string thisHost() {
    char name[256] = {};
    ::gethostname(name, sizeof(name) - 1);
    return name;
}

// The child is reaped before its pid is returned, so that pid names a process that has already
// finished.
pid_t deadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

class ProjectLockTest : public ::testing::Test {
protected:
    std::string project() const { return dir.file("farm.mdb"); }
    std::string lockFile() const { return dir.file(".~lock.farm.mdb#"); }
    testing::TestDir dir;
};

TEST_F(ProjectLockTest, TheLockBesideTheFileNamesProgramProcessUserAndHost) {
    std::ofstream(project()) << "a project";
    // The name given here becomes the first field of the lock line.
    ProjectLock lock("tarnwick-cli");
    // The project file exists, but acquiring still succeeds, showing that the lock lives in its
    // own file beside it.
    EXPECT_FALSE(lock.acquire(project()));
    EXPECT_EQ(ProjectLock::lockPathOf(project()), lockFile());
    const std::string line = readFile(lockFile());
    EXPECT_EQ(line.rfind("tarnwick-cli," + std::to_string(::getpid()) + ",", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("," + thisHost() + "\n")) << line;
    EXPECT_TRUE(lock.holds(project()));
    EXPECT_TRUE(lock.holds((dir.path() / "." / "farm.mdb").string())) << "any spelling of the file";
    EXPECT_FALSE(lock.acquire(project())) << "taking it again is no conflict";

    // A second ProjectLock in the same process is refused. The holder it gets back is parsed from
    // the first lock's line.
    ProjectLock other;
    const std::optional<LockHolder> holder = other.acquire(project());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->program, "tarnwick-cli");
    EXPECT_EQ(holder->pid, ::getpid());
    EXPECT_EQ(holder->host, thisHost());
    EXPECT_FALSE(other.holds(project()));
    // holderOf only reads the lock file. It reports a holder without taking anything.
    EXPECT_TRUE(ProjectLock::holderOf(project()));

    // After release the file is gone, so nothing reports a holder and the other lock can take it.
    lock.release();
    EXPECT_FALSE(fs::exists(lockFile()));
    EXPECT_FALSE(ProjectLock::holderOf(project()));
    EXPECT_FALSE(other.acquire(project()));
}

TEST_F(ProjectLockTest, AStaleLockOfThisHostIsTakenOverAndNoOtherIs) {
    const std::string dead = std::to_string(deadProcess());
    struct Case {
        std::string content;
        bool takenOver;
    };
    // A line for a dead process on this host, or a partial line, is taken over. A lock from
    // another host stays, since that host's process cannot be checked here. Pid 1 counts as a
    // running process.
    const Case cases[] = {
        {"tarnwick," + dead + ",ann," + thisHost() + "\n", true},
        {"half a lin", true},  // a program killed while writing it
        {"tarnwick," + dead + ",ann,another-host\n", false},
        {"tarnwick,1,root," + thisHost() + "\n", false},  // a live process
    };
    for (const Case& c : cases) {
        std::ofstream(lockFile()) << c.content;
        ProjectLock lock;
        EXPECT_EQ(!lock.acquire(project()).has_value(), c.takenOver) << c.content;
        // A lock that is not taken over must be left byte for byte. A taken-over one is rewritten
        // with this process's line.
        EXPECT_EQ(readFile(lockFile()) == c.content, !c.takenOver) << "a live lock is left as it was";
        lock.release();
        fs::remove(lockFile());
    }
}

TEST_F(ProjectLockTest, ALockTakenOverByAnotherIsNotRemovedByTheOldHolder) {
    ProjectLock lock;
    ASSERT_FALSE(lock.acquire(project()));
    // Overwrite the line as if another process had taken the lock. release must see that the
    // content is no longer its own and leave the file.
    std::ofstream(lockFile()) << "tarnwick,1,root," << thisHost() << "\n";
    lock.release();
    EXPECT_TRUE(fs::exists(lockFile()));
}

// Every name the file system takes can be locked: a name too long for ".~lock.NAME#" keeps
// its start and gains a hash, so two long names with one start get two locks.
TEST_F(ProjectLockTest, ALockFitsBesideTheLongestNames) {
    // Each project name is 240 + 10 = 250 bytes. With the 8 bytes of .~lock. and # that would make
    // 258, past the 255 limit, so both names need shortening.
    const std::string start(240, 'n');
    const std::string first = dir.file(start + "-first.mdb");
    const std::string second = dir.file(start + "-other.mdb");
    // 247 + 8 = 255 exactly, so this name is used whole, without a hash.
    const std::string longestWhole(247, 'n');
    EXPECT_EQ(ProjectLock::lockPathOf(dir.file(longestWhole)), dir.file(".~lock." + longestWhole + "#"));
    for (const std::string& project : {first, second}) {
        const std::string name = fs::path(ProjectLock::lockPathOf(project)).filename().string();
        EXPECT_LE(name.size(), 255u);
        EXPECT_TRUE(name.starts_with(".~lock." + start.substr(0, 200)) && name.ends_with("#")) << name;
    }
    // The two names share their first 240 bytes, so only the added hash keeps their lock paths
    // apart.
    EXPECT_NE(ProjectLock::lockPathOf(first), ProjectLock::lockPathOf(second));
    ProjectLock lock;
    EXPECT_FALSE(lock.acquire(first));
    EXPECT_TRUE(lock.writeFailure().empty()) << lock.writeFailure();
    EXPECT_TRUE(ProjectLock::holderOf(first));
    // The first lock says nothing about the second project, whose shortened lock name differs.
    EXPECT_FALSE(ProjectLock::holderOf(second));
}

// A lock file that cannot be written (here a folder this user may not write): nothing is held,
// and the system's cause is kept for the message.
TEST_F(ProjectLockTest, ALockThatCannotBeWrittenSaysWhy) {
    // The folder gets mode 0755, so a different, unprivileged user can read it but cannot create
    // the lock file in it.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        // Changing identity needs privilege. If that fails the child exits with 2, and the
        // parent's check for 0 fails the test.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
        ProjectLock lock;
        // All four conditions must hold: no conflict holder reported, nothing held, the system's
        // message kept, and no lock file left behind.
        const bool refused = !lock.acquire(project()) && !lock.holds(project()) &&
                             lock.writeFailure() == "Permission denied" && !fs::exists(lockFile());
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tarnwick
