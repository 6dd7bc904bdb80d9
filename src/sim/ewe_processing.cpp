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

// The ewe stage: the adult ewes are read in one pass and written back once each, in the order
// of the table. Given a list for them (due), the ewes due to lamb are handed to the births
// stage instead, which writes their weight with their lambing.
class EweStage {
public:
    EweStage(Session& session, std::vector<DueEwe>* due)
        : session_(session),
          today_(session.state.curDate),
          key_(rowKeyName(session.projectDb, "Ewes")),
          due_(due),
          weighed_(session.projectDb, "Ewes", key_, {"currentWeight"}),
          died_(session.projectDb, "Ewes", key_, {"Status", "ExitDate", "currentWeight"}),
          tested_(session.projectDb, "Ewes", key_, {"MatedRamID2", "NextLambing", "MatingStatus", "currentWeight"}) {}

    void run() {
        session_.debug.emptyLine();
        session_.debug.write({std::string("Process Ewes, check pregnancy (1 true, 0 false)")});
        session_.debug.emptyLine();
        Recordset ewes = session_.projectDb.OpenRecordset(
            "SELECT " + key_ +
                " AS RowKey, Status, MatingStatus, SheepID, FlockID, NextLambing, MatedRamID, MatedRamID2, Birthdate, "
                "bvFertility, ExitDate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, pheMatureWeight, " +
                std::string(kDueCondition) + ", LastLambed, TotalLambs, TotalBirths, bvLitterSize, " +
                std::string(kTraitColumns) + " FROM Ewes WHERE (Status = \"A\") ORDER BY RowKey",
            {today_});
        for (; !ewes.eof(); ewes.MoveNext()) process(ewes);
    }

private:
    // Death, conception test and weighing of one ewe.
    void process(const Recordset& ewe) {
        const std::int32_t eweID = ewe.field(kSheepID).toInt();
        const double age = today_ - ewe.field(kBirthdate).toDouble();
        EweRow row{ewe.field(kStatus), ewe.field(kExitDate), ewe.field(kMatedRamID2), ewe.field(kNextLambing),
                   ewe.field(kMatingStatus)};
        const bool dies = session_.random.uniform() < adultDeathChance(age, kYoungEweDeathChance);
        const bool tested = !dies && dueForConceptionTest(ewe);
        if (dies) {
            row.status = "D";
            row.exitDate = dayOfDeathInPeriod(session_);
            recordDeparture(session_, eweID, kSexEwe, ewe.field(kMatedRamID), "D");
        } else if (tested) {
            testConception(session_, ewe, row);
        }
        const WeighingFields fields{row.status,          ewe.field(kBirthdate),  row.exitDate,
                                    ewe.field(kPheBirth), ewe.field(kPheWeaning), ewe.field(kPheYearling),
                                    ewe.field(kPheMature)};
        const std::int64_t weight = drawCurrentWeight(session_.random, fields, today_);
        // A ewe that has just conceived is due only if her expected day has already come.
        const bool due = !dies && (tested ? row.matingStatus == Value(kPregnant) && row.nextLambing.toInt64() <= today_
                                          : ewe.field(kIsDue) == Value(1));
        if (due_ && due && !tested) {
            due_->push_back(dueEwe(ewe, row));
            due_->back().pendingWeight = weight;
            return;
        }
        store(ewe.field(kRowKey).toInt64(), row, dies, tested, weight);
        if (due_ && due) due_->push_back(dueEwe(ewe, row));
    }

    void store(std::int64_t rowKey, const EweRow& row, bool dies, bool tested, std::int64_t weight) {
        if (dies)
            died_.write(rowKey, {row.status, row.exitDate, weight});
        else if (tested)
            tested_.write(rowKey, {row.matedRamID2, row.nextLambing, row.matingStatus, weight});
        else
            weighed_.write(rowKey, {weight});
    }

    Session& session_;
    int today_;
    std::string key_;
    std::vector<DueEwe>* due_;
    RowWriter weighed_, died_, tested_;
};

}  // namespace

void ProcessEwes(Session& session) { EweStage(session, nullptr).run(); }

void ProcessEwes(Session& session, std::vector<DueEwe>& dueEwes) { EweStage(session, &dueEwes).run(); }

}  // namespace tarnwick
