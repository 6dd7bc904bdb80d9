/*
 * Runs the ram stage of a period on the held flock: each adult ram may die, by a chance that
 * depends on his age, and is then weighed; the overload without a flock loads and writes one
 * around the same work.
 */
#include "sim/ram_processing.h"

#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/held_flock.h"

namespace tarnwick {

// The adult rams in the order of the table, each written once.
void ProcessRams(Session& session, HeldFlock& flock) {
    HeldTable& rams = flock.rams;
    const int sheepID = rams.column("SheepID"), birthdate = rams.column("Birthdate");
    const int status = rams.column("Status"), exitDate = rams.column("ExitDate");
    const int pheBirth = rams.column("pheBirthWeight"), pheWeaning = rams.column("pheWeaningWeight");
    const int pheYearling = rams.column("pheYearlingWeight"), pheMature = rams.column("pheMatureWeight");
    const int currentWeight = rams.column("currentWeight");
    // Taken once, so rows added to Rams while the loop runs are not visited.
    const std::size_t count = rams.rowCount();
    for (std::size_t row = 0; row < count; ++row) {
        // Only rows not removed and with Status "A" are worked on.
        if (rams.removed(row) || !rams.isText(row, status, "A")) continue;
        const std::int32_t ramID = rams.value(row, sheepID).toInt();
        const Value born = rams.value(row, birthdate);
        // Age in days, e.g. curDate 1000 and Birthdate 270 give 730.
        const double age = session.state.curDate - born.toDouble();
        Value rowStatus = rams.value(row, status);
        Value rowExitDate = rams.value(row, exitDate);
        // The death draw comes before the weight draw of the same ram, so reordering them changes
        // every later draw.
        const bool dies = session.random.uniform() < adultDeathChance(age, kYoungRamDeathChance);
        if (dies) {
            // Kept in the locals as well, so the weighing below sees the ram as dead.
            rowStatus = "D";
            rowExitDate = dayOfDeathInPeriod(session);
            rams.set(row, status, rowStatus);
            rams.set(row, exitDate, rowExitDate);
            // Rams have no MatedRamID, so no mate is passed.
            recordDeparture(session, flock, ramID, kSexRam, Value(), "D");
        }
        // A dead ram is weighed too: his weight then stays his weight at death.
        const Value birth = rams.value(row, pheBirth), weaning = rams.value(row, pheWeaning);
        const Value yearling = rams.value(row, pheYearling), mature = rams.value(row, pheMature);
        const WeighingFields fields{rowStatus, born, rowExitDate, birth, weaning, yearling, mature};
        const std::int64_t weight = drawCurrentWeight(session.random, fields, session.state.curDate);
        rams.set(row, currentWeight, static_cast<long long>(weight));
    }
}

void ProcessRams(Session& session) {
    // The flock is loaded, worked on and written in one transaction.
    workOnFlock(session, [&](HeldFlock& flock) { ProcessRams(session, flock); });
}

}  // namespace tarnwick
