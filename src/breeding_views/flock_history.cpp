#include "breeding_views/flock_history.h"

#include <algorithm>
#include <unordered_set>

#include "db/database.h"

namespace tarnwick {
namespace {

constexpr int kDaysInYear = 365;
constexpr int kArchiveAfterDays = 730;  // sheep that left this long ago are archived or deleted

struct ProjectCounters {
    int startDate = 0;
    std::int64_t nextSheepID = 0;
};

ProjectCounters readProjectCounters(Database& db) {
    Recordset variables = db.OpenRecordset("SELECT startDate, curSheepID FROM ProjectVariables");
    ProjectCounters counters;
    if (variables.eof()) return counters;
    if (!variables["startDate"].isNull()) counters.startDate = variables["startDate"].toInt();
    if (!variables["curSheepID"].isNull()) counters.nextSheepID = variables["curSheepID"].toInt64();
    return counters;
}

// Every sheep the farm ever had took the next number, so numbers below the next one that
// name no sheep held are sheep deleted after leaving the farm (sheep archiving off) or erased
// with the sheep archive.
std::int64_t sheepNoLongerHeld(const PedigreeAnalysis& analysis, std::int64_t nextSheepID) {
    std::unordered_set<std::int32_t> held;
    held.reserve(analysis.sheep.size());
    for (const HeldSheep& sheep : analysis.sheep)
        if (sheep.id > 0 && sheep.id < nextSheepID) held.insert(sheep.id);
    return std::max<std::int64_t>(0, nextSheepID - 1 - static_cast<std::int64_t>(held.size()));
}

// Period ends from which a report should have been archived: every run that started more
// than a year after the start stores the report of its first day.
int expectedReports(const std::vector<int>& periodEnds, int startDate, int today) {
    return static_cast<int>(std::count_if(periodEnds.begin(), periodEnds.end(), [&](int day) {
        return day - startDate > kDaysInYear && day < today;
    }));
}

void noteMissingReports(FlockHistory& history, int expected) {
    const int held = static_cast<int>(history.incomes.size());
    const int unreadable = static_cast<int>(std::count_if(
        history.incomes.begin(), history.incomes.end(), [](const ArchivedIncome& income) { return !income.dollars; }));
    if (expected == 0 && held == 0)
        history.notes.push_back("No report has been archived yet: reports are archived every period once the "
                                "first year of the simulation is over.");
    else if (held < expected)
        history.notes.push_back("Report archiving was off for part of the time, or the report archive was erased: " +
                                std::to_string(expected - held) + " of " + std::to_string(expected) +
                                " period ends have no archived report, so their net farm income is missing.");
    if (unreadable > 0)
        history.notes.push_back(std::to_string(unreadable) +
                                " archived reports hold no net farm income that can be read.");
}

}  // namespace

FlockHistory readFlockHistory(Database& db, const PedigreeAnalysis& analysis, const Conventions& conventions) {
    const ProjectCounters counters = readProjectCounters(db);
    const std::vector<int> periodEnds = periodDates(counters.startDate, analysis.today);
    FlockHistory history;
    history.census = flockCensus(analysis.sheep, readPurchaseDays(db), periodEnds);
    history.incomes = readArchivedIncomes(db);
    if (const std::int64_t missing = sheepNoLongerHeld(analysis, counters.nextSheepID); missing > 0)
        history.notes.push_back("Sheep archiving was off for part of the time, or the sheep archive was erased: " +
                                std::to_string(missing) +
                                " sheep that left the farm are no longer held, so the counts before " +
                                conventions.date(analysis.today - kArchiveAfterDays) + " are too low.");
    noteMissingReports(history, expectedReports(periodEnds, counters.startDate, analysis.today));
    return history;
}

}  // namespace tarnwick
