/*
 * Assigns rams to the open ewes of each flock. readFlocks sorts the held Ewes and Rams rows into
 * per-flock lists, and EnoughRams checks every flock before anything changes. AssignMates then
 * spreads each flock's ewes over its rams in passes, and storeMatings writes MatedRamID and
 * TotalMates back to the held tables. A result of true means failure.
 */
#include "sim/auto_mate.h"

#include "base/translatable.h"
#include "base/ui.h"
#include "genetics/flock_rules.h"
#include "genetics/sheep_creation.h"
#include "session/session.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

void showTooFewRams(Ui& ui) {
    ui.message(joinLines({QT_TRANSLATE_NOOP("Core", "You don't have enough rams to successfully mate with"),
                          QT_TRANSLATE_NOOP("Core", "with the number of ewes you have.  The maximum ratio for"),
                          QT_TRANSLATE_NOOP("Core", "each flock is 40 ewes to 1 ram.")}),
               Icon::Warning);
}

// The available ewes and the adult rams of flocks 1 to 5, sorted into their flocks in the
// order of their tables.
std::array<FlockForMating, kF3> readFlocks(HeldFlock& held, int today) {
    std::array<FlockForMating, kF3> flocks;
    const HeldTable& ewes = held.ewes;
    const int mate = ewes.column("MatedRamID"), eweStatus = ewes.column("Status"), eweFlock = ewes.column("FlockID");
    const int matingStatus = ewes.column("MatingStatus"), nextLambing = ewes.column("NextLambing");
    // A FlockID outside 1 to kF3 gives 0, and that sheep is left out of mating.
    const auto flockOf = [](const HeldTable& table, std::size_t row, int column) -> int {
        for (int flock = 1; flock <= kF3; ++flock)
            if (table.equals(row, column, flock)) return flock;
        return 0;
    };
    const int detectableAfter = today + kDetectablePregnancyDays;
    for (std::size_t row = 0; row < ewes.rowCount(); ++row) {
        // Only rows that are not removed, have no mate yet and have status A are candidates.
        if (ewes.removed(row) || ewes.type(row, mate) != HeldTable::Type::Null || !ewes.isText(row, eweStatus, "A"))
            continue;
        const int flock = flockOf(ewes, row, eweFlock);
        if (flock == 0) continue;
        // Not detectably pregnant: (MatingStatus = 1) OR ((MatingStatus = 2) AND (NextLambing > day + 58)).
        const bool open = ewes.equals(row, matingStatus, 1) ||
                          (ewes.equals(row, matingStatus, 2) && ewes.compare(row, nextLambing, detectableAfter) == 1);
        // Ewe rows are added in table order, which is the order AssignMates hands them out.
        if (open) flocks[static_cast<std::size_t>(flock - 1)].ewes.push_back(static_cast<std::int64_t>(row));
    }
    const HeldTable& rams = held.rams;
    const int ramStatus = rams.column("Status"), ramFlock = rams.column("FlockID");
    const int sheepID = rams.column("SheepID"), totalMates = rams.column("TotalMates");
    for (std::size_t row = 0; row < rams.rowCount(); ++row) {
        if (rams.removed(row) || !rams.isText(row, ramStatus, "A")) continue;
        const int flock = flockOf(rams, row, ramFlock);
        if (flock == 0) continue;
        flocks[static_cast<std::size_t>(flock - 1)].rams.push_back(
            {static_cast<std::int64_t>(row), rams.value(row, sheepID), rams.value(row, totalMates)});
    }
    return flocks;
}

// One pass over the rams: each ram below both limits takes the next ewe. Returns how many
// ewes it assigned; next moves on past them.
int assignOnePass(Ui& ui, FlockForMating& flock, std::vector<int>& mates, double target, std::size_t& next) {
    int assigned = 0;
    for (std::size_t ram = 0; ram < flock.rams.size() && next < flock.ewes.size(); ++ram) {
        // A ram at 40 mates or at the flock target is passed over. Once every ram is passed over,
        // the pass assigns nobody and the loop in AssignMates stops.
        if (mates[ram] >= kMaxMates || mates[ram] >= target) continue;
        flock.assignments.push_back({flock.ewes[next], ram});
        if (flock.rams[ram].sheepID.isNull())
            ui.message(QT_TRANSLATE_NOOP("Core", "ERROR assigning null matedRamID's"));
        ++next;
        ++mates[ram];
        ++assigned;
    }
    return assigned;
}

void storeMatings(HeldFlock& held, const FlockForMating& flock, const std::vector<int>& mates) {
    const int mate = held.ewes.column("MatedRamID"), totalMates = held.rams.column("TotalMates");
    // TotalMates is written only for rams given a ewe in this run, so a ram that got none keeps
    // his row as it was.
    std::vector<bool> given(flock.rams.size(), false);
    for (const auto& [eweRow, ram] : flock.assignments) {
        held.ewes.set(static_cast<std::size_t>(eweRow), mate, flock.rams[ram].sheepID);
        given[ram] = true;
    }
    for (std::size_t ram = 0; ram < flock.rams.size(); ++ram)
        if (given[ram]) held.rams.set(static_cast<std::size_t>(flock.rams[ram].row), totalMates, mates[ram]);
    held.matesChanged();
}

}  // namespace

bool AutoMateFlocks(Session& session) {
    bool failed = false;
    // The callback sets failed, which carries the inner call's result out of workOnFlock.
    workOnFlock(session, [&](HeldFlock& flock) { failed = AutoMateFlocks(session, flock); });
    return failed;
}

bool AutoMateFlocks(Session& session, HeldFlock& held) {
    std::array<FlockForMating, kF3> flocks = readFlocks(held, session.state.curDate);
    // Every flock is checked before any is mated, so one short flock leaves all flocks unassigned.
    for (const FlockForMating& flock : flocks)
        if (!EnoughRams(static_cast<int>(flock.ewes.size()), static_cast<int>(flock.rams.size()))) {
            showTooFewRams(session.ui);
            return true;
        }
    for (FlockForMating& flock : flocks) {
        // Skipping a flock without rams also keeps AssignMates from dividing by zero rams.
        if (flock.ewes.empty() || flock.rams.empty()) continue;
        const std::vector<int> mates = AssignMates(session.ui, flock);
        storeMatings(held, flock, mates);
    }
    return false;
}

bool EnoughRams(int availableEwes, int adultRams) {
    if (availableEwes == 0 || adultRams == 0) return true;
    // With 2 rams, 80 ewes fail because 80 is not below 40 × 2; 79 ewes pass.
    return availableEwes < kMaxMates * adultRams;
}

std::vector<int> AssignMates(Ui& ui, FlockForMating& flock) {
    std::vector<int> mates;
    int existingMates = 0;
    for (const MatingRam& ram : flock.rams) {
        mates.push_back(ram.totalMates.toInt());
        existingMates += mates.back();
    }
    // This is the average mates per ram once every ewe is assigned, counting earlier matings. With
    // 5 ewes and two rams holding 0 and 1 mates, target is 6/2 + 0.01 = 3.01. The first two passes
    // give the rams 1 and 2, then 2 and 3; the third pass gives the fifth ewe to the first ram, so
    // both end at 3.
    const double target =
        static_cast<double>(static_cast<int>(flock.ewes.size()) + existingMates) / static_cast<int>(flock.rams.size()) +
        0.01;
    std::size_t next = 0;
    // Stops once every ewe is assigned or a pass assigns nobody; in that second case the remaining
    // ewes keep no mate.
    while (next < flock.ewes.size() && assignOnePass(ui, flock, mates, target, next) > 0) {
    }
    return mates;
}

}  // namespace tarnwick
