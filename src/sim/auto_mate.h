#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "db/value.h"
#include "genetics/flock_rules.h"

namespace tarnwick {

class HeldFlock;
class Session;
class Ui;

// A ram may have at most this many ewes assigned to him.
inline constexpr int kMaxMates = 40;

// An adult ram of a flock, as auto-mating reads him.
struct MatingRam {
    std::int64_t row = 0;  // his row in the flock's Rams
    Value sheepID;
    Value totalMates;
};

// One flock's available ewes (their rows in the flock's Ewes) and adult rams, in the order of
// their tables, and the matings made: (ewe's row, index of the ram).
struct FlockForMating {
    std::vector<std::int64_t> ewes;
    std::vector<MatingRam> rams;
    std::vector<std::pair<std::int64_t, std::size_t>> assignments;
};

// Assigns a ram of her own flock to every available adult ewe of flocks 1 to 5 that has
// none, spreading the ewes evenly over the rams. When some flock has too few rams, shows why
// and assigns nothing: the result is then failed = true.
bool AutoMateFlocks(Session& session);
bool AutoMateFlocks(Session& session, HeldFlock& flock);

// False when a flock's available ewes number 40 or more per adult ram. A flock without
// available ewes or without rams passes.
bool EnoughRams(int availableEwes, int adultRams);

// Gives the flock's available ewes to its rams, one ewe per ram and pass, only to rams below
// both 40 mates and the flock's average once every ewe is assigned; ewes left when a pass
// assigns nobody stay unmated. Records the matings in the flock and returns each ram's new
// number of mates. A ram without a SheepID is reported for every ewe he is given.
std::vector<int> AssignMates(Ui& ui, FlockForMating& flock);

}  // namespace tarnwick
