#pragma once
#include "base/units.h"

namespace tarnwick {

class Database;
class Session;
struct ProjectState;

// Writes the date, the sheep counter, the start date and the three switches of the project
// state to the one ProjectVariables row of the open project database, and its units to
// ProjectSettings. Throws DbError.
void saveProjectVariables(Session& session);

// Inserts the one ProjectVariables row of a new project from the project state (its values
// are provisional until saveProjectVariables). Throws DbError.
void insertProjectVariables(Session& session);

// Reads the first ProjectVariables row of db, and the units, into the project state. False
// when the table has no row; throws DbError when it cannot be read.
bool readProjectVariables(Database& db, ProjectState& state);

// Changes the units the open project is shown in and stores the choice in its working copy;
// no stored figure changes. Throws DbError.
void setProjectUnits(Session& session, UnitSystem units);

// Reports open once the simulation has run more than a year past its start.
void UpdateReportsAvailable(ProjectState& state);

// One adult ram and ten adult ewes each of Dorset and Finnsheep, nothing else.
void setDefaultFlockSizes(ProjectState& state);

// 1 January of the current calendar year, as a day number.
int firstDayOfCurrentYear();

}  // namespace tarnwick
