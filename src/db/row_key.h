#pragma once
#include <string>
#include <string_view>

namespace tarnwick {

class Database;

// The name that reaches the rowid of a table's rows: "_rowid_", "rowid" or "oid", whichever
// no column of the table is called (a column of that name would hide the rowid). Throws
// DbError when the table has columns of all three names.
std::string rowKeyName(Database& db, std::string_view table);

}  // namespace tarnwick
