#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Database;

// What a scenario sets a class besides its farm: goals to reach and options students may not
// change. A scenario file is a project file carrying this record; a project started from it is
// a copy that keeps the record, with the student's name and without the scenario's mark.
struct ScenarioTargets {
    std::optional<int> years;
    std::optional<double> indexTrendPerYear;  // $ a year
    std::optional<double> inbreedingPercentPerGeneration;
    std::optional<double> netFarmIncome;

    bool any() const { return years || indexTrendPerYear || inbreedingPercentPerGeneration || netFarmIncome; }
};

struct ScenarioRecord {
    std::string scenarioId;  // the same in the scenario and every project started from it
    std::string title;
    std::string studentName;
    ScenarioTargets targets;
    std::vector<std::string> lockedOptions;
    bool isScenario = false;  // the scenario itself, not a project started from it
};

// nullopt: not a scenario nor from one.
std::optional<ScenarioRecord> readScenarioRecord(Database& db);
// Replaces the project's scenario record with this one, all or nothing.
void writeScenarioRecord(Database& db, const ScenarioRecord& record);
// A new scenario's id: 32 random hexadecimal digits.
std::string newScenarioId();

}  // namespace tarnwick
