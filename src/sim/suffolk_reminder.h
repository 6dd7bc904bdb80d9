#pragma once

namespace tarnwick {

class Session;

// Suffolk offspring (FlockID 7) are never mated, so while any of them is an adult on the
// farm, every period run ends with a warning that suggests selling them as lambs.
void SuffolkOffspringReminder(Session& session);

}  // namespace tarnwick
