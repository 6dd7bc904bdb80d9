#pragma once
#include <cstdint>
#include <vector>

#include "db/value.h"
#include "report/sheep_classes.h"

namespace tarnwick {

class HeldTable;
class Session;

struct SheepCensus;

// The sheep tables as a run of periods holds them in memory, for a report made in the run, and
// a census of an earlier report whose memory the next census takes over: a census of a large
// farm is megabytes, which fresh memory would otherwise have to supply every period.
struct HeldSheepTables {
    const HeldTable& ewes;
    const HeldTable& rams;
    SheepCensus* spent = nullptr;
};

// The days the report's sheep sections count from, all before the report date d.
struct ReportDays {
    explicit ReportDays(int reportDate);

    int reportDate;
    // The flock statistics: lambs born and ewes lambed after d - 88 and before d - 15; lambs
    // still alive after d - 3 count as weaned; ewes that lambed before d - 234 were eligible.
    int periodStart, periodEnd, weanedAfter, eligibleBefore;
    int soldSince;      // culled or sold on or after d - 366; adults born before it are shorn
    int lambingYear;    // lambings after d - 365
    int growthStart;    // lambs born after d - 584 ...
    int growthEnd;      // ... and before d - 73 grew in the year
};

// A lamb born in the last Orba period, as the flock statistics read it.
struct PeriodLamb {
    Value status, exitDate, birthdate, damFlockID;
    bool operator==(const PeriodLamb&) const = default;
};

// A lamb whose growth counts in the feed budget.
struct GrowingLamb {
    Value exitDate, trueWeaningWeight, currentWeight, pheWeaningWeight, pheYearlingWeight, birthdate;
    bool operator==(const GrowingLamb&) const = default;
};

// What the report reads from one sheep table, in the order of the table.
struct SheepTableCensus {
    TableTally onFarm;      // adults "A" and lambs "L"
    TableTally soldInYear;  // adults culled and lambs sold since soldSince
    std::vector<PeriodLamb> periodLambs;
    std::vector<Value> fleeceWeights;  // pheFleeceWeight of the adults born before soldSince
    std::vector<GrowingLamb> growingLambs;
    // Ewes only: the FlockID of each ewe that lambed in the last Orba period, and of each ewe
    // eligible to lamb in it; the lambings of adult ewes in the year, two for a ewe that
    // lambed twice.
    std::vector<Value> lambingFlocks;
    std::vector<Value> eligibleFlocks;
    std::int64_t lambingsInYear = 0;

    // Empty, with the vectors' memory kept.
    void clear();
};

// Everything the report's sheep sections read from Rams and Ewes, gathered with one pass
// over each table instead of a query per figure. The selections follow the sections' SQL
// conditions, so every figure is the one those queries give (tests/report holds the queries
// and checks the pass against them); conversions that can fail are left to the sections.
struct SheepCensus {
    ReportDays days;
    SheepTableCensus rams, ewes;
};

// Throws DbError on a failure of the database or on a value Tarnwick never stores (see
// countByScan), naming the table, the SheepID and the column.
// The census of the current date, from the tables held in memory when given, else from the
// project database.
SheepCensus takeSheepCensus(Session& session, const HeldSheepTables* held = nullptr);

}  // namespace tarnwick
