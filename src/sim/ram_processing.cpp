#include "sim/ram_processing.h"

#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"

namespace tarnwick {

void ProcessRams(Session& session) {
    Recordset rams = session.projectDb.OpenRecordset("SELECT SheepID, BirthDate FROM Rams WHERE (Status=\"A\");");
    for (; !rams.eof(); rams.MoveNext()) {
        const std::int32_t ramID = rams["SheepID"].toInt();
        const double age = session.state.curDate - rams["BirthDate"].toDouble();
        if (session.random.uniform() < adultDeathChance(age, kYoungRamDeathChance))
            DisposeSheep(session, ramID, kSexRam, dayOfDeathInPeriod(session), "D");
        // A dead ram is weighed too: his weight then stays his weight at death.
        updateCurrentWeight(session, ramID, kSexRam);
    }
}

}  // namespace tarnwick
