#pragma once

namespace tarnwick {

class Session;

// The New and Open choices of the splash window. True when a project is open and the main
// window takes over (after New it opens the tutorial when openTutorial is set); false to
// stay on the splash window (any failure has been shown). A scenario opened is offered to be
// started from (offerScenarioStart).
bool splashNewProject(Session& session);
bool splashOpenProject(Session& session);

}  // namespace tarnwick
