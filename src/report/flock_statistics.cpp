/*
 * Counts the lambs born in the last Orba period by dam flock, as lambs born, born alive and
 * weaned. It also counts the ewes lambing and the eligible ewes per flock, then prints four
 * lambs-per-ewe tables from these counts. countFlock walks the rams' and ewes' period lambs and
 * the ewes' flock lists once. Every tally goes to the flock's element and to the total at element
 * 0. Rows whose flock is null or outside 1 to 5 are skipped entirely.
 */
#include "report/flock_statistics.h"

#include <array>
#include <string>
#include <string_view>

#include "report/layout.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kBreedingFlocks = 5;
// Element 0 is the total, elements 1 to 5 the flocks by FlockID.
using FlockCounts = std::array<int, kBreedingFlocks + 1>;

// ewesLambing is the ewe column of three tables, and eligibleEwes the ewe column of the fourth.
struct FlockCounters {
    FlockCounts lambsBorn{};
    FlockCounts lambsBornAlive{};
    FlockCounts lambsWeaned{};
    FlockCounts ewesLambing{};
    FlockCounts eligibleEwes{};
};

// A lamb's dam or a ewe outside the breeding flocks cannot be placed in a flock row; such a
// row is left out of the totals as well, so the totals stay the sum of the flock rows.
bool breedingFlock(const Value& flockId, int& flock) {
    if (flockId.isNull()) return false;
    flock = flockId.toInt();
    return flock >= 1 && flock <= kBreedingFlocks;
}

// flock must be 1 to 5, as breedingFlock ensures; index 0 is the running total.
void add(FlockCounts& counts, int flock, int amount = 1) {
    counts[0] += amount;
    counts[static_cast<std::size_t>(flock)] += amount;
}

void countLambs(const std::vector<PeriodLamb>& lambs, const ReportDays& days, FlockCounters& counters) {
    for (const PeriodLamb& lamb : lambs) {
        int flock = 0;
        if (!breedingFlock(lamb.damFlockID, flock)) continue;
        add(counters.lambsBorn, flock);
        const Value& exitDate = lamb.exitDate;
        // Weaned when the lamb left after days.weanedAfter or has status L, even with no exit
        // date. A weaned lamb also counts as born alive.
        const bool weaned = (!exitDate.isNull() && exitDate.toInt() > days.weanedAfter) || lamb.status.toText() == "L";
        if (weaned) {
            add(counters.lambsWeaned, flock);
            add(counters.lambsBornAlive, flock);
        } else if (!exitDate.isNull() && exitDate.toInt() > lamb.birthdate.toInt()) {
            add(counters.lambsBornAlive, flock);
        }
    }
}

void countEwesByFlock(const std::vector<Value>& flocks, FlockCounts& counts) {
    for (const Value& flockID : flocks) {
        int flock = 0;
        if (breedingFlock(flockID, flock)) add(counts, flock);
    }
}

FlockCounters countFlock(const SheepCensus& census) {
    FlockCounters counters;
    countLambs(census.rams.periodLambs, census.days, counters);
    countLambs(census.ewes.periodLambs, census.days, counters);
    countEwesByFlock(census.ewes.lambingFlocks, counters.ewesLambing);
    countEwesByFlock(census.ewes.eligibleFlocks, counters.eligibleEwes);
    return counters;
}

// Three 12-wide fields: lambs, ewes and their ratio to two decimals, so 12 and 8 give 1.50. Dashes
// are shown when there are no ewes, so nothing is divided by zero.
std::string ratioFields(int lambs, int ewes) {
    if (ewes == 0) return "         ---         ---         ---";
    return PadNumber(lambs, 12) + PadNumber(ewes, 12) + PadDecimal(static_cast<double>(lambs) / ewes, 12, 2);
}

void writeTable(ReportLines& out, std::string_view title, const FlockCounts& lambs, const FlockCounts& ewes) {
    out.line(PadText(title, 40));
    out.line(std::string(20, ' ') + "!   lambs   !   ewes    ! lambs/ewe !");
    out.line("     " + PadText("Total", 15) + ratioFields(lambs[0], ewes[0]));
    // One row per FlockID, in order after the total row.
    for (int flock = 1; flock <= kBreedingFlocks; ++flock) {
        const auto index = static_cast<std::size_t>(flock);
        out.line("     " + PadText("(FlockID " + std::to_string(flock) + ")", 15) +
                 ratioFields(lambs[index], ewes[index]));
    }
    out.line();
}

}  // namespace

void WriteFlockStatistics(Session& session, ReportLines& out) {
    WriteFlockStatistics(out, takeSheepCensus(session));
}

void WriteFlockStatistics(ReportLines& out, const SheepCensus& census) {
    const FlockCounters counters = countFlock(census);

    struct Table {
        std::string_view title;
        const FlockCounts& lambs;
        const FlockCounts& ewes;
    };
    // The tables hold references to the counters, which must outlive the loop below.
    const Table tables[] = {
        {"Lambs Born Per Ewe Lambing", counters.lambsBorn, counters.ewesLambing},
        {"Lambs Born Alive Per Ewe Lambing", counters.lambsBornAlive, counters.ewesLambing},
        {"Lambs Weaned Per Ewe Lambing", counters.lambsWeaned, counters.ewesLambing},
        {"Lambs Weaned Per Eligible Ewe", counters.lambsWeaned, counters.eligibleEwes},
    };

    out.line("Sheep Stats For The Last Orba Period ***********************");
    out.line();
    for (const Table& table : tables) {
        // Each table gets its own columns, copied from the counters it shows.
        FlockCounts lambs{};
        FlockCounts ewes{};
        CopyRange(lambs, table.lambs, 0, kBreedingFlocks);
        CopyRange(ewes, table.ewes, 0, kBreedingFlocks);
        writeTable(out, table.title, lambs, ewes);
    }
    out.emptyLines(2);
}

}  // namespace tarnwick
