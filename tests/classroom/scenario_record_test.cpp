/*
 * Checks the scenario record kept in a project database. A fresh project with no record tables
 * reads back as no record, and a written record reads back field by field, with unset optional
 * targets staying unset. The fixture gives each test its own database in a temporary folder,
 * already holding a small Ewes table, so the record is written next to ordinary project data.
 */
#include "classroom/scenario_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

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

// Builds a record with every field set, and the title carries quotes and a colon so the round trip
// is checked on punctuation as well as plain words. The four targets are given in the order years,
// index trend, inbreeding, income, as the reads of 2.5 and 25000.0 below confirm.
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
    // A scenario id is 32 characters long, and the last check shows a second call to newScenarioId
    // gives a different one.
    EXPECT_EQ(read->scenarioId.size(), 32u);
    EXPECT_EQ(read->title, record.title);
    EXPECT_FALSE(read->targets.years);
    EXPECT_DOUBLE_EQ(*read->targets.indexTrendPerYear, 2.5);
    EXPECT_FALSE(read->targets.inbreedingPercentPerGeneration);
    EXPECT_DOUBLE_EQ(*read->targets.netFarmIncome, 25000.0);
    EXPECT_EQ(read->lockedOptions, record.lockedOptions);
    EXPECT_NE(newScenarioId(), record.scenarioId);
}

}  // namespace
}  // namespace tarnwick
