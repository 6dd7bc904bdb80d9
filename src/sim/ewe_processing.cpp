#include "sim/ewe_processing.h"

#include <string>

#include "base/numbers.h"
#include "db/row_key.h"
#include "calendar/lambing_calendar.h"
#include "genetics/growth.h"
#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

constexpr int kOpen = 1;
constexpr int kPregnant = 2;

// Expected lambing: 83 days after the new period's start, standard deviation 5 days.
constexpr double kGestationAfterPeriod = 83;
constexpr double kGestationSpread = 5;

enum EweColumn {
    kRowKey, kStatus, kMatingStatus, kSheepID, kFlockID, kNextLambing, kMatedRamID, kMatedRamID2, kBirthdate,
    kBvFertility, kExitDate, kPheBirth, kPheWeaning, kPheYearling, kPheMature, kIsDue, kLastLambed, kTotalLambs,
    kTotalBirths, kBvLitterSize, kTraits
};

// An adult ewe as the stage reads her and what it changes.
struct EweRow {
    Value status, exitDate, matedRamID2, nextLambing, matingStatus;
};

bool dueForConceptionTest(const Recordset& ewe) {
    return ewe.field(kFlockID).toInt() < kSuffolk && ewe.field(kMatingStatus).toInt() == kOpen &&
           (!ewe.field(kMatedRamID).isNull() || !ewe.field(kMatedRamID2).isNull());
}

void testConception(Session& session, const Recordset& ewe, EweRow& row) {
    const int flockID = ewe.field(kFlockID).toInt();
    const int period = OrbaPeriod(session, session.state.curDate - kOrbaPeriodDays);
    const bool pregnant = ConceptionTest(session, ewe.field(kBvFertility).toDouble(), flockID, period);
    if (pregnant) {
        // The assigned ram is the sire; without one, the ram credited in MatedRamID2 stays the sire.
        if (!ewe.field(kMatedRamID).isNull()) row.matedRamID2 = ewe.field(kMatedRamID);
        const double lambing =
            session.state.curDate + kGestationAfterPeriod + kGestationSpread * session.random.NormalDeviate();
        row.nextLambing = roundHalfEven(lambing);
        row.matingStatus = kPregnant;
    } else {
        row.matedRamID2 = nullptr;
    }
    session.debug.write({static_cast<double>(ewe.field(kSheepID).toInt()), static_cast<double>(flockID),
                         static_cast<double>(period), pregnant ? 1.0 : 0.0});
}

DueEwe dueEwe(const Recordset& ewe, const EweRow& row) {
    return {ewe.field(kRowKey).toInt64(), ewe.field(kLastLambed), row.nextLambing,          ewe.field(kSheepID),
            ewe.field(kFlockID),          ewe.field(kTotalLambs), ewe.field(kTotalBirths), row.matedRamID2,
            ewe.field(kBvLitterSize),     traitFields(ewe, kTraits), std::nullopt};
}

// The adult ewes are read in one pass and written back once each, in the order of the table;
// those due to lamb are handed to the births stage when it is given (due), which then writes
// their weight with their lambing.
void processEwes(Session& session, std::vector<DueEwe>* due) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Ewes, check pregnancy (1 true, 0 false)")});
    session.debug.emptyLine();
    Database& db = session.projectDb;
    const int today = session.state.curDate;
    const std::string key = rowKeyName(db, "Ewes");
    Recordset ewes = db.OpenRecordset(
        "SELECT " + key +
            " AS RowKey, Status, MatingStatus, SheepID, FlockID, NextLambing, MatedRamID, MatedRamID2, Birthdate, "
            "bvFertility, ExitDate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, pheMatureWeight, " +
            std::string(kDueCondition) + ", LastLambed, TotalLambs, TotalBirths, bvLitterSize, " +
            std::string(kTraitColumns) + " FROM Ewes WHERE (Status = \"A\") ORDER BY RowKey",
        {today});
    RowWriter weighed(db, "Ewes", key, {"currentWeight"});
    RowWriter died(db, "Ewes", key, {"Status", "ExitDate", "currentWeight"});
    RowWriter tested(db, "Ewes", key, {"MatedRamID2", "NextLambing", "MatingStatus", "currentWeight"});
    for (; !ewes.eof(); ewes.MoveNext()) {
        const std::int32_t eweID = ewes.field(kSheepID).toInt();
        const double age = today - ewes.field(kBirthdate).toDouble();
        EweRow row{ewes.field(kStatus), ewes.field(kExitDate), ewes.field(kMatedRamID2), ewes.field(kNextLambing),
                   ewes.field(kMatingStatus)};
        const bool dies = session.random.uniform() < adultDeathChance(age, kYoungEweDeathChance);
        const bool isTested = !dies && dueForConceptionTest(ewes);
        if (dies) {
            row.status = "D";
            row.exitDate = dayOfDeathInPeriod(session);
            recordDeparture(session, eweID, kSexEwe, ewes.field(kMatedRamID), "D");
        } else if (isTested) {
            testConception(session, ewes, row);
        }
        const WeighingFields fields{row.status,           ewes.field(kBirthdate),  row.exitDate,
                                    ewes.field(kPheBirth), ewes.field(kPheWeaning), ewes.field(kPheYearling),
                                    ewes.field(kPheMature)};
        const std::int64_t weight = drawCurrentWeight(session.random, fields, today);
        const std::int64_t rowKey = ewes.field(kRowKey).toInt64();
        // A ewe that just conceived is due only if her expected day is already past.
        const bool isDue = !dies && (isTested ? row.matingStatus == Value(kPregnant) &&
                                                    row.nextLambing.toInt64() <= today
                                              : ewes.field(kIsDue) == Value(1));
        if (due && isDue && !isTested) {
            due->push_back(dueEwe(ewes, row));
            due->back().pendingWeight = weight;
            continue;
        }
        if (dies)
            died.write(rowKey, {row.status, row.exitDate, weight});
        else if (isTested)
            tested.write(rowKey, {row.matedRamID2, row.nextLambing, row.matingStatus, weight});
        else
            weighed.write(rowKey, {weight});
        if (due && isDue) due->push_back(dueEwe(ewes, row));
    }
}

}  // namespace

void ProcessEwes(Session& session) { processEwes(session, nullptr); }

void ProcessEwes(Session& session, std::vector<DueEwe>& dueEwes) { processEwes(session, &dueEwes); }

}  // namespace tarnwick
