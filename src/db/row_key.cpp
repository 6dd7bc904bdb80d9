/*
 * Finds which of SQLite's three rowid aliases a table leaves free by counting, without regard to
 * case, the table's columns of each name in turn.
 */
#include "db/row_key.h"

#include <array>

#include "db/database.h"

namespace tarnwick {

std::string rowKeyName(Database& db, std::string_view table) {
    for (const std::string_view candidate : std::array<std::string_view, 3>{"_rowid_", "rowid", "oid"}) {
        const Value columns =
            db.scalar("SELECT Count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, candidate});
        // The first free alias is returned.
        if (columns.toInt() == 0) return std::string(candidate);
    }
    throw DbError("The table " + std::string(table) + " has columns named _rowid_, rowid and oid.");
}

}  // namespace tarnwick
