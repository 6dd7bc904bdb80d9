#pragma once

namespace tarnwick {

class HeldFlock;
class Session;

// Suffolk offspring (FlockID 7) are never mated, so while any of them is an adult on the
// farm, every period run ends with a warning that suggests selling them as lambs.
void SuffolkOffspringReminder(Session& session);
// The same for a run that holds the flock in memory.
void SuffolkOffspringReminder(Session& session, const HeldFlock& flock);
// The same when it is already known whether there are any.
void SuffolkOffspringReminder(Session& session, bool anyAdults);

bool anyAdultSuffolkOffspring(const HeldFlock& flock);

}  // namespace tarnwick
