/*
 * Turns the splash window's New and Open choices into whether the main window takes over.
 */
#include "project/splash_choices.h"

#include <string>

#include "project/scenario_commands.h"
#include "project/file_dialogs.h"
#include "project/new_project.h"
#include "project/open_project.h"
#include "session/session.h"

namespace tarnwick {

// The result of newProject is negated, so its true result means staying on the splash window.
bool splashNewProject(Session& session) { return !newProject(session); }

bool splashOpenProject(Session& session) {
    const std::string path = askOpenFileName(session);
    if (path.empty()) return false;
    {
        BusyPointer busy(session.ui);
        // Status 2 is the outcome counted as not opened.
        if (openProject(session, path) == 2) return false;
    }
    session.state.projectFileName = path;
    offerScenarioStart(session, FileCommandOutcome::OpenedProject);
    return true;
}

}  // namespace tarnwick
