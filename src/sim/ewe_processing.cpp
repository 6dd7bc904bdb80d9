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

namespace tarnwick {
namespace {

constexpr int kOpen = 1;
constexpr int kPregnant = 2;

// Expected lambing: 83 days after the new period's start, standard deviation 5 days.
constexpr double kGestationAfterPeriod = 83;
constexpr double kGestationSpread = 5;

bool dueForConceptionTest(const Recordset& ewe) {
    return ewe["FlockID"].toInt() < kSuffolk && ewe["MatingStatus"].toInt() == kOpen &&
           (!ewe["MatedRamID"].isNull() || !ewe["MatedRamID2"].isNull());
}

void testConception(Session& session, Recordset& ewe) {
    const int flockID = ewe["FlockID"].toInt();
    const int period = OrbaPeriod(session, session.state.curDate - kOrbaPeriodDays);
    const bool pregnant = ConceptionTest(session, ewe["bvFertility"].toDouble(), flockID, period);
    ewe.Edit();
    if (pregnant) {
        // The assigned ram is the sire; without one, the ram credited in MatedRamID2 stays the sire.
        if (!ewe["MatedRamID"].isNull()) ewe.setField("MatedRamID2", ewe["MatedRamID"]);
        const double lambing =
            session.state.curDate + kGestationAfterPeriod + kGestationSpread * session.random.NormalDeviate();
        ewe.setField("NextLambing", roundHalfEven(lambing));
        ewe.setField("MatingStatus", kPregnant);
    } else {
        ewe.setField("MatedRamID2", nullptr);
    }
    ewe.Update();
    session.debug.write({static_cast<double>(ewe["SheepID"].toInt()), static_cast<double>(flockID),
                         static_cast<double>(period), pregnant ? 1.0 : 0.0});
}

}  // namespace

void ProcessEwes(Session& session) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Ewes, check pregnancy (1 true, 0 false)")});
    session.debug.emptyLine();
    Recordset ewes = session.projectDb.OpenRecordset(
        "SELECT Status, MatingStatus, SheepID, FlockID, NextLambing, MatedRamID, MatedRamID2, Birthdate, bvFertility "
        "FROM Ewes WHERE (Status = \"A\");");
    for (; !ewes.eof(); ewes.MoveNext()) {
        const std::int32_t eweID = ewes["SheepID"].toInt();
        const double age = session.state.curDate - ewes["Birthdate"].toDouble();
        if (session.random.uniform() < adultDeathChance(age, kYoungEweDeathChance))
            DisposeSheep(session, eweID, kSexEwe, dayOfDeathInPeriod(session), "D");
        else if (dueForConceptionTest(ewes))
            testConception(session, ewes);
        updateCurrentWeight(session, eweID, kSexEwe);
    }
}

}  // namespace tarnwick
