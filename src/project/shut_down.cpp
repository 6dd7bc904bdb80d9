/*
 * Ends a session in a fixed order: debugging file, project database, windows, working copy, then
 * the project lock, and last the annual report file when one exists.
 */
#include "project/shut_down.h"

#include <filesystem>

#include "base/file_places.h"
#include "project/startup.h"
#include "project/working_copy.h"
#include "session/session.h"

namespace tarnwick {

void shutDown(Session& session) {
    session.debug.close();
    session.projectDb.Close();
    session.ui.closeAllWindows();
    deleteWorkingCopyAtEnd(session);
    session.projectLock.release();
    if (FileExists(session.paths.annualReportPath)) {
        std::error_code ignored;
        std::filesystem::remove(session.paths.annualReportPath, ignored);
    }
}

}  // namespace tarnwick
