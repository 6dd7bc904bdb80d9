#pragma once
#include <vector>

#include "genetics/sheep_creation.h"
#include "sim/due_ewe.h"

namespace tarnwick {

class HeldFlock;
class Session;

// The lambs born in a period run's births stage, in the order of their birth, kept in memory
// for the lamb stages, which store each one once.
struct Newborns {
    std::vector<NewSheepRecord> rams;
    std::vector<NewSheepRecord> ewes;
};

// The births stage of a period run, at the new period's start: every pregnant adult ewe
// whose expected lambing day has come gives birth on that day to a litter drawn from her
// litter-size breeding value for the season of the mating; each lamb is created by
// createSheep with the sire credited in MatedRamID2. She is open again afterwards, still
// assigned to her ram. The litters go to the debugging file.
void ProcessBirths(Session& session);
// The same for the period run, on its flock: the due ewes come from its ewe stage, in the order
// of the table, and the lambs are not stored but kept in newborns.
void ProcessBirths(Session& session, HeldFlock& flock, const std::vector<DueEwe>& dueEwes, Newborns& newborns);

}  // namespace tarnwick
