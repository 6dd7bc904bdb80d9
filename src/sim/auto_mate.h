#pragma once

namespace tarnwick {

class Recordset;
class Session;

// A ram may have at most this many ewes assigned to him.
inline constexpr int kMaxMates = 40;

// A pregnant ewe is detectably pregnant, and so no longer available for mating, once her
// expected lambing day is this many days away or fewer.
inline constexpr int kDetectablePregnancyDays = 58;

// Assigns a ram of her own flock to every available adult ewe of flocks 1 to 5 that has
// none, spreading the ewes evenly over the rams. When some flock has too few rams, shows why
// and assigns nothing: the result is then failed = true.
bool AutoMateFlocks(Session& session);

// False when a flock's available ewes number 40 or more per adult ram. A flock without
// available ewes or without rams passes.
bool EnoughRams(int availableEwes, int adultRams);

// Gives the available ewes (rows with MatedRamID) to the rams (rows with SheepID and
// TotalMates), one ewe per ram and pass, only to rams below both 40 mates and the flock's
// average once every ewe is assigned. Ewes left when a pass assigns nobody stay unmated.
void AssignMates(Session& session, Recordset& ewes, Recordset& rams);

}  // namespace tarnwick
