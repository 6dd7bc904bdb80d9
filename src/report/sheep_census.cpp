#include "report/sheep_census.h"

#include "report/census_by_scan.h"
#include "session/session.h"

namespace tarnwick {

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

SheepCensus takeSheepCensus(Session& session, const HeldSheepTables* held) {
    const ReportDays days(session.state.curDate);
    SheepCensus census{days, {}, {}};
    if (held)
        countByScan(held->ewes, held->rams, census);
    else
        countByScan(session.projectDb, census);
    return census;
}

}  // namespace tarnwick
