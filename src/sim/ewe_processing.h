#pragma once
#include <vector>

#include "sim/due_ewe.h"

namespace tarnwick {

class HeldFlock;
class Session;

// The ewe stage of a period run, at the new period's start: every adult ewe may die during
// the period just simulated; an open ewe of flocks 1 to 5 with an assigned or credited ram
// is tested for conception in that period, and one that conceives is given her expected
// lambing day. Every adult ewe is weighed again. The tests go to the debugging file.
void ProcessEwes(Session& session);
// The same on the flock of a period run: given a list, the ewes due to lamb at the end of the
// stage are added to it in the order of the table, for its births stage.
void ProcessEwes(Session& session, HeldFlock& flock, std::vector<DueEwe>* dueEwes);

}  // namespace tarnwick
