#include "classroom/scenario_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "classroom/scenario_file.h"
#include "classroom/teacher_lock.h"
#include "db/database.h"
#include "support/test_dir.h"

namespace tarnwick {
namespace {

class ScenarioRecordTest : public ::testing::Test {
protected:
    ScenarioRecordTest() : project(Database::CreateDatabase(dir.path() / "project.mdb")) {
        project.ExecuteScript("CREATE TABLE Ewes (SheepID INTEGER, bvBirthWeight REAL);"
                              "INSERT INTO Ewes VALUES (1, 0.25), (2, -0.5);");
    }
    testing::TestDir dir;
    Database project;
};

ScenarioRecord fullRecord() {
    ScenarioRecord record;
    record.scenarioId = newScenarioId();
    record.title = "Term 2: \"Hill farm\"";
    record.targets = {10, 2.5, 1.0, 25000.0};
    record.lockedOptions = {"Farm", "pricePerPound", "AutoMate"};
    return record;
}

TEST_F(ScenarioRecordTest, AProjectWithoutTheTablesIsNoScenario) {
    EXPECT_FALSE(readScenarioRecord(project));
}

TEST_F(ScenarioRecordTest, TheRecordReadsBackAsWrittenWithAbsentTargetsLeftAbsent) {
    ScenarioRecord record = fullRecord();
    record.targets.inbreedingPercentPerGeneration.reset();
    record.targets.years.reset();
    writeScenarioRecord(project, record);
    const std::optional<ScenarioRecord> read = readScenarioRecord(project);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->scenarioId, record.scenarioId);
    EXPECT_EQ(read->scenarioId.size(), 32u);
    EXPECT_EQ(read->title, record.title);
    EXPECT_FALSE(read->targets.years);
    EXPECT_DOUBLE_EQ(*read->targets.indexTrendPerYear, 2.5);
    EXPECT_FALSE(read->targets.inbreedingPercentPerGeneration);
    EXPECT_DOUBLE_EQ(*read->targets.netFarmIncome, 25000.0);
    EXPECT_EQ(read->lockedOptions, record.lockedOptions);
    EXPECT_NE(newScenarioId(), record.scenarioId);
}

TEST_F(ScenarioRecordTest, AStudentsProjectKeepsTheScenarioAndItsLockAndRecordsTheName) {
    const auto scenarioPath = dir.path() / "class.scenario";
    writeScenarioFile(project, scenarioPath, fullRecord(), "teach");
    Database scenario = Database::OpenDatabase(scenarioPath);
    const ScenarioRecord asWritten = *readScenarioRecord(scenario);
    EXPECT_TRUE(asWritten.isScenario);
    EXPECT_TRUE(teacherPasswordMatches(scenario, "teach"));
    EXPECT_FALSE(teacherPasswordMatches(scenario, "student"));

    const auto studentPath = dir.path() / "ann.mdb";
    writeProjectFromScenario(scenario, studentPath, "Ann O'Neill");
    Database student = Database::OpenDatabase(studentPath);
    const ScenarioRecord started = *readScenarioRecord(student);
    EXPECT_FALSE(started.isScenario);
    EXPECT_EQ(started.studentName, "Ann O'Neill");
    EXPECT_EQ(started.scenarioId, asWritten.scenarioId);
    EXPECT_EQ(started.lockedOptions, asWritten.lockedOptions);
    EXPECT_FALSE(teacherPasswordMatches(student, "student"));
    EXPECT_EQ(student.scalar("SELECT group_concat(SheepID || ':' || bvBirthWeight) FROM Ewes").toText(),
              "1:0.25,2:-0.5");
    EXPECT_FALSE(readScenarioRecord(project)) << "the teacher's own project is left as it was";
}

TEST_F(ScenarioRecordTest, OnlyAScenarioStartsAProjectAndAFailureLeavesNoFile) {
    const auto target = dir.path() / "ann.mdb";
    EXPECT_THROW(writeProjectFromScenario(project, target, "Ann"), std::invalid_argument);
    EXPECT_THROW(writeScenarioFile(project, dir.path() / "no" / "such" / "folder.scenario", fullRecord(), "t"),
                 std::exception);
    EXPECT_THROW(writeScenarioFile(project, dir.path() / "x.scenario", fullRecord(), ""), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.scenario"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".partial-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace tarnwick
