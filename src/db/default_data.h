#pragma once

namespace tarnwick {

class Database;

// Writes the default genetic model, farm options, pastures, equipment, expenses and flock
// names, replacing what those tables held. Sets numTraits (the project's trait count) to 7.
// A failing statement throws to the caller; the tables emptied before it stay empty.
void insertDefaultData(Database& db, int& numTraits);

}  // namespace tarnwick
