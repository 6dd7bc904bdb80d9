#pragma once

namespace tarnwick {

class Session;

// The orderly end: closes the debugging file, the project database and every window, and
// deletes the working copy and the annual report file. Every step runs whatever the one
// before it did.
void shutDown(Session& session);

}  // namespace tarnwick
