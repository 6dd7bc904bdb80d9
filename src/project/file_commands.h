#pragma once
#include <string>

namespace tarnwick {

class Session;

// What the main window does after a command of its File menu.
enum class FileCommandOutcome {
    Unchanged,      // the command ended early; the window keeps its project
    NewProject,     // a new project is open: reset the window, open the tutorial if asked for
    OpenedProject,  // another project, or the previously saved one, is open: reset the window
    ShutDown,       // no project could be kept open and shutDown has run: close without asking
};

// "New Project": offers to save, then builds a new project; on failure offers to reopen the
// previously saved project, and otherwise shuts down.
FileCommandOutcome newProjectCommand(Session& session);

// "Open Project...": offers to save, asks for a file and opens it; on failure as "New
// Project".
FileCommandOutcome openProjectCommand(Session& session);

// The second half of "Open Project...": opens the file chosen, the current project already
// saved or given up.
FileCommandOutcome openChosenFile(Session& session, const std::string& path);

// Closing the main window: offers to save while a project is open (openSimulationFile).
// True when the window may close, in which case shutDown has run.
bool closeMainWindow(Session& session, bool openSimulationFile);

}  // namespace tarnwick
