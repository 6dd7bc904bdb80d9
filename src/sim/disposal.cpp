/*
 * Takes a sheep off the farm, either in the project database or in the flock held in memory.
 * DisposeSheep finds the sheep's row by its row key in one transaction, writes Status and
 * ExitDate, then calls recordDeparture. recordDeparture unbinds the mates: a departing ram's ewes
 * are released, and a departing ewe's ram loses one from TotalMates. It ends with one health
 * record dated on the current simulation date. The flock versions do the same work on the held
 * tables; there the health record is queued, and writing waits for the flock's own write.
 */
#include "sim/disposal.h"

#include <string>

#include "base/translatable.h"
#include "db/row_key.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "db/sheep_values.h"
#include "sim/held_flock.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

// Any status other than D, S or C gives an empty description, and the health record is still
// written with it.
std::string_view healthDescription(std::string_view status) {
    if (status == "D") return "Death";
    if (status == "S") return "Sold";
    if (status == "C") return "Culled";
    return {};
}

// The sheep's row key and the ram a ewe is mated to; nothing when the table of that sex has
// no such sheep.
Recordset openSheepForDisposal(Database& db, std::int32_t sheepID, int sex, const std::string& rowKey) {
    // LIMIT 1 takes a single row even when several rows hold the SheepID. The row key is selected
    // under the alias RowKey, so the caller reads it by that name.
    if (sex == kSexRam)
        return db.OpenRecordset("SELECT " + rowKey + " AS RowKey FROM Rams WHERE (SheepID=?) LIMIT 1;", {sheepID});
    if (sex == kSexEwe)
        return db.OpenRecordset(
            "SELECT " + rowKey + " AS RowKey, MatedRamID FROM Ewes WHERE (SheepID=?) LIMIT 1;", {sheepID});
    // A sex that is neither ram nor ewe gives an empty recordset, with no query run.
    return {};
}

// His open ewes keep him as the ram credited with a conception in the period just
// simulated; pregnant ewes already name their sire in MatedRamID2.
void releaseEwesOfRam(Database& db, std::int32_t ramID) {
    // The copy must come before the nulling below. Run the other way round, MatedRamID would
    // already be null, and the open ewes would lose their credited ram.
    db.Execute("UPDATE Ewes SET MatedRamID2 = MatedRamID WHERE ((MatedRamID = ?) AND (MatingStatus = 1))", {ramID});
    db.Execute("UPDATE Ewes SET MatedRamID = null WHERE MatedRamID = ?", {ramID});
}

// The flock's version of releaseEwesOfRam.
void releaseEwesOfRam(HeldFlock& flock, std::int32_t ramID) {
    HeldTable& ewes = flock.ewes;
    const int mate = ewes.column("MatedRamID");
    const int credited = ewes.column("MatedRamID2");
    const int matingStatus = ewes.column("MatingStatus");
    // The index behind ewesMatedTo may have been built before later changes, so each row is
    // checked again for the ram in MatedRamID and skipped once it is removed.
    for (const std::size_t row : flock.ewesMatedTo(ramID)) {
        if (ewes.removed(row) || !ewes.equals(row, mate, ramID)) continue;
        if (ewes.equals(row, matingStatus, 1)) ewes.set(row, credited, ewes.value(row, mate));
        ewes.set(row, mate, Value());
    }
    // Called once the ewes are unbound, so the flock's record of this ram's mates no longer lists
    // them.
    flock.forgetMates(ramID);
}

// TotalMates - 1 of every row of Rams with the ram's SheepID.
void decrementTotalMates(HeldFlock& flock, std::int32_t ramID) {
    HeldTable& rams = flock.rams;
    const int mates = rams.column("TotalMates");
    for (const std::size_t row : flock.ramsWithID(ramID)) {
        if (rams.removed(row)) continue;
        // A null count stays null. A whole number that would overflow on subtracting one is stored
        // as a real number instead. A real count loses one. Any other type stops the disposal with
        // DbError.
        switch (rams.type(row, mates)) {
        case HeldTable::Type::Null: break;
        case HeldTable::Type::Integer: {
            std::int64_t fewer = 0;
            if (__builtin_sub_overflow(rams.integer(row, mates), 1, &fewer))
                rams.set(row, mates, static_cast<double>(rams.integer(row, mates)) - 1);
            else
                rams.set(row, mates, static_cast<long long>(fewer));
            break;
        }
        case HeldTable::Type::Real: rams.set(row, mates, rams.real(row, mates) - 1); break;
        default:
            throw DbError(unusableSheepValueProblem("Rams", rams.value(row, rams.column("SheepID")).toText(),
                                                    rams.columnName(mates)));
        }
    }
}

}  // namespace

bool DisposeSheep(Session& session, std::int32_t sheepID, int sex, int exitDate, std::string_view status) {
    Database& db = session.projectDb;
    Transaction transaction(db);
    // Any sex other than kSexRam is looked up in Ewes.
    const std::string_view table = sex == kSexRam ? "Rams" : "Ewes";
    const std::string rowKey = rowKeyName(db, table);
    Recordset sheep = openSheepForDisposal(db, sheepID, sex, rowKey);
    if (sheep.RecordCount() == 0) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core", "Error culling sheep, no sheep with ID %1."),
                                       {std::to_string(sheepID)}));
        return false;
    }
    // Only Status and ExitDate are written; the row is found by the key read from the recordset.
    RowWriter(db, table, rowKey, {"Status", "ExitDate"}).write(sheep["RowKey"].toInt64(), {status, exitDate});
    // Only a ewe passes on her assigned ram, so that his mate count can drop. A ram passes null.
    recordDeparture(session, sheepID, sex, sex == kSexEwe ? sheep["MatedRamID"] : Value(), status);
    transaction.commit();
    return true;
}

void recordDeparture(Session& session, std::int32_t sheepID, int sex, const Value& matedRamID,
                     std::string_view status) {
    // A null matedRamID leaves every ram's count as it is.
    if (sex == kSexRam)
        releaseEwesOfRam(session.projectDb, sheepID);
    else if (!matedRamID.isNull())
        decrementTotalMates(session, matedRamID.toInt());
    AddHealthRecord(session, sheepID, session.state.curDate, healthDescription(status), status);
}

void recordDeparture(Session& session, HeldFlock& flock, std::int32_t sheepID, int sex, const Value& matedRamID,
                     std::string_view status) {
    if (sex == kSexRam)
        releaseEwesOfRam(flock, sheepID);
    else if (!matedRamID.isNull())
        decrementTotalMates(flock, matedRamID.toInt());
    flock.addHealthRecord(
        {sheepID, session.state.curDate, std::string(healthDescription(status)), std::string(status)});
}

void AddHealthRecord(Session& session, std::int32_t sheepID, int day, std::string_view description,
                     std::string_view healthType) {
    session.projectDb.Execute(
        "INSERT INTO HealthRecords(SheepID, HealthDescription, HealthDate, HealthType) VALUES (?, ?, ?, ?);",
        {sheepID, description, day, healthType});
}

void incrementTotalMates(Session& session, std::int32_t ramID) {
    session.projectDb.Execute("UPDATE rams SET TotalMates=TotalMates+1 WHERE SheepID=?;", {ramID});
}

void decrementTotalMates(Session& session, std::int32_t ramID) {
    session.projectDb.Execute("UPDATE rams SET TotalMates=TotalMates-1 WHERE SheepID=?;", {ramID});
}

}  // namespace tarnwick
