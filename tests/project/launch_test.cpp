/*
 * Checks how command-line arguments become a LaunchRequest, and how startProgram picks the first
 * window. The table test compares the action, file and problem for each argument list. The
 * fixture's start gives startProgram an opener that records every path it receives and returns a
 * chosen status, so each test can see what was opened and what the session kept.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "project/launch.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Action = LaunchRequest::Action;

TEST(LaunchArguments, OneFileOrOneOfTheSwitches) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string file;
        std::string problem;
    };
    // A relative FILE comes back as an absolute path under the current directory, and
    // "/tmp/../tmp/farm.mdb" folds to "/tmp/farm.mdb".
    const std::string absolute = (fs::current_path() / "farm.mdb").string();
    for (const Case& c : {
             // After "--", a leading dash is part of the name, so "-farm.mdb" and "--help" are
             // files. A help switch that follows a file still gives Help with no file.
             Case{{}, Action::Run, "", ""},
             Case{{"farm.mdb"}, Action::Run, absolute, ""},
             Case{{"/tmp/../tmp/farm.mdb"}, Action::Run, "/tmp/farm.mdb", ""},
             Case{{"--", "-farm.mdb"}, Action::Run, (fs::current_path() / "-farm.mdb").string(), ""},
             Case{{"--version"}, Action::Version, "", ""},
             Case{{"farm.mdb", "--help"}, Action::Help, "", ""},
             Case{{"-h"}, Action::Help, "", ""},
             Case{{"--", "--help"}, Action::Run, (fs::current_path() / "--help").string(), ""},
             Case{{"a.mdb", "b.mdb"}, Action::Unusable, "", "only one FILE may be given"},
             Case{{"--colour"}, Action::Unusable, "", "unknown option --colour"},
             Case{{""}, Action::Unusable, "", "FILE is empty"},
         }) {
        const LaunchRequest request = parseLaunchArguments(c.args);
        EXPECT_EQ(request.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(request.file, c.file) << ::testing::PrintToString(c.args);
        EXPECT_EQ(request.problem, c.problem) << ::testing::PrintToString(c.args);
    }
}

class LaunchTest : public testing::SessionTest {
protected:
    FirstWindow start(const std::string& file, int openStatus) {
        return startProgram(session, file, [&](const std::string& path) {
            opened.push_back(path);
            return openStatus;
        });
    }
    std::vector<std::string> opened;
};

TEST_F(LaunchTest, AFileThatOpensBecomesTheProjectAndSkipsTheSplash) {
    // Statuses 0 and 1 both count as an open: the window is Main and the path becomes the project
    // file name.
    for (const int status : {0, 1}) {
        opened.clear();
        session.state.projectFileName.clear();
        EXPECT_EQ(start("/farm/a.mdb", status), FirstWindow::Main);
        EXPECT_EQ(opened, std::vector<std::string>{"/farm/a.mdb"});
        EXPECT_EQ(session.state.projectFileName, "/farm/a.mdb");
    }
}

TEST_F(LaunchTest, AFileThatDoesNotOpenLeadsToTheSplash) {
    // Status 2 counts as a failed open: the splash shows, no file name is kept and the busy depth
    // is back to 0.
    EXPECT_EQ(start("/farm/a.mdb", 2), FirstWindow::Splash);
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(LaunchTest, NoFileAndAMissingMarkerOpenNothing) {
    EXPECT_EQ(start("", 0), FirstWindow::Splash);
    // Without the tarnwick.res marker nothing starts, and the opener is never called even though a
    // file was given.
    fs::remove(dir.file("tarnwick.res"));
    EXPECT_EQ(start("/farm/a.mdb", 0), FirstWindow::None);
    EXPECT_TRUE(opened.empty());
}

TEST_F(LaunchTest, ARescuedProjectTheUserAskedForWinsOverTheFile) {
    // A working copy with a table in it is offered for rescue. Answering Yes makes the opener
    // receive backup(1) in place of the requested file.
    Database::CreateDatabase(session.paths.workingCopyPath).Execute("CREATE TABLE T (ID LONG)");
    ui.answers = {Answer::Yes};
    EXPECT_EQ(start("/farm/a.mdb", 0), FirstWindow::Main);
    EXPECT_EQ(opened, std::vector<std::string>{session.paths.backup(1)});
    EXPECT_TRUE(session.state.projectFileName.empty()) << "the rescued project is not saved yet";
}

}  // namespace
}  // namespace tarnwick
