#pragma once
#include <string>

namespace tarnwick {

class Database;
struct ProjectState;

// What a period run relies on, checked when a project opens: the genetic parameters finite
// and within reach of any real flock, the sheep's status codes within their set, each
// SheepID once among the living sheep, the days, weights and IDs the report counts whole
// numbers (db/sheep_values.h), the current date on a period start not before the start
// date, and no sheep born after it. The first problem found, naming the table, the
// SheepID or GeneticID and the column; the empty text when there is none. Throws DbError.
std::string firstContentProblem(Database& db, const ProjectState& state);

}  // namespace tarnwick
