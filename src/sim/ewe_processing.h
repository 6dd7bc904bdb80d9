#pragma once

namespace tarnwick {

class Session;

// The ewe stage of a period run, at the new period's start: every adult ewe may die during
// the period just simulated; an open ewe of flocks 1 to 5 with an assigned or credited ram
// is tested for conception in that period, and one that conceives is given her expected
// lambing day. Every adult ewe is weighed again. The tests go to the debugging file.
void ProcessEwes(Session& session);

}  // namespace tarnwick
