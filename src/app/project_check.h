#pragma once
#include <string>

namespace tarnwick {

class Database;
class Ui;

enum class ProjectCheck {
    Passed,
    NotOpenable,   // a table is missing or unreadable: the project cannot be opened
    RepairWanted,  // an option or flock table is empty: the repair offer should follow
};

// The table tests made on a project file before it becomes the working copy: every table
// must exist, and the tables the system cannot work without must hold rows. Shows the
// message of the first failing test. Reads only; db may be opened read-only.
ProjectCheck checkProjectTables(Database& db, Ui& ui, const std::string& source);

}  // namespace tarnwick
