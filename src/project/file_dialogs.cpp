/*
 * Builds the open and save dialog requests for project files, both filtered to *.mdb, and hands
 * them to the session's UI, which returns the chosen path or the empty text.
 */
#include "project/file_dialogs.h"

#include "base/file_places.h"
#include "base/translatable.h"
#include "base/ui.h"
#include "project/startup.h"
#include "session/session.h"

namespace tarnwick {

std::string projectFileFilter() {
    return fileFilter(QT_TRANSLATE_NOOP("Core", "MSAccess Database Files (*.mdb)"), "*.mdb");
}

std::string askOpenFileName(Session& session) {
    FileDialogRequest request;
    request.title = "Open Project";
    request.filter = projectFileFilter();
    request.startPath = session.paths.userFilesDir.string();
    request.mustExist = true;
    return session.ui.openFileName(request);
}

std::string askSaveFileName(Session& session) {
    FileDialogRequest request;
    request.title = "Save Project As";
    request.filter = projectFileFilter();
    const std::string& projectFile = session.state.projectFileName;
    // Only a project file that FileExists finds is used as the start; an unsaved or deleted one
    // falls back to the user files directory.
    request.startPath = FileExists(projectFile) ? projectFile : session.paths.userFilesDir.string();
    request.confirmOverwrite = true;
    return session.ui.saveFileName(request);
}

}  // namespace tarnwick
