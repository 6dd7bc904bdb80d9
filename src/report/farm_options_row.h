#pragma once
#include <string_view>

#include "db/recordset.h"

namespace tarnwick {

class Database;

// The single row of FarmOptionsGeneral read by sql (a SELECT of that table). A missing row
// ends the report run with a DbError that says so.
Recordset farmOptionsRow(Database& db, std::string_view sql);

}  // namespace tarnwick
