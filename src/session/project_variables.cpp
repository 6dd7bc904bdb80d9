/*
 * Moves the project state between memory and the one ProjectVariables row of the project database,
 * with the units going through the ProjectSettings functions. Also holds small helpers for the
 * report threshold, the founder flock sizes and the start of the current year.
 */
#include "session/project_variables.h"

#include <string>

#include "base/day_number.h"
#include "session/project_settings.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kDaysBeforeReports = 365;

// Booleans go into the SQL text as the words True and False, not as 1 and 0.
const char* jetBool(bool value) { return value ? "True" : "False"; }

}  // namespace

void saveProjectVariables(Session& session) {
    const ProjectState& state = session.state;
    // The statement has no WHERE clause, so it sets every row; the table is expected to hold one.
    session.projectDb.Execute("UPDATE ProjectVariables SET curDate = " + std::to_string(state.curDate) +
                              ", curSheepID = " + std::to_string(state.curSheepID) +
                              ", AutoMate = " + jetBool(state.autoMate) +
                              ", StartDate = " + std::to_string(state.startDate) +
                              ", ArchiveSheep = " + jetBool(state.archiveSheep) +
                              ", ArchiveReports = " + jetBool(state.archiveReports));
    writeProjectUnits(session.projectDb, state.units.system);
}

void insertProjectVariables(Session& session) {
    const ProjectState& state = session.state;
    session.projectDb.Execute(
        "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) VALUES (" +
        std::to_string(state.curDate) + ", " + std::to_string(state.curSheepID) + ", " + jetBool(state.autoMate) +
        ", " + jetBool(state.archiveSheep) + ", " + jetBool(state.archiveReports) + ")");
}

bool readProjectVariables(Database& db, ProjectState& state) {
    Recordset rs = db.OpenRecordset("SELECT * FROM ProjectVariables");
    // An empty table returns false and leaves the state untouched.
    if (rs.RecordCount() == 0) return false;
    rs.MoveFirst();
    state.numTraits = rs["numTraits"].toInt();
    state.curDate = rs["curDate"].toInt();
    state.startDate = rs["startDate"].toInt();
    state.curSheepID = rs["curSheepID"].toInt();
    state.autoMate = rs["AutoMate"].toBool();
    state.archiveSheep = rs["ArchiveSheep"].toBool();
    state.archiveReports = rs["ArchiveReports"].toBool();
    state.units.system = readProjectUnits(db);
    return true;
}

void setProjectUnits(Session& session, UnitSystem units) {
    // The database is written first, so when the write throws, the state keeps its old units.
    writeProjectUnits(session.projectDb, units);
    session.state.units.system = units;
}

void UpdateReportsAvailable(ProjectState& state) {
    // This needs strictly more than 365 days. With startDate 1000, a curDate of 1365 gives 365 and
    // leaves reports closed; 1366 opens them.
    state.reportsAvailable = state.curDate - state.startDate > kDaysBeforeReports;
}

void setDefaultFlockSizes(ProjectState& state) {
    // Cleared first so every other kind and flock is zero; flocks 1 and 2 are columns 0 and 1.
    state.startFlockSizes = {};
    for (int flock : {1, 2}) {
        state.startFlockSizes[kRams][flock - 1] = 1;
        state.startFlockSizes[kEwes][flock - 1] = 10;
    }
}

int firstDayOfCurrentYear() { return dayNumber(calendarDate(todayDayNumber()).year, 1, 1); }

}  // namespace tarnwick
