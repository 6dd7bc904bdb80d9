#pragma once

namespace tarnwick {

class HeldFlock;
class Session;

// The ram stage of a period run, at the new period's start: every adult ram may die during
// the period just simulated (of old age or by accident) and is weighed again.
void ProcessRams(Session& session);
void ProcessRams(Session& session, HeldFlock& flock);

}  // namespace tarnwick
