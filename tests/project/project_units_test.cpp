/*
 * Tests how a project's choice of units is read when a project opens, stored when it is saved, and
 * kept apart from the figures in its tables. Files from writeProjectFile carry no ProjectSettings
 * table, so they stand for projects saved before units could be chosen. Each test sets the
 * session's units to the opposite of the expected result before opening, so the value checked
 * comes from the open and not from what the session already held.
 */
#include <gtest/gtest.h>

#include "project/new_project.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project_fixture.h"
#include "session/project_settings.h"
#include "session/project_variables.h"

namespace tarnwick {
namespace {

using namespace testing::project_test_names;

// Adds nothing to ProjectTest; it only groups these tests under their own name.
class ProjectUnitsTest : public ProjectTest {};

TEST_F(ProjectUnitsTest, AFileWithoutTheChoiceOpensImperialAndIsSavedWithoutANewTable) {
    const std::string path = writeProjectFile("old.mdb");
    // Metric first, so Imperial afterwards can only come from the open's fallback for a file with
    // no stored choice.
    session.state.units.system = UnitSystem::Metric;
    ASSERT_EQ(openProject(session, path), 0);
    EXPECT_EQ(session.state.units.system, UnitSystem::Imperial);
    ui.fileNames = {path};
    ASSERT_FALSE(saveProject(session, false));
    Database file = Database::OpenReadOnly(path);
    // Counts the table by name in sqlite_master: the save must not add ProjectSettings to a file
    // that had none.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ProjectSettings'").toInt(), 0);
}

// The stored weights are snapshotted as text before and after a change of units, so any conversion
// written back to Ewes, the pasture options or the general options shows as a difference.
TEST_F(ProjectUnitsTest, TheChoiceIsSavedWithTheProjectAndChangesNoStoredFigure) {
    const std::string path = writeProjectFile("farm.mdb", [](Database& db) {
        db.Execute("UPDATE Ewes SET currentWeight = 131, SixtyDayWeight = 47.5");
    });
    ASSERT_EQ(openProject(session, path), 0);
    const std::string ewesBefore = tableText(session.projectDb, "Ewes");
    const std::string pasturesBefore = tableText(session.projectDb, "FarmOptionsPasture");
    const std::string optionsBefore = tableText(session.projectDb, "FarmOptionsGeneral");
    setProjectUnits(session, UnitSystem::Metric);
    ui.fileNames = {path};
    ASSERT_FALSE(saveProject(session, false));

    // Imperial before reopening, so Metric afterwards must have been read from the saved file.
    session.state.units.system = UnitSystem::Imperial;
    ASSERT_EQ(openProject(session, path), 0);
    EXPECT_EQ(session.state.units.system, UnitSystem::Metric);
    // setProjectUnits also writes into the open database, which readProjectUnits then reads back;
    // the choice goes back to Metric before the tables are compared.
    setProjectUnits(session, UnitSystem::Imperial);
    EXPECT_EQ(readProjectUnits(session.projectDb), UnitSystem::Imperial);
    setProjectUnits(session, UnitSystem::Metric);
    EXPECT_EQ(tableText(session.projectDb, "Ewes"), ewesBefore);
    EXPECT_EQ(tableText(session.projectDb, "FarmOptionsPasture"), pasturesBefore);
    EXPECT_EQ(tableText(session.projectDb, "FarmOptionsGeneral"), optionsBefore);
    Database file = Database::OpenReadOnly(path);
    EXPECT_EQ(file.scalar("SELECT SettingValue FROM ProjectSettings WHERE SettingName = 'Units'").toText(), "metric");
}

// A new project takes newProjectUnits, while unitsOverride changes only what session.units()
// reports and is left out of what saveProjectVariables writes.
TEST_F(ProjectUnitsTest, ANewProjectStartsInTheDefaultUnitsAndAnOverrideIsNeverStored) {
    session.newProjectUnits = UnitSystem::Metric;
    queueDefaults();
    ASSERT_FALSE(newProject(session));
    EXPECT_EQ(session.state.units.system, UnitSystem::Metric);
    EXPECT_EQ(readProjectUnits(session.projectDb), UnitSystem::Metric);

    session.unitsOverride = UnitSystem::Imperial;
    EXPECT_EQ(session.units().system, UnitSystem::Imperial);
    saveProjectVariables(session);
    EXPECT_EQ(readProjectUnits(session.projectDb), UnitSystem::Metric);
}

TEST_F(ProjectUnitsTest, AnUnknownStoredChoiceReadsAsImperial) {
    const std::string path = writeProjectFile("odd.mdb", [](Database& db) {
        writeProjectUnits(db, UnitSystem::Metric);
        // No WHERE clause: every ProjectSettings row gets the unknown value, including the Units
        // row just written.
        db.Execute("UPDATE ProjectSettings SET SettingValue = 'furlongs'");
    });
    session.state.units.system = UnitSystem::Metric;
    ASSERT_EQ(openProject(session, path), 0);
    EXPECT_EQ(session.state.units.system, UnitSystem::Imperial);
}

}  // namespace
}  // namespace tarnwick
