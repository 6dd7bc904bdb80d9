/*
 * Turns the current date into the report's key days and fills a SheepCensus by one scan, either of
 * the project database or of the tables a run of periods holds. With held tables, a spent census
 * lends its vectors, which keep their capacity once cleared.
 */
#include "report/sheep_census.h"

#include "report/census_by_scan.h"
#include "session/session.h"

namespace tarnwick {

// For d = 1000: periods 912 to 985, weaned after 997, eligible before 766, sold since 634.
ReportDays::ReportDays(int d)
    : reportDate(d),
      periodStart(d - 88),
      periodEnd(d - 15),
      weanedAfter(d - 3),
      eligibleBefore(d - 234),
      soldSince(d - 366),
      lambingYear(d - 365),
      growthStart(d - 584),
      growthEnd(d - 73) {}

void SheepTableCensus::clear() {
    onFarm = {};
    soldInYear = {};
    periodLambs.clear();
    fleeceWeights.clear();
    growingLambs.clear();
    lambingFlocks.clear();
    eligibleFlocks.clear();
    lambingsInYear = 0;
}

SheepCensus takeSheepCensus(Session& session, const HeldSheepTables* held) {
    const ReportDays days(session.state.curDate);
    if (!held) {
        SheepCensus census{days, {}, {}};
        countByScan(session.projectDb, census);
        return census;
    }
    // Moving leaves *held->spent emptied; the vectors' capacity moves with it.
    SheepCensus census = held->spent ? std::move(*held->spent) : SheepCensus{days, {}, {}};
    census.days = days;
    // Cleared here because the spent census still holds the earlier report's sheep.
    census.rams.clear();
    census.ewes.clear();
    countByScan(held->ewes, held->rams, census);
    return census;
}

}  // namespace tarnwick
