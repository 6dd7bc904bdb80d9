#pragma once

namespace tarnwick {

class Session;

// Builds a new project in the working copy: tables, default data, project state, genetic
// model, the new-project options dialog and the founder flocks. The project opens without a
// file name. Returns true when it failed (the reason has been shown; no project is open).
bool newProject(Session& session);

}  // namespace tarnwick
