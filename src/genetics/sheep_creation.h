#pragma once
#include <cstdint>
#include <string_view>

#include "db/value.h"
#include "genetics/traits.h"

namespace tarnwick {

class Database;
class Session;

// FlockID codes.
inline constexpr int kDorset = 1;
inline constexpr int kFinnsheep = 2;
inline constexpr int kF1 = 3;
inline constexpr int kF2 = 4;
inline constexpr int kF3 = 5;
inline constexpr int kSuffolk = 6;
inline constexpr int kSuffolkOffspring = 7;

// The highest SheepID before the counter counts as overflowed.
inline constexpr std::int32_t kMaxSheepID = 999999;

// The largest counter a project may hold: it leaves room for the lambs of many periods
// below the 32-bit limit.
inline constexpr std::int32_t kLargestSheepCounter = 2'000'000'000;

// The ID for a new sheep: curSheepID, which then moves on by one, past 999999 as well.
// Throws DbError rather than wrap when the counter has reached the 32-bit limit.
std::int32_t NextSheepID(Session& session);

// Shows "ERROR: SheepID has overflowed." once when the IDs issued since the counter stood at
// counterBefore took it past 999999. Operations that create sheep (a period's births, a
// purchase, the founders) call it once at their end, so that a farm past the limit sees one
// message per operation rather than one per lamb.
void warnOfSheepIDOverflow(Session& session, std::int32_t counterBefore);

// The FlockID of a lamb whose parents belong to these two flocks, in either order.
int OffspringFlock(int flockA, int flockB);

struct NewSheep {
    std::int32_t newID = 0;
    int flockID = 0;
};

// Breeding values and phenotypes of a lamb's two parents, as their rows hold them.
struct ParentTraits {
    TraitVector damBv{}, damPhe{}, sireBv{}, sirePhe{};
};

// Everything the first row of a new sheep holds. A lamb the period run keeps in memory until
// its lamb stage may have died, been weighed again and weaned before its row is stored.
struct NewSheepRecord {
    NewSheep sheep;
    int sex = 0;
    Value status;            // "A" or "L", then perhaps "D"
    long long birthday = 0;  // whole day number
    int litterSize = 0;
    std::int32_t damID = 0, sireID = 0;
    TraitVector bv{}, phe{};
    std::int64_t currentWeight = 0;
    Value exitDate, sixtyDayWeight, trueWeaningWeight;  // null at birth
};

// createSheep without the database: issues the ID and draws the sheep's breed group, breeding
// values, phenotypes and current weight exactly as createSheep does. parents is null for a
// sheep without recorded parents; sex must be 1 or 2.
NewSheepRecord drawSheep(Session& session, const ParentTraits* parents, std::int32_t damID, int damFlock,
                      std::int32_t sireID, int sireFlock, int sex, std::string_view status, double birthdate,
                      int litterSize);

// Stores a drawn sheep as one new row of Rams or Ewes.
void insertSheep(Database& db, const NewSheepRecord& record);

// The one way a sheep enters the farm. damID and sireID are 0 for a sheep without recorded
// parents (founders and bought sheep), whose damFlock and sireFlock then give its own breed
// or the two breeds it is a cross of. sex 1 ram, 2 ewe; status "A" or "L"; birthdate may
// carry a fraction of a day and is stored as the nearest whole day. Draws the breeding values
// and phenotypes, weighs it at the current date and inserts its row.
// Database errors propagate; an unknown sex shows "error createSheep" and stores nothing.
NewSheep createSheep(Session& session, std::int32_t damID, int damFlock, std::int32_t sireID, int sireFlock, int sex,
                     std::string_view status, double birthdate, int litterSize);

// Replaces every sheep and health record of the project with the founder flocks of
// state.startFlockSizes, born around the current date, and restarts curSheepID at 1.
// Database errors propagate, after the whole step has been undone.
void FounderFlocks(Session& session);

}  // namespace tarnwick
