/*
 * Tests writing a scenario from a project and a student's project from a scenario, using a small
 * database the fixture creates with two Ewes rows. The first test follows the whole path, teacher
 * project to scenario to student's copy. It checks which record fields carry over, that the
 * teacher lock follows, and that row values survive. The second checks that bad inputs throw and
 * that a failed write leaves no file. It also checks that a FIFO is refused as a target and left
 * in place.
 */
#include "project/scenario_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "classroom/teacher_lock.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

// Each test gets its own directory. A fractional and a negative bvBirthWeight let the copy check
// show real values come through exactly.
class ScenarioFileTest : public ::testing::Test {
protected:
    ScenarioFileTest() : project(Database::CreateDatabase(dir.path() / "project.mdb")) {
        project.ExecuteScript("CREATE TABLE Ewes (SheepID INTEGER, bvBirthWeight REAL);"
                              "INSERT INTO Ewes VALUES (1, 0.25), (2, -0.5);");
    }
    testing::TestDir dir;
    Database project;
};

// Only id, title and locked options are set. isScenario is not set here, but the written record
// reads back as a scenario, so writeScenarioFile marks it.
ScenarioRecord fullRecord() {
    ScenarioRecord record;
    record.scenarioId = newScenarioId();
    record.title = "Term 2";
    record.lockedOptions = {"Farm", "AutoMate"};
    return record;
}

TEST_F(ScenarioFileTest, AStudentsProjectKeepsTheScenarioAndItsLockAndRecordsTheName) {
    const auto scenarioPath = dir.path() / "class.scenario";
    writeScenarioFile(project, scenarioPath, fullRecord(), "teach");
    Database scenario = Database::OpenDatabase(scenarioPath);
    const ScenarioRecord asWritten = *readScenarioRecord(scenario);
    EXPECT_TRUE(asWritten.isScenario);
    EXPECT_TRUE(teacherPasswordMatches(scenario, "teach"));
    EXPECT_FALSE(teacherPasswordMatches(scenario, "student"));

    const auto studentPath = dir.path() / "ann.mdb";
    // The apostrophe in the name checks that the text is stored as typed.
    writeProjectFromScenario(scenario, studentPath, "Ann O'Neill");
    Database student = Database::OpenDatabase(studentPath);
    const ScenarioRecord started = *readScenarioRecord(student);
    EXPECT_FALSE(started.isScenario);
    EXPECT_EQ(started.studentName, "Ann O'Neill");
    // The student's copy keeps the scenario's id and locked options and gains the name.
    EXPECT_EQ(started.scenarioId, asWritten.scenarioId);
    EXPECT_EQ(started.lockedOptions, asWritten.lockedOptions);
    EXPECT_FALSE(teacherPasswordMatches(student, "student"));
    EXPECT_EQ(student.scalar("SELECT group_concat(SheepID || ':' || bvBirthWeight) FROM Ewes").toText(),
              "1:0.25,2:-0.5");
    EXPECT_FALSE(readScenarioRecord(project)) << "the teacher's own project is left as it was";
}

TEST_F(ScenarioFileTest, OnlyAScenarioStartsAProjectAndAFailureLeavesNoFile) {
    const auto target = dir.path() / "ann.mdb";
    // A plain project cannot start a student's project, and std::invalid_argument is thrown before
    // anything is created.
    EXPECT_THROW(writeProjectFromScenario(project, target, "Ann"), std::invalid_argument);
    EXPECT_THROW(writeScenarioFile(project, dir.path() / "no" / "such" / "folder.scenario", fullRecord(), "t"),
                 std::exception);
    // An empty teacher password is rejected with std::invalid_argument.
    EXPECT_THROW(writeScenarioFile(project, dir.path() / "x.scenario", fullRecord(), ""), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.scenario"));
    // After all three failures the directory holds only the fixture's project.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "project.mdb") << "nothing left behind";

    const auto pipe = dir.path() / "pipe.scenario";
    // A named pipe sits where the scenario would go. Writing must throw std::runtime_error and
    // leave the pipe as it was.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(writeScenarioFile(project, pipe, fullRecord(), "t"), std::runtime_error)
        << "a scenario is written only as a regular file";
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
}  // namespace tarnwick
