#pragma once

namespace tarnwick {

class Database;
struct ProjectState;

// Writes the default genetic model, farm options, pastures, equipment, expenses and flock
// names, replacing what those tables held. Sets numTraits to 7. A failing statement throws
// to the caller; the tables emptied before it stay empty.
void insertDefaultData(Database& db, ProjectState& state);

}  // namespace tarnwick
