#pragma once
#include "base/units.h"

namespace tarnwick {

class Database;

// The ProjectSettings table: one row (SettingName, SettingValue) a choice of the project that
// changes how it is shown, never what it holds. Files made before the table read as imperial.

// The units of the project in db: imperial when the table, its row or a known value is absent.
// Throws DbError when the table exists and cannot be read.
UnitSystem readProjectUnits(Database& db);

// Stores the project's units in db when they differ from what it reads as, making the table
// when the file has none (so a file that stays imperial is not changed). Throws DbError.
void writeProjectUnits(Database& db, UnitSystem units);

}  // namespace tarnwick
