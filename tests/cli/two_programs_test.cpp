#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"
#include "db/database.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/shut_down.h"
#include "session/project_lock.h"
#include "session/session.h"
#include "support/scripted_ui.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::cli;
using testing::readFile;

int curDateOf(const std::string& file) {
    return Database::OpenReadOnly(file).scalar("SELECT curDate FROM ProjectVariables").toInt();
}

// A project made by the command line, and a desktop program with its own application
// directory that may open it.
class TwoProgramsTest : public ::testing::Test {
protected:
    TwoProgramsTest() : desktop(ui, desktopFolder(), 9) {
        const testing::CliRun made = cli({"new", project(), "--year", "2001", "--seed", "5"});
        EXPECT_EQ(made.status, 0) << made.errors;
    }
    ~TwoProgramsTest() override { shutDown(desktop); }
    fs::path desktopFolder() {
        fs::create_directory(dir.path() / "desktop");
        return dir.path() / "desktop";
    }
    std::string project() const { return dir.file("farm.mdb"); }
    bool desktopOpens() {
        if (openProject(desktop, project()) == 2) return false;
        desktop.state.projectFileName = project();
        return true;
    }

    testing::TestDir dir;
    testing::ScriptedUi ui;
    Session desktop;
};

TEST_F(TwoProgramsTest, TheCommandLineRefusesAProjectTheDesktopHasOpen) {
    ASSERT_TRUE(desktopOpens());
    EXPECT_TRUE(fs::exists(ProjectLock::lockPathOf(project())));
    const std::string before = readFile(project());
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"simulate", project(), "--periods", "1"}, {"status", project()},
          {"new", project(), "--force"}}) {
        const testing::CliRun run = cli(command);
        EXPECT_EQ(run.status, 1) << command[0];
        EXPECT_NE(run.errors.find("The following project is in use by another program:\n  " + project()),
                  std::string::npos)
            << run.errors;
        EXPECT_NE(run.errors.find("tarnwick (process " + std::to_string(::getpid()) + ", user "), std::string::npos);
    }
    EXPECT_TRUE(readFile(project()) == before);

    shutDown(desktop);
    EXPECT_FALSE(fs::exists(ProjectLock::lockPathOf(project()))) << "closing the project gives up its lock";
    EXPECT_EQ(cli({"simulate", project(), "--periods", "1"}).status, 0);
}

TEST_F(TwoProgramsTest, TwoCommandLineRunsNeverBothWriteAndAStaleLockIsTakenOver) {
    // A run that is still going holds the project.
    const pid_t running = fork();
    if (running == 0) {
        ProjectLock lock("tarnwick-cli");
        if (lock.acquire(project())) _exit(1);
        ::pause();
        _exit(0);
    }
    while (!fs::exists(ProjectLock::lockPathOf(project()))) ::usleep(1000);
    const testing::CliRun second = cli({"simulate", project(), "--periods", "1"});
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.errors.find("tarnwick-cli (process " + std::to_string(running)), std::string::npos);
    EXPECT_NE(second.errors.find("Nothing was done"), std::string::npos);

    // Killed, it leaves its lock, which the next run takes over.
    ::kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    EXPECT_TRUE(fs::exists(ProjectLock::lockPathOf(project())));
    const int before = curDateOf(project());
    const testing::CliRun next = cli({"simulate", project(), "--periods", "1"});
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_EQ(curDateOf(project()), before + 73);
    EXPECT_FALSE(fs::exists(ProjectLock::lockPathOf(project())));
}

TEST_F(TwoProgramsTest, ASecondDesktopOpensAProjectInUseReadOnlyOrNotAtAll) {
    ProjectLock first;
    ASSERT_FALSE(first.acquire(project()));
    ui.answers = {Answer::No};
    EXPECT_FALSE(desktopOpens());
    EXPECT_EQ(ui.last().buttons, Buttons::YesNo);
    EXPECT_NE(ui.last().text.find("Would you like to open it read-only?"), std::string::npos);

    ui.answers = {Answer::Yes};
    ASSERT_TRUE(desktopOpens());
    EXPECT_TRUE(desktop.state.readOnly);
    const std::string before = readFile(project());
    // Save asks for another name; the project's own is refused.
    ui.fileNames = {project()};
    EXPECT_TRUE(saveProject(desktop, false));
    EXPECT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_NE(ui.last().text.find("opened read-only"), std::string::npos) << ui.last().text;
    EXPECT_TRUE(readFile(project()) == before);
    // Save As to another file works, and that file is then the project.
    ui.fileNames = {dir.file("copy.mdb")};
    EXPECT_FALSE(saveProject(desktop, false));
    EXPECT_FALSE(desktop.state.readOnly);
    EXPECT_TRUE(desktop.projectLock.holds(dir.file("copy.mdb")));
    EXPECT_TRUE(readFile(project()) == before);
}

