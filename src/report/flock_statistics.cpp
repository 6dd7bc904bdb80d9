#include "report/flock_statistics.h"

#include <array>
#include <string>
#include <string_view>

#include "report/layout.h"
#include "report/report_lines.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kBreedingFlocks = 5;
// Element 0 is the total, elements 1 to 5 the flocks by FlockID.
using FlockCounts = std::array<int, kBreedingFlocks + 1>;

struct FlockCounters {
    FlockCounts lambsBorn{};
    FlockCounts lambsBornAlive{};
    FlockCounts lambsWeaned{};
    FlockCounts ewesLambing{};
    FlockCounts eligibleEwes{};
};

// Window bounds, exclusive: born or lambed after windowStart and before windowEnd.
struct Window {
    int windowStart;     // d - 88
    int windowEnd;       // d - 15
    int weanedAfter;     // d - 3
    int eligibleBefore;  // d - 234
};

// A lamb's dam or a ewe outside the breeding flocks cannot be placed in a flock row; such a
// row is left out of the totals as well, so the totals stay the sum of the flock rows.
bool breedingFlock(const Value& flockId, int& flock) {
    if (flockId.isNull()) return false;
    flock = flockId.toInt();
    return flock >= 1 && flock <= kBreedingFlocks;
}

void add(FlockCounts& counts, int flock, int amount = 1) {
    counts[0] += amount;
    counts[static_cast<std::size_t>(flock)] += amount;
}

// The lamb query's columns, read by position in the per-lamb loop.
enum LambColumn { kStatus, kExitDate, kBirthdate, kDamFlockID };

void countLambs(Database& db, std::string_view table, const Window& window, FlockCounters& counters) {
    Recordset lambs = db.OpenRecordset(
        "SELECT Status, ExitDate, Birthdate, (SELECT FlockID FROM Ewes WHERE Ewes.SheepID = Lambs.DamID LIMIT 1) "
        "AS DamFlockID FROM " + std::string(table) + " AS Lambs WHERE ((Birthdate > ?) AND (Birthdate < ?))",
        {window.windowStart, window.windowEnd});
    for (; !lambs.eof(); lambs.MoveNext()) {
        int flock = 0;
        if (!breedingFlock(lambs.field(kDamFlockID), flock)) continue;
        add(counters.lambsBorn, flock);
        const Value& exitDate = lambs.field(kExitDate);
        const bool weaned = (!exitDate.isNull() && exitDate.toInt() > window.weanedAfter) ||
                            lambs.field(kStatus).toText() == "L";
        if (weaned) {
            add(counters.lambsWeaned, flock);
            add(counters.lambsBornAlive, flock);
        } else if (!exitDate.isNull() && exitDate.toInt() > lambs.field(kBirthdate).toInt()) {
            add(counters.lambsBornAlive, flock);
        }
    }
}

void countEwesByFlock(Database& db, const std::string& condition, Params params, FlockCounts& counts) {
    Recordset rows =
        db.OpenRecordset("SELECT FlockID, COUNT(*) AS Ewes FROM Ewes WHERE " + condition + " GROUP BY FlockID", params);
    for (; !rows.eof(); rows.MoveNext()) {
        int flock = 0;
        if (breedingFlock(rows["FlockID"], flock)) add(counts, flock, rows["Ewes"].toInt());
    }
}

FlockCounters countFlock(Database& db, const Window& window) {
    FlockCounters counters;
    countLambs(db, "Rams", window, counters);
    countLambs(db, "Ewes", window, counters);
    countEwesByFlock(db, "((LastLambed > ?) AND (LastLambed < ?))", {window.windowStart, window.windowEnd},
                     counters.ewesLambing);
    countEwesByFlock(db,
                     "(((Status = \"A\") OR (ExitDate > LastLambed)) AND ((LastLambed < ?) OR "
                     "((LastLambed > ?) AND (LastLambed < ?)) OR ((LastLambed < ?) AND (LastLambed2 < ?))))",
                     {window.eligibleBefore, window.windowStart, window.windowEnd, window.windowEnd,
                      window.eligibleBefore},
                     counters.eligibleEwes);
    return counters;
}

std::string ratioFields(int lambs, int ewes) {
    if (ewes == 0) return "         ---         ---         ---";
    return PadNumber(lambs, 12) + PadNumber(ewes, 12) + PadDecimal(static_cast<double>(lambs) / ewes, 12, 2);
}

void writeTable(ReportLines& out, std::string_view title, const FlockCounts& lambs, const FlockCounts& ewes) {
    out.line(PadText(title, 40));
    out.line(std::string(20, ' ') + "!   lambs   !   ewes    ! lambs/ewe !");
    out.line("     " + PadText("Total", 15) + ratioFields(lambs[0], ewes[0]));
    for (int flock = 1; flock <= kBreedingFlocks; ++flock) {
        const auto index = static_cast<std::size_t>(flock);
        out.line("     " + PadText("(FlockID " + std::to_string(flock) + ")", 15) +
                 ratioFields(lambs[index], ewes[index]));
    }
    out.line();
}

}  // namespace

void WriteFlockStatistics(Session& session, ReportLines& out) {
    const int d = session.state.curDate;
    const FlockCounters counters = countFlock(session.projectDb, {d - 88, d - 15, d - 3, d - 234});

    struct Table {
        std::string_view title;
        const FlockCounts& lambs;
        const FlockCounts& ewes;
    };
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
