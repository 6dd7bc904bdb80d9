/*
 * Opens the FarmOptionsGeneral query and turns an empty result into a DbError instead of returning
 * a recordset.
 */
#include "report/farm_options_row.h"

#include "db/database.h"

namespace tarnwick {

Recordset farmOptionsRow(Database& db, std::string_view sql) {
    Recordset row = db.OpenRecordset(sql);
    if (row.eof()) throw DbError("There is no record in the FarmOptionsGeneral table.");
    return row;
}

}  // namespace tarnwick
