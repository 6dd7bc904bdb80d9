#include "sim/disposal.h"

#include <string>

#include "db/row_key.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

std::string_view healthDescription(std::string_view status) {
    if (status == "D") return "Death";
    if (status == "S") return "Sold";
    if (status == "C") return "Culled";
    return {};
}

// The sheep's row key and the ram a ewe is mated to; nothing when the table of that sex has
// no such sheep.
Recordset openSheepForDisposal(Database& db, std::int32_t sheepID, int sex, const std::string& rowKey) {
    if (sex == kSexRam)
        return db.OpenRecordset("SELECT " + rowKey + " AS RowKey FROM Rams WHERE (SheepID=?) LIMIT 1;", {sheepID});
    if (sex == kSexEwe)
        return db.OpenRecordset(
            "SELECT " + rowKey + " AS RowKey, MatedRamID FROM Ewes WHERE (SheepID=?) LIMIT 1;", {sheepID});
    return {};
}

// His open ewes keep him as the ram credited with a conception in the period just
// simulated; pregnant ewes already name their sire in MatedRamID2.
void releaseEwesOfRam(Database& db, std::int32_t ramID) {
    db.Execute("UPDATE Ewes SET MatedRamID2 = MatedRamID WHERE ((MatedRamID = ?) AND (MatingStatus = 1))", {ramID});
    db.Execute("UPDATE Ewes SET MatedRamID = null WHERE MatedRamID = ?", {ramID});
}

}  // namespace

bool DisposeSheep(Session& session, std::int32_t sheepID, int sex, int exitDate, std::string_view status) {
    Database& db = session.projectDb;
    Transaction transaction(db);
    const std::string_view table = sex == kSexRam ? "Rams" : "Ewes";
    const std::string rowKey = rowKeyName(db, table);
    Recordset sheep = openSheepForDisposal(db, sheepID, sex, rowKey);
    if (sheep.RecordCount() == 0) {
        session.ui.message("Error culling sheep, no sheep with ID " + std::to_string(sheepID) + ".");
        return false;
    }
    RowWriter(db, table, rowKey, {"Status", "ExitDate"}).write(sheep["RowKey"].toInt64(), {status, exitDate});
    recordDeparture(session, sheepID, sex, sex == kSexEwe ? sheep["MatedRamID"] : Value(), status);
    transaction.commit();
    return true;
}

void recordDeparture(Session& session, std::int32_t sheepID, int sex, const Value& matedRamID,
                     std::string_view status) {
    if (sex == kSexRam)
        releaseEwesOfRam(session.projectDb, sheepID);
    else if (!matedRamID.isNull())
        decrementTotalMates(session, matedRamID.toInt());
    AddHealthRecord(session, sheepID, session.state.curDate, healthDescription(status), status);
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
