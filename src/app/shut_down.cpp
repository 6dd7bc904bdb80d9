/*
 * Ends a session: closes the debugging file, the project database and all windows, then deletes
 * the working copy and any non-empty annual report file, ignoring removal errors.
 */
#include "app/shut_down.h"

#include <filesystem>

#include "app/startup.h"
#include "app/working_copy.h"
#include "session/session.h"

namespace tarnwick {

void shutDown(Session& session) {
    session.debug.close();
    session.projectDb.Close();
    session.ui.closeAllWindows();
    deleteWorkingCopyAtEnd(session);
    if (FileExists(session.paths.annualReportPath)) {
        std::error_code ignored;
        std::filesystem::remove(session.paths.annualReportPath, ignored);
    }
}

}  // namespace tarnwick
