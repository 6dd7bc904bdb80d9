#pragma once

namespace tarnwick {

class Session;

// Writes the working copy over the project file, asking for a name when saveAs is true or
// the project has never been saved. The file is replaced whole or not at all. Returns true
// when it failed or the person cancelled (any failure has been shown).
bool saveProject(Session& session, bool saveAs);

}  // namespace tarnwick
