#include "sim/births.h"

#include <string>

#include "calendar/lambing_calendar.h"
#include "genetics/reproduction.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kOpen = 1;

// A lambing day this far before the new period's start means a due ewe was missed.
constexpr int kLatestLambingDelay = 85;

// The mating of a usual pregnancy lay this far before the lambing run's date.
constexpr int kMatingBeforeLambingRun = 219;

int sireFlock(Session& session, const Value& sireID) {
    return session.projectDb.scalar("SELECT FlockID FROM Rams WHERE SheepID = ?", {sireID}).toInt();
}

void lamb(Session& session, Recordset& ewe) {
    const std::int32_t damID = ewe["SheepID"].toInt();
    const int damFlock = ewe["FlockID"].toInt();
    const Value sireID = ewe["MatedRamID2"];
    const int fatherFlock = sireFlock(session, sireID);
    const int lambingDay = ewe["NextLambing"].toInt();

    ewe.Edit();
    ewe.setField("LastLambed2", ewe["LastLambed"]);
    ewe.setField("LastLambed", lambingDay);
    ewe.setField("NextLambing", nullptr);
    if (lambingDay <= session.state.curDate - kLatestLambingDelay)
        session.ui.message("ERROR: a lamb was born to early.", Icon::Error);

    const int period = OrbaPeriod(session, session.state.curDate - kMatingBeforeLambingRun);
    const int litterSize = LitterSizeDraw(session, ewe["bvLitterSize"].toDouble(), damFlock, period);
    session.debug.write({static_cast<double>(damID), static_cast<double>(damFlock), static_cast<double>(period),
                         static_cast<double>(litterSize)});
    ewe.setField("TotalBirths", ewe["TotalBirths"].toInt() + 1);
    ewe.setField("TotalLambs", ewe["TotalLambs"].toInt() + litterSize);

    for (int i = 0; i < litterSize; ++i) {
        const int sex = session.random.uniform() < 0.5 ? kSexEwe : kSexRam;
        createSheep(session, damID, damFlock, sireID.toInt(), fatherFlock, sex, "L", lambingDay, litterSize);
    }
    // MatedRamID stays, so she is tested for conception again in the next run.
    ewe.setField("MatingStatus", kOpen);
    ewe.setField("MatedRamID2", nullptr);
    ewe.Update();
}

}  // namespace

void ProcessBirths(Session& session) {
    session.debug.emptyLine();
    session.debug.write({std::string("Process Births")});
    session.debug.emptyLine();
    Recordset ewes = session.projectDb.OpenRecordset(
        "SELECT MatingStatus, LastLambed, LastLambed2, NextLambing, SheepID, FlockID, TotalLambs, TotalBirths, "
        "MatedRamID2, MatedRamID, bvLitterSize FROM Ewes WHERE ((Status=\"A\") AND ((MatingStatus = 2) AND "
        "(NextLambing <= ?)))",
        {session.state.curDate});
    const std::int32_t counterBefore = session.state.curSheepID;
    for (; !ewes.eof(); ewes.MoveNext()) lamb(session, ewes);
    warnOfSheepIDOverflow(session, counterBefore);
}

}  // namespace tarnwick
