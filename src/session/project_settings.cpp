/*
 * Keeps the project's unit system as a named row of the ProjectSettings table, which older files
 * lack. Writing first reads the current value, so a file is changed only when the stored choice
 * would differ.
 */
#include "session/project_settings.h"

#include "db/database.h"

namespace tarnwick {
namespace {

constexpr const char* kUnitsSetting = "Units";

bool hasSettingsTable(Database& db) {
    return db.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'ProjectSettings'")
               .toInt() > 0;
}

}  // namespace

UnitSystem readProjectUnits(Database& db) {
    UnitSystem units = UnitSystem::Imperial;
    if (!hasSettingsTable(db)) return units;
    const Recordset row =
        db.OpenRecordset("SELECT SettingValue FROM ProjectSettings WHERE SettingName = ?", {kUnitsSetting});
    if (!row.eof() && !row["SettingValue"].isNull()) parseUnitSystem(row["SettingValue"].toText(), units);
    return units;
}

void writeProjectUnits(Database& db, UnitSystem units) {
    if (readProjectUnits(db) == units) return;  // so an imperial file without the table stays as it was
    // The table is made before the delete, which would otherwise fail on a file without it.
    db.Execute("CREATE TABLE IF NOT EXISTS ProjectSettings (SettingName STRING(50), SettingValue STRING(255))");
    // Deleting before inserting leaves exactly one Units row, however many earlier writes left.
    db.Execute("DELETE FROM ProjectSettings WHERE SettingName = ?", {kUnitsSetting});
    db.Execute("INSERT INTO ProjectSettings (SettingName, SettingValue) VALUES (?, ?)",
               {kUnitsSetting, unitSystemName(units)});
}

}  // namespace tarnwick
