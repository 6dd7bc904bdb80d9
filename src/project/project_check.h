#pragma once
#include <cstdint>
#include <string>

namespace tarnwick {

class Database;
class Ui;
struct ProjectState;

enum class ProjectCheck {
    Passed,
    NotOpenable,   // a table is missing or unreadable: the project cannot be opened
    RepairWanted,  // an option or flock table is empty: the repair offer should follow
};

// The table tests made on a project file before it becomes the working copy: every table
// must exist, and the tables the system cannot work without must hold rows. Shows the
// message of the first failing test. Reads only; db may be opened read-only.
ProjectCheck checkProjectTables(Database& db, Ui& ui, const std::string& source);

// The highest SheepID in the sheep tables and their archives; 0 when there is no sheep.
// Throws DbError.
std::int64_t highestSheepID(Database& db);

// Moves the sheep counter past every SheepID already given out (a counter that is not, in a
// file mended by hand or rescued after a crash, would hand out numbers twice). Returns the
// counter before, or the counter itself when it needed no change.
std::int32_t raiseSheepCounter(ProjectState& state, std::int64_t highestID);

// The dates and the sheep counter must lie where the program can work with them: the years
// 1900 to 9999 for the project (1800 for the sheep, whose founders are older than the
// project), and a counter with room for many periods' lambs below the 32-bit limit.
// Otherwise shows which number is out of range and returns false. Throws DbError.
bool checkProjectNumbers(Database& db, const ProjectState& state, Ui& ui, const std::string& source);

}  // namespace tarnwick
