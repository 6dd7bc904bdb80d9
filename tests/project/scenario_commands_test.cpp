/*
 * Tests the classroom scenario commands on a session whose scripted UI hands out answers, file
 * names and typed inputs in the order given. Most tests build a scenario from a fresh project file
 * with writeScenario and then run one command. Each checks the FileCommandOutcome returned, the
 * text of the last message and the ScenarioRecord read back from the open project. Where a
 * scenario must stay unwritten, the test compares its bytes or reopens it read-only. The tests
 * treat an openProject result of 2 as a failed open.
 */
#include "project/scenario_commands.h"

#include <gtest/gtest.h>

#include "classroom/option_locks.h"
#include "project/scenario_file.h"
#include "classroom/teacher_lock.h"
#include "project/open_project.h"
#include "project/reset_options.h"
#include "project/save_project.h"
#include "project/splash_choices.h"
#include "project_fixture.h"

namespace tarnwick {
namespace {

// Adds a way to build a scenario file to the project fixture. The UI queues and session are reset
// for each test.
class ScenarioCommandsTest : public testing::ProjectTest {
protected:
    // A scenario file made from a project file by the classroom room, fixing the options given.
    std::string writeScenario(std::vector<std::string> locked = {"Feed", "AutoMate"}) {
        // The teacher's project supplies the rows every student's copy starts from, such as the
        // three Ewes checked later.
        const std::string project = writeProjectFile("teacher.mdb");
        Database source = Database::OpenDatabase(project);
        ScenarioRecord record;
        // A fresh id for each call, so scenarios made in one test are never mistaken for each
        // other.
        record.scenarioId = newScenarioId();
        record.title = "Hill farm";
        record.lockedOptions = std::move(locked);
        const std::string path = dir.file("class.mdb");
        // "teach" is the teacher password. Later checks expect it to match in student copies and
        // in saved scenarios.
        writeScenarioFile(source, path, record, "teach");
        return path;
    }
    // value() throws when the open project has no scenario record, so a missing record fails the
    // test instead of yielding a default record.
    ScenarioRecord openRecord() { return readScenarioRecord(session.projectDb).value(); }
};

TEST_F(ScenarioCommandsTest, NewFromScenarioOpensItAsTheStudentsUnsavedProject) {
    // A project is already open, so the command must replace it. Any result but 2 counts as
    // opened.
    ASSERT_NE(openProject(session, writeProjectFile("old.mdb")), 2);
    const std::string scenario = writeScenario();
    ui.answers = {Answer::No};
    ui.fileNames = {scenario};
    // The inputs are used in turn: a blank line first, then the name. The expected studentName
    // shows the kept name is trimmed of its spaces.
    ui.inputs = {"   ", "  Ann Lee "};
    EXPECT_EQ(newFromScenarioCommand(session), FileCommandOutcome::NewProject);
    EXPECT_EQ(ui.fileDialogs.back().title, "New from Scenario");
    const ScenarioRecord record = openRecord();
    EXPECT_EQ(record.studentName, "Ann Lee");
    EXPECT_FALSE(record.isScenario);
    EXPECT_EQ(record.title, "Hill farm");
    // An empty file name means the student's project is new and unsaved, so the first save must
    // ask for a path.
    EXPECT_TRUE(session.state.projectFileName.empty()) << "the first save asks where";
    // The teacher lock travels with the copy. The student's name does not become a password.
    EXPECT_TRUE(teacherPasswordMatches(session.projectDb, "teach"));
    EXPECT_FALSE(teacherPasswordMatches(session.projectDb, "Ann"));
    EXPECT_EQ(session.projectDb.scalar("SELECT count(*) FROM Ewes").toInt(), 3);
    // Reopened read-only after the command to prove that starting from the scenario left its
    // record marked as a scenario.
    Database file = Database::OpenReadOnly(scenario);
    EXPECT_TRUE(readScenarioRecord(file)->isScenario) << "the scenario file is never written";
}

TEST_F(ScenarioCommandsTest, CancellingOrChoosingAProjectChangesNothingOrSaysWhatWasOpened) {
    const std::string scenario = writeScenario();
    ui.answers = {Answer::No};
    ui.fileNames = {scenario};
    // An empty typed name ends the command with nothing opened.
    ui.inputs = {""};
    EXPECT_EQ(newFromScenarioCommand(session), FileCommandOutcome::Unchanged);

    // Choosing an ordinary project instead of a scenario still opens it and says so, which is the
    // OpenedProject outcome.
    const std::string project = writeProjectFile("plain.mdb");
    ui.answers = {Answer::No};
    ui.fileNames = {project};
    ui.inputs = {"Ann"};
    EXPECT_EQ(newFromScenarioCommand(session), FileCommandOutcome::OpenedProject);
    EXPECT_NE(ui.last().text.find("is a project, not a scenario"), std::string::npos);
    EXPECT_EQ(session.state.projectFileName, project);
}

TEST_F(ScenarioCommandsTest, OpeningAScenarioOffersToStartFromItAndNoKeepsTheScenario) {
    const std::string scenario = writeScenario();
    ASSERT_NE(openProject(session, scenario), 2);
    // Set by hand so that the save below targets the scenario's own path.
    session.state.projectFileName = scenario;
    ui.answers = {Answer::No};
    EXPECT_EQ(offerScenarioStart(session, FileCommandOutcome::OpenedProject), FileCommandOutcome::OpenedProject);
    EXPECT_NE(ui.last().text.find("This file is a scenario"), std::string::npos);
    EXPECT_TRUE(openRecord().isScenario);
    // Taken before the save so the bytes can be compared afterwards.
    const std::string scenarioBytes = testing::fileBytes(scenario);
    ui.fileNames = {scenario};
    // saveProject reports success, yet the scenario is refused with a message and its bytes stay
    // the same.
    EXPECT_TRUE(saveProject(session, false)) << "a scenario opened to look at is not saved over";
    EXPECT_NE(ui.last().text.find("because it is a scenario a class starts from"), std::string::npos);
    EXPECT_EQ(testing::fileBytes(scenario), scenarioBytes);

    // Answering Yes and typing a name turns the open scenario into a new, unsaved student's
    // project.
    ui.answers = {Answer::Yes};
    ui.inputs = {"Bo"};
    EXPECT_EQ(offerScenarioStart(session, FileCommandOutcome::OpenedProject), FileCommandOutcome::NewProject);
    EXPECT_EQ(openRecord().studentName, "Bo");
    EXPECT_TRUE(session.state.projectFileName.empty());
    EXPECT_FALSE(session.state.readOnly) << "the student's own project may be saved";
    // Messages are cleared so the next call can be shown to say nothing at all.
    ui.messages.clear();
    // A student's project is not a scenario, so the offer passes the outcome through unchanged.
    EXPECT_EQ(offerScenarioStart(session, FileCommandOutcome::OpenedProject), FileCommandOutcome::OpenedProject);
    EXPECT_TRUE(ui.messages.empty()) << "a student's project is no scenario";
}

TEST_F(ScenarioCommandsTest, TheSplashWindowsOpenMakesTheSameOffer) {
    // The splash window's Open consumes the same file name, Yes and name queue as
    // offerScenarioStart.
    ui.fileNames = {writeScenario()};
    ui.answers = {Answer::Yes};
    ui.inputs = {"Cy"};
    EXPECT_TRUE(splashOpenProject(session));
    EXPECT_EQ(openRecord().studentName, "Cy");
    EXPECT_TRUE(session.state.projectFileName.empty());
}

TEST_F(ScenarioCommandsTest, FixedOptionsRefuseTheResetAndTheirSwitches) {
    // This scenario fixes Feed and ArchiveSheep but not Archive Reports, which the last check
    // relies on.
    ASSERT_NE(openProject(session, writeScenario({"Feed", "ArchiveSheep"})), 2);
    const std::string before = session.projectDb.scalar("SELECT DailyDDM FROM FarmOptionsGeneral").toText();
    // A value no reset would leave, so an unchanged 12345 shows the reset touched nothing.
    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET FarmValue = 12345");
    resetOptionsCommand(session);
    EXPECT_NE(ui.last().text.find("cannot be reset"), std::string::npos);
    // The refusal names the fixed options in their stored order, joined with ", ".
    EXPECT_NE(ui.last().text.find("Feed, ArchiveSheep"), std::string::npos);
    EXPECT_EQ(session.projectDb.scalar("SELECT FarmValue FROM FarmOptionsGeneral").toInt(), 12345);
    EXPECT_EQ(session.projectDb.scalar("SELECT DailyDDM FROM FarmOptionsGeneral").toText(), before);

    // True means the switch was refused with a message. It is false for an option the scenario
    // does not fix.
    EXPECT_TRUE(refuseFixedOption(session, kArchiveSheepOption, "Archive Sheep"));
    EXPECT_NE(ui.last().text.find("fixes \"Archive Sheep\""), std::string::npos);
    EXPECT_FALSE(refuseFixedOption(session, kArchiveReportsOption, "Archive Reports"));
}

TEST_F(ScenarioCommandsTest, SaveAsScenarioWritesALockedCopyAndLeavesTheProjectAlone) {
    ASSERT_NE(openProject(session, writeProjectFile("farm.mdb")), 2);
    session.state.projectFileName = dir.file("farm.mdb");
    ScenarioRecord record;
    record.lockedOptions = {"PriceFleece"};
    ui.fileNames = {dir.file("farm.mdb")};
    // Choosing the open project's own path is refused, and the command returns false.
    EXPECT_FALSE(saveAsScenarioCommand(session, record, "teach"));
    EXPECT_NE(ui.last().text.find("cannot be saved over the project"), std::string::npos);
    ui.fileNames = {dir.file("class.mdb")};
    EXPECT_TRUE(saveAsScenarioCommand(session, record, "teach"));
    Database scenario = Database::OpenReadOnly(dir.file("class.mdb"));
    EXPECT_TRUE(readScenarioRecord(scenario)->isScenario);
    EXPECT_EQ(readScenarioRecord(scenario)->lockedOptions, record.lockedOptions);
    EXPECT_TRUE(teacherPasswordMatches(scenario, "teach"));
    // Saving as a scenario writes only the copy. The open project gains neither a scenario record
    // nor a teacher lock.
    EXPECT_FALSE(readScenarioRecord(session.projectDb));
    EXPECT_FALSE(hasTeacherLock(session.projectDb));
}

}  // namespace
}  // namespace tarnwick
