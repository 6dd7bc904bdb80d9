/*
 * The ewe stage of a period run, worked over the Ewes table held in memory. Each adult ewe row in
 * table order gets a death draw, then possibly a conception test, then a new current weight.
 * Changes are first gathered in an EweRow and only afterwards written to the row. Rows that are
 * due to lamb are appended to an optional list for the births stage. The caller must have loaded
 * the flock, and writing it back is the caller's task; the database-only overload hands that to
 * workOnFlock.
 */
#include "sim/ewe_processing.h"

#include <string>

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "genetics/growth.h"
#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/held_flock.h"

namespace tarnwick {
namespace {

// Values of MatingStatus: 1 open, 2 pregnant.
constexpr int kOpen = 1;
constexpr int kPregnant = 2;

// Expected lambing: 83 days after the new period's start, standard deviation 5 days.
constexpr double kGestationAfterPeriod = 83;
// Multiplies a standard normal deviate, so about two thirds of expected lambing days fall within 5
// days of the mean.
constexpr double kGestationSpread = 5;

// The ewes' columns the stage reads and writes.
struct EweColumns {
    explicit EweColumns(const HeldTable& t)
        : status(t.column("Status")), matingStatus(t.column("MatingStatus")), sheepID(t.column("SheepID")),
          flockID(t.column("FlockID")), nextLambing(t.column("NextLambing")), matedRamID(t.column("MatedRamID")),
          matedRamID2(t.column("MatedRamID2")), birthdate(t.column("Birthdate")), bvFertility(t.column("bvFertility")),
          exitDate(t.column("ExitDate")), pheBirth(t.column("pheBirthWeight")),
          pheWeaning(t.column("pheWeaningWeight")), pheYearling(t.column("pheYearlingWeight")),
          pheMature(t.column("pheMatureWeight")), currentWeight(t.column("currentWeight")) {}
    int status, matingStatus, sheepID, flockID, nextLambing, matedRamID, matedRamID2, birthdate, bvFertility,
        exitDate, pheBirth, pheWeaning, pheYearling, pheMature, currentWeight;
};

// An adult ewe as the stage reads her and what it changes.
struct EweRow {
    Value status, exitDate, matedRamID2, nextLambing, matingStatus;
};

// The ewe stage: the adult ewes in the order of the table, each written once. Given a list for
// them (due), the ewes due to lamb are handed to the births stage, which writes their lambing.
class EweStage {
public:
    EweStage(Session& session, HeldFlock& flock, std::vector<DueEwe>* due)
        : session_(session), flock_(flock), ewes_(flock.ewes), c_(flock.ewes), today_(session.state.curDate),
          due_(due) {}

    // Only rows with Status "A" that are not removed are processed; the row count is read once,
    // before the loop.
    void run() {
        session_.debug.emptyLine();
        session_.debug.write({std::string("Process Ewes, check pregnancy (1 true, 0 false)")});
        session_.debug.emptyLine();
        const std::size_t count = ewes_.rowCount();
        for (std::size_t row = 0; row < count; ++row)
            if (!ewes_.removed(row) && ewes_.isText(row, c_.status, "A")) process(row);
    }

private:
    Value field(std::size_t row, int column) const { return ewes_.value(row, column); }

    bool dueForConceptionTest(std::size_t row) const {
        // Three things must all hold: the flock is below kSuffolk, the ewe is open, and at least
        // one of MatedRamID and MatedRamID2 is set. A ewe credited only through MatedRamID2 is
        // still tested.
        return field(row, c_.flockID).toInt() < kSuffolk && field(row, c_.matingStatus).toInt() == kOpen &&
               (!field(row, c_.matedRamID).isNull() || !field(row, c_.matedRamID2).isNull());
    }

    // SQL's ((MatingStatus = 2) AND (NextLambing <= today)).
    bool isDue(std::size_t row) const {
        // An empty comparison result means the ewe is not due.
        const std::optional<int> lambing = ewes_.compare(row, c_.nextLambing, today_);
        return ewes_.equals(row, c_.matingStatus, kPregnant) && lambing && *lambing <= 0;
    }

