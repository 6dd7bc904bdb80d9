/*
 * Keeps a project's scenario record in two SQLite tables: one row in Scenario for the id, mark,
 * title, student and targets, and one row per locked option in ScenarioLockedOptions. Reading
 * gives nothing unless both tables exist and Scenario has a row. Writing creates the tables if
 * needed and replaces their contents, and ids come from libsodium's random bytes.
 */
#include "classroom/scenario_record.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <type_traits>

#include "base/translatable.h"
#include "db/database.h"

namespace tarnwick {
namespace {

// Both tables must exist, so a count of 2 is required. With only one present the project counts as
// having no scenario. NOCASE makes the table names match in any case.
bool scenarioTablesExist(Database& db) {
    return db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Scenario', "
                     "'ScenarioLockedOptions') COLLATE NOCASE")
               .toInt64() == 2;
}

// A NULL column becomes an absent target. Integral types read through int64 and the rest through
// double.
template <typename Number>
std::optional<Number> optionalField(const Value& value) {
    if (value.isNull()) return std::nullopt;
    if constexpr (std::is_integral_v<Number>) return static_cast<Number>(value.toInt64());
    else return static_cast<Number>(value.toDouble());
}

// The reverse of optionalField: an absent target is written as NULL.
template <typename Number>
Value optionalValue(const std::optional<Number>& value) {
    return value ? Value(*value) : Value();
}

}  // namespace

std::optional<ScenarioRecord> readScenarioRecord(Database& db) {
    if (!scenarioTablesExist(db)) return std::nullopt;
    // Only the first row is read; writeScenarioRecord never leaves more than one.
    Recordset row = db.OpenRecordset(
        "SELECT ScenarioID, IsScenario, Title, StudentName, TargetYears, TargetIndexTrendPerYear, "
        "TargetInbreedingPercentPerGeneration, TargetNetFarmIncome FROM Scenario LIMIT 1");
    if (row.eof()) return std::nullopt;
    ScenarioRecord record;
    record.scenarioId = row["ScenarioID"].toText();
    // A NULL mark counts as not a scenario.
    record.isScenario = !row["IsScenario"].isNull() && row["IsScenario"].toBool();
    record.title = row["Title"].toText();
    record.studentName = row["StudentName"].toText();
    record.targets.years = optionalField<int>(row["TargetYears"]);
    record.targets.indexTrendPerYear = optionalField<double>(row["TargetIndexTrendPerYear"]);
    record.targets.inbreedingPercentPerGeneration = optionalField<double>(row["TargetInbreedingPercentPerGeneration"]);
    record.targets.netFarmIncome = optionalField<double>(row["TargetNetFarmIncome"]);
    // The rowid order returns the locked options in the order writeScenarioRecord inserted them.
    for (Recordset names = db.OpenRecordset("SELECT OptionName FROM ScenarioLockedOptions ORDER BY rowid");
         !names.eof(); names.MoveNext())
        record.lockedOptions.push_back(names["OptionName"].toText());
    return record;
}

void writeScenarioRecord(Database& db, const ScenarioRecord& record) {
    // Every statement up to the single commit at the end runs inside this transaction.
    Transaction transaction(db);
    // Deleting after creating means an existing record is replaced, never added to.
    db.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS Scenario (ScenarioID TEXT NOT NULL, IsScenario INTEGER NOT NULL, Title TEXT, "
        "StudentName TEXT, TargetYears INTEGER, TargetIndexTrendPerYear REAL, "
        "TargetInbreedingPercentPerGeneration REAL, TargetNetFarmIncome REAL);"
        "CREATE TABLE IF NOT EXISTS ScenarioLockedOptions (OptionName TEXT NOT NULL);"
        "DELETE FROM Scenario; DELETE FROM ScenarioLockedOptions;");
    const ScenarioTargets& targets = record.targets;
    // The eight values follow the table's column order. Any target left unset is stored as NULL.
    db.Execute("INSERT INTO Scenario VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {record.scenarioId, record.isScenario, record.title, record.studentName,
                optionalValue(targets.years), optionalValue(targets.indexTrendPerYear),
                optionalValue(targets.inbreedingPercentPerGeneration), optionalValue(targets.netFarmIncome)});
    for (const std::string& name : record.lockedOptions)
        db.Execute("INSERT INTO ScenarioLockedOptions (OptionName) VALUES (?)", {name});
    transaction.commit();
}

// Sixteen random bytes become 32 lowercase hex digits. The buffer holds 33 chars so that
// sodium_bin2hex can add its terminating NUL.
std::string newScenarioId() {
    // sodium_init returns a negative value only on failure. A repeat call after success returns 1
    // and is accepted.
    if (sodium_init() < 0) throw std::runtime_error(coreMessage(QT_TRANSLATE_NOOP("Core", "The random-number library could not be started.")));
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, 2 * bytes.size() + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return hex.data();
}

}  // namespace tarnwick