TEST_F(TwoProgramsTest, TheDesktopAsksBeforeSavingOverACommandLineSave) {
    ASSERT_TRUE(desktopOpens());
    // A program that does not look at locks (an older Tarnwick, a copy by hand) writes the
    // file meanwhile: here the command line, with the desktop's lock out of its way.
    fs::remove(ProjectLock::lockPathOf(project()));
    ASSERT_EQ(cli({"simulate", project(), "--periods", "5", "--seed", "2"}).status, 0);
    const std::string commandLineSave = readFile(project());
    const int savedDate = curDateOf(project());

    ui.answers = {Answer::Cancel};
    EXPECT_TRUE(saveProject(desktop, false));
    EXPECT_EQ(ui.last().buttons, Buttons::YesNoCancel);
    EXPECT_NE(ui.last().text.find("has been changed by another program"), std::string::npos);
    EXPECT_TRUE(readFile(project()) == commandLineSave) << "the five periods stay";

    ui.answers = {Answer::Yes};
    ui.fileNames = {dir.file("mine.mdb")};
    EXPECT_FALSE(saveProject(desktop, false));
    EXPECT_EQ(desktop.state.projectFileName, dir.file("mine.mdb"));
    EXPECT_TRUE(readFile(project()) == commandLineSave);
    EXPECT_LT(curDateOf(dir.file("mine.mdb")), savedDate);

    // Overwriting is the person's choice, once asked.
    desktop.state.projectFileName = project();
    desktop.state.projectFileFingerprint = FileFingerprint::of(dir.file("mine.mdb"));
    ui.answers = {Answer::No};
    EXPECT_FALSE(saveProject(desktop, false));
    EXPECT_LT(curDateOf(project()), savedDate);
}

TEST_F(TwoProgramsTest, TheCommandLineRefusesToSaveOverAFileChangedWhileItRan) {
    // Another program writes the file while the command line's period runs: the command line's
    // own save then finds a file other than the one it opened.
    const std::string before = readFile(project());
    std::ofstream(dir.file("other.mdb"), std::ios::binary) << before;
    const std::string marker = "changed by another program";
    {
        Database other = Database::OpenDatabase(dir.file("other.mdb"));
        other.Execute("UPDATE FarmOptionsGeneral SET FarmName = ?", {marker});
    }
    testing::ScriptedUi cliUi;
    Session run(cliUi, desktopFolder(), 3);
    run.commandLine = true;
    ASSERT_NE(openProject(run, project()), 2);
    run.state.projectFileName = project();
    fs::copy_file(dir.file("other.mdb"), project(), fs::copy_options::overwrite_existing);
    EXPECT_TRUE(saveProject(run, false));
    EXPECT_NE(cliUi.last().text.find("Nothing was saved over it"), std::string::npos);
    EXPECT_EQ(Database::OpenReadOnly(project()).scalar("SELECT FarmName FROM FarmOptionsGeneral").toText(), marker);
    shutDown(run);
}

// A project whose lock cannot be written is not guarded against a second program: it opens
// read-only, the desktop says so at once and saves only under another name, and the command
// line reads it but refuses to simulate it. Run by a user who may not write the folder.
TEST_F(TwoProgramsTest, AProjectWhoseLockCannotBeWrittenOpensReadOnly) {
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), readable);
    fs::permissions(desktopFolder(), fs::perms::all);
    const std::string before = readFile(project());
    const pid_t child = fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(99);
        const std::string because = "because its lock file could not be written (Permission denied)";
        int failed = 0;
        const auto check = [&failed](int number, bool holds) {
            if (!holds && failed == 0) failed = number;
        };
        check(1, cli({"status", project()}).status == 0);
        const testing::CliRun simulate = cli({"simulate", project(), "--periods", "1"});
        check(2, simulate.status == 1);
        check(3, simulate.errors.find("This project was opened read-only " + because) != std::string::npos);

        testing::ScriptedUi desktopUi;
        Session reader(desktopUi, desktopFolder(), 4);
        check(4, openProject(reader, project()) != 2);
        check(5, desktopUi.texts().size() == 1 &&
                     desktopUi.last().text.rfind("The following project opens read-only, " + because, 0) == 0);
        check(6, reader.state.readOnly);
        reader.state.projectFileName = project();
        desktopUi.fileNames = {project()};
        check(7, saveProject(reader, false));
        check(8, desktopUi.last().text.rfind("This project was opened read-only " + because, 0) == 0);
        shutDown(reader);
        _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the first check that failed";
    EXPECT_TRUE(readFile(project()) == before);
    EXPECT_FALSE(fs::exists(ProjectLock::lockPathOf(project())));
}

}  // namespace
}  // namespace tarnwick
