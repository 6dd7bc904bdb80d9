#include "sim/auto_mate.h"

#include <array>

#include "base/ui.h"
#include "genetics/sheep_creation.h"
#include "session/session.h"

namespace tarnwick {
namespace {

struct FlockForMating {
    Recordset ewes;
    Recordset rams;
};

FlockForMating openFlock(Session& session, int flockID) {
    Database& db = session.projectDb;
    FlockForMating flock;
    flock.ewes = db.OpenRecordset(
        "SELECT MatedRamID from Ewes WHERE ((IsNull(MatedRamID)) AND (Status = \"A\") AND (FlockID = ?) AND "
        "((MatingStatus = 1) OR ((MatingStatus = 2) AND (NextLambing > ?))));",
        {flockID, session.state.curDate + kDetectablePregnancyDays});
    flock.rams =
        db.OpenRecordset("SELECT SheepID, TotalMates FROM Rams WHERE ((Status = \"A\") AND (FlockID = ?));", {flockID});
    return flock;
}

void showTooFewRams(Ui& ui) {
    ui.message(joinLines({"You don't have enough rams to successfully mate with",
                          "with the number of ewes you have.  The maximum ratio for",
                          "each flock is 40 ewes to 1 ram."}),
               Icon::Warning);
}

// One pass over the rams; returns how many ewes it assigned.
int assignOnePass(Session& session, Recordset& ewes, Recordset& rams, double target) {
    int assigned = 0;
    for (rams.MoveFirst(); !rams.eof() && !ewes.eof(); rams.MoveNext()) {
        const int mates = rams["TotalMates"].toInt();
        if (mates >= kMaxMates || mates >= target) continue;
        ewes.Edit();
        ewes.setField("MatedRamID", rams["SheepID"]);
        ewes.Update();
        if (ewes["MatedRamID"].isNull()) session.ui.message("ERROR assigning null matedRamID's");
        ewes.MoveNext();
        rams.Edit();
        rams.setField("TotalMates", mates + 1);
        rams.Update();
        ++assigned;
    }
    return assigned;
}

}  // namespace

bool AutoMateFlocks(Session& session) {
    std::array<FlockForMating, kF3> flocks;
    for (int flockID = kDorset; flockID <= kF3; ++flockID) {
        FlockForMating& flock = flocks[flockID - 1];
        flock = openFlock(session, flockID);
        if (!EnoughRams(flock.ewes.RecordCount(), flock.rams.RecordCount())) {
            showTooFewRams(session.ui);
            return true;
        }
    }
    for (FlockForMating& flock : flocks)
        if (flock.ewes.RecordCount() > 0 && flock.rams.RecordCount() > 0) AssignMates(session, flock.ewes, flock.rams);
    return false;
}

bool EnoughRams(int availableEwes, int adultRams) {
    if (availableEwes == 0 || adultRams == 0) return true;
    return availableEwes < kMaxMates * adultRams;
}

void AssignMates(Session& session, Recordset& ewes, Recordset& rams) {
    int existingMates = 0;
    for (rams.MoveFirst(); !rams.eof(); rams.MoveNext()) existingMates += rams["TotalMates"].toInt();
    const int ramCount = rams.RecordCount();
    const double target = static_cast<double>(ewes.RecordCount() + existingMates) / ramCount + 0.01;
    ewes.MoveFirst();
    while (!ewes.eof() && assignOnePass(session, ewes, rams, target) > 0) {
    }
}

}  // namespace tarnwick
