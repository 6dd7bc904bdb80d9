#pragma once
#include <cstdint>
#include <string_view>

namespace tarnwick {

class HeldFlock;
class Session;
class Value;

// The one way a sheep leaves the farm: sets its status ("D" dead, "C" culled, "S" sold) and
// exit day in Rams (sex 1) or Ewes (sex 2), releases the mates bound to it and writes one
// health record dated on the current simulation date. A ram's open ewes keep him credited
// in MatedRamID2 for one more conception test; all his ewes lose their MatedRamID. A ewe's
// ram has one mate fewer. An ID that is not in the table of that sex is reported and
// changes nothing; the result says whether the sheep was disposed of. Runs as one
// transaction; database errors throw DbError.
bool DisposeSheep(Session& session, std::int32_t sheepID, int sex, int exitDate, std::string_view status);
// The same on the flock held in memory, whose writing the caller sees to.
bool disposeSheep(Session& session, HeldFlock& flock, std::int32_t sheepID, int sex, int exitDate,
                  std::string_view status);

// What DisposeSheep does besides writing the sheep's status and exit day: a departing ram's
// ewes are released, a departing ewe's ram (matedRamID, which may be null) has one mate fewer,
// and the health record is written. For the period's stages, which write the row themselves.
void recordDeparture(Session& session, std::int32_t sheepID, int sex, const Value& matedRamID,
                     std::string_view status);

// The same for a period's stages, on the flock held in memory.
void recordDeparture(Session& session, HeldFlock& flock, std::int32_t sheepID, int sex, const Value& matedRamID,
                     std::string_view status);

// Appends one row to HealthRecords.
void AddHealthRecord(Session& session, std::int32_t sheepID, int day, std::string_view description,
                     std::string_view healthType);

// The mate count of a ram, raised or lowered by one whenever a ewe's assigned ram changes.
void incrementTotalMates(Session& session, std::int32_t ramID);
void decrementTotalMates(Session& session, std::int32_t ramID);

}  // namespace tarnwick
