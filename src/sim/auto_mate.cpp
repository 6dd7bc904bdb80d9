#include "sim/auto_mate.h"

#include "base/ui.h"
#include "db/row_key.h"
#include "genetics/flock_rules.h"
#include "genetics/sheep_creation.h"
#include "session/session.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

void showTooFewRams(Ui& ui) {
    ui.message(joinLines({"You don't have enough rams to successfully mate with",
                          "with the number of ewes you have.  The maximum ratio for",
                          "each flock is 40 ewes to 1 ram."}),
               Icon::Warning);
}

// The available ewes and the adult rams of flocks 1 to 5, each read in one pass and sorted
// into their flocks in the order of their tables. Most rows have no mate, so a plain scan
// ("+" keeps SQLite off the MatedRamID index) beats a lookup of each row through the index.
std::array<FlockForMating, kF3> readFlocks(Database& db, const std::string& eweKey, const std::string& ramKey,
                                           int today) {
    std::array<FlockForMating, kF3> flocks;
    Recordset ewes = db.OpenRecordset(
        "SELECT " + eweKey +
            " AS RowKey, FlockID FROM Ewes WHERE ((IsNull(+MatedRamID)) AND (Status = \"A\") AND "
            "(FlockID IN (1, 2, 3, 4, 5)) AND " + std::string(kNotDetectablyPregnantSql) + ") ORDER BY RowKey",
        {today + kDetectablePregnancyDays});
    for (; !ewes.eof(); ewes.MoveNext())
        flocks[static_cast<std::size_t>(ewes.field(1).toInt() - 1)].ewes.push_back(ewes.field(0).toInt64());
    Recordset rams = db.OpenRecordset("SELECT " + ramKey +
                                      " AS RowKey, FlockID, SheepID, TotalMates FROM Rams WHERE ((Status = \"A\") AND "
                                      "(FlockID IN (1, 2, 3, 4, 5))) ORDER BY RowKey");
    for (; !rams.eof(); rams.MoveNext())
        flocks[static_cast<std::size_t>(rams.field(1).toInt() - 1)].rams.push_back(
            {rams.field(0).toInt64(), rams.field(2), rams.field(3)});
    return flocks;
}

// One pass over the rams: each ram below both limits takes the next ewe. Returns how many
// ewes it assigned; next moves on past them.
int assignOnePass(Ui& ui, FlockForMating& flock, std::vector<int>& mates, double target, std::size_t& next) {
    int assigned = 0;
    for (std::size_t ram = 0; ram < flock.rams.size() && next < flock.ewes.size(); ++ram) {
        if (mates[ram] >= kMaxMates || mates[ram] >= target) continue;
        flock.assignments.push_back({flock.ewes[next], ram});
        if (flock.rams[ram].sheepID.isNull()) ui.message("ERROR assigning null matedRamID's");
        ++next;
        ++mates[ram];
        ++assigned;
    }
    return assigned;
}

void storeMatings(Database& db, const std::string& eweKey, const std::string& ramKey, const FlockForMating& flock,
                  const std::vector<int>& mates) {
    RowWriter eweMate(db, "Ewes", eweKey, {"MatedRamID"});
    RowWriter ramMates(db, "Rams", ramKey, {"TotalMates"});
    std::vector<bool> given(flock.rams.size(), false);
    for (const auto& [eweRow, ram] : flock.assignments) {
        eweMate.write(eweRow, {flock.rams[ram].sheepID});
        given[ram] = true;
    }
    for (std::size_t ram = 0; ram < flock.rams.size(); ++ram)
        if (given[ram]) ramMates.write(flock.rams[ram].row, {mates[ram]});
}

}  // namespace

bool AutoMateFlocks(Session& session) {
    Database& db = session.projectDb;
    const std::string eweKey = rowKeyName(db, "Ewes");
    const std::string ramKey = rowKeyName(db, "Rams");
    std::array<FlockForMating, kF3> flocks = readFlocks(db, eweKey, ramKey, session.state.curDate);
    for (const FlockForMating& flock : flocks)
        if (!EnoughRams(static_cast<int>(flock.ewes.size()), static_cast<int>(flock.rams.size()))) {
            showTooFewRams(session.ui);
            return true;
        }
    for (FlockForMating& flock : flocks) {
        if (flock.ewes.empty() || flock.rams.empty()) continue;
        const std::vector<int> mates = AssignMates(session.ui, flock);
        storeMatings(db, eweKey, ramKey, flock, mates);
    }
    return false;
}

bool EnoughRams(int availableEwes, int adultRams) {
    if (availableEwes == 0 || adultRams == 0) return true;
    return availableEwes < kMaxMates * adultRams;
}

std::vector<int> AssignMates(Ui& ui, FlockForMating& flock) {
    std::vector<int> mates;
    int existingMates = 0;
    for (const MatingRam& ram : flock.rams) {
        mates.push_back(ram.totalMates.toInt());
        existingMates += mates.back();
    }
    const double target =
        static_cast<double>(static_cast<int>(flock.ewes.size()) + existingMates) / static_cast<int>(flock.rams.size()) +
        0.01;
    std::size_t next = 0;
    while (next < flock.ewes.size() && assignOnePass(ui, flock, mates, target, next) > 0) {
    }
    return mates;
}

}  // namespace tarnwick
