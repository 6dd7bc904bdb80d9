#pragma once

namespace tarnwick {

class Session;

// The births stage of a period run, at the new period's start: every pregnant adult ewe
// whose expected lambing day has come gives birth on that day to a litter drawn from her
// litter-size breeding value for the season of the mating; each lamb is created by
// createSheep with the sire credited in MatedRamID2. She is open again afterwards, still
// assigned to her ram. The litters go to the debugging file.
void ProcessBirths(Session& session);

}  // namespace tarnwick
