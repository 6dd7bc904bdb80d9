#pragma once
#include <filesystem>
#include <string_view>

#include "classroom/scenario_record.h"

namespace tarnwick {

class Database;

// A scenario is written as a copy of the open project (its founders, date, options and index
// weights as they stand) carrying the scenario record, marked as the scenario, and locked with
// the teacher's password. record.isScenario is set by the call. The file at target, if any, is
// replaced only once the whole copy is written, as a save replaces a project. Throws DbError,
// std::system_error, or std::runtime_error for a target that is no regular file, leaving nothing
// at target; std::invalid_argument on an empty password.
void writeScenarioFile(Database& project, const std::filesystem::path& target, ScenarioRecord record,
                       std::string_view teacherPassword);

// A student's project started from a scenario: a copy of it (the same founders, options and
// teacher's lock) that keeps the scenario's id and records the student's name. Throws as above,
// and std::invalid_argument when scenario is not a scenario.
void writeProjectFromScenario(Database& scenario, const std::filesystem::path& target, std::string_view studentName);

}  // namespace tarnwick