    void testConception(std::size_t row, EweRow& changed) {
        const int flockID = field(row, c_.flockID).toInt();
        // The period is the one just simulated, which began kOrbaPeriodDays before today.
        const int period = OrbaPeriod(session_, today_ - kOrbaPeriodDays);
        const bool pregnant = ConceptionTest(session_, field(row, c_.bvFertility).toDouble(), flockID, period);
        if (pregnant) {
            // The assigned ram is the sire; without one, the ram credited in MatedRamID2 stays the sire.
            if (!field(row, c_.matedRamID).isNull()) changed.matedRamID2 = field(row, c_.matedRamID);
            // For example, with today 1000 and a deviate of 0.4, the expected day is 1000 + 83 + 2
            // = 1085.
            const double lambing = today_ + kGestationAfterPeriod + kGestationSpread * session_.random.NormalDeviate();
            changed.nextLambing = roundHalfEven(lambing);
            changed.matingStatus = kPregnant;
        } else {
            // A failed test clears the credited ram, so a ewe with no assigned ram is not tested
            // again.
            changed.matedRamID2 = nullptr;
        }
        session_.debug.write({static_cast<double>(field(row, c_.sheepID).toInt()), static_cast<double>(flockID),
                              static_cast<double>(period), pregnant ? 1.0 : 0.0});
    }

    // Death, conception test and weighing of one ewe.
    void process(std::size_t row) {
        const std::int32_t eweID = field(row, c_.sheepID).toInt();
        const Value birthdate = field(row, c_.birthdate);
        const double age = today_ - birthdate.toDouble();
        EweRow changed{field(row, c_.status), field(row, c_.exitDate), field(row, c_.matedRamID2),
                       field(row, c_.nextLambing), field(row, c_.matingStatus)};
        // Read before any change to the row, because untested ewes keep this answer.
        const bool wasDue = isDue(row);
        // Death is drawn first, and a ewe that dies is neither tested nor due.
        const bool dies = session_.random.uniform() < adultDeathChance(age, kYoungEweDeathChance);
        const bool tested = !dies && dueForConceptionTest(row);
        if (dies) {
            changed.status = "D";
            changed.exitDate = dayOfDeathInPeriod(session_);
            recordDeparture(session_, flock_, eweID, kSexEwe, field(row, c_.matedRamID), "D");
        } else if (tested) {
            testConception(row, changed);
        }
        const Value birth = field(row, c_.pheBirth), weaning = field(row, c_.pheWeaning);
        const Value yearling = field(row, c_.pheYearling), mature = field(row, c_.pheMature);
        // Uses the changed Status and ExitDate, so a ewe that has just died is weighed as a dead
        // one.
        const WeighingFields fields{changed.status, birthdate, changed.exitDate, birth, weaning, yearling, mature};
        const std::int64_t weight = drawCurrentWeight(session_.random, fields, today_);
        // A ewe that has just conceived is due only if her expected day has already come.
        const bool due = !dies && (tested ? changed.matingStatus == Value(kPregnant) &&
                                                changed.nextLambing.toInt64() <= today_
                                          : wasDue);
        // Only the fields the chosen branch changed are written; every ewe processed gets her
        // weight.
        if (dies) {
            ewes_.set(row, c_.status, changed.status);
            ewes_.set(row, c_.exitDate, changed.exitDate);
        } else if (tested) {
            ewes_.set(row, c_.matedRamID2, changed.matedRamID2);
            ewes_.set(row, c_.nextLambing, changed.nextLambing);
            ewes_.set(row, c_.matingStatus, changed.matingStatus);
        }
        ewes_.set(row, c_.currentWeight, static_cast<long long>(weight));
        // Nothing is collected when no list was given.
        if (due_ && due) due_->push_back(dueEwe(row));
    }

    DueEwe dueEwe(std::size_t row) const { return {row}; }

    Session& session_;
    HeldFlock& flock_;
    HeldTable& ewes_;
    const EweColumns c_;
    int today_;
    std::vector<DueEwe>* due_;
};

}  // namespace

void ProcessEwes(Session& session, HeldFlock& flock, std::vector<DueEwe>* dueEwes) {
    EweStage(session, flock, dueEwes).run();
}

void ProcessEwes(Session& session) {
    workOnFlock(session, [&](HeldFlock& flock) { ProcessEwes(session, flock, nullptr); });
}

}  // namespace tarnwick
