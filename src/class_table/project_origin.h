#pragma once
#include <optional>
#include <string>

namespace tarnwick {

class Database;

// Where a student's project came from: the scenario a teacher set, the student's name and
// the targets the scenario gives.
struct ProjectOrigin {
    std::string scenarioId;
    std::string scenarioTitle;
    std::string student;
    std::optional<int> years;
    std::optional<double> indexTrendPerYear;  // $ a year
    std::optional<double> inbreedingPercentPerGeneration;
    std::optional<double> netFarmIncome;
};

// Nothing for a project not started from a scenario.
std::optional<ProjectOrigin> readProjectOrigin(Database& db);

// Whether a teacher who asked for the true values (with the password given, if any) may see
// this project's.
struct TrueValueKey {
    bool wanted = false;
    std::string password;
};
bool opensTrueValues(Database& db, const TrueValueKey& key);

}  // namespace tarnwick
