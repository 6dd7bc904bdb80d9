#pragma once

namespace tarnwick {

class Session;

// "Reset Options" of the Tools menu: after the person agrees, puts the farm options, the
// genetic model and the flock names of the open project back to their defaults, reloads the
// genetic model and refreshes the main window. The sheep are kept. A statement that fails
// undoes the whole reset, so no option table is left half emptied, and the person is told. A
// project whose scenario fixes options is refused, saying so.
void resetOptionsCommand(Session& session);

}  // namespace tarnwick
