#include "project/save_project.h"

#include <exception>

#include "project/file_dialogs.h"
#include "project/open_project.h"
#include "project/project_file_writer.h"
#include "project/project_messages.h"
#include "project/working_copy.h"
#include "session/project_variables.h"
#include "session/session.h"

namespace tarnwick {
namespace {

void showSaveFailure(Session& session, const std::string& file, const std::exception& error) {
    session.ui.message(saveProjectMessage(file, session.paths.workingCopyPath, describe(error)), Icon::Error);
}

// Reopens the working copy after the copy; true when that failed.
bool reopenFailed(Session& session) {
    try {
        openWorkingCopy(session);
        return false;
    } catch (const std::exception& error) {
        showSaveFailure(session, session.state.projectFileName, error);
        return true;
    }
}

void writeProjectFile(Session& session, const std::string& target) {
    ProjectFileWriter writer(target);
    writer.writeFrom(session.paths.workingCopyPath);
    writer.commit();
}

}  // namespace

bool saveProject(Session& session, bool saveAs) {
    ProjectState& state = session.state;
    const std::string& workingCopy = session.paths.workingCopyPath;
    try {
        saveProjectVariables(session);
    } catch (const std::exception& error) {
        showSaveFailure(session, state.projectFileName, error);
        return true;
    }

    const std::string target = saveAs || state.projectFileName.empty() ? askSaveFileName(session)
                                                                        : state.projectFileName;
    if (target.empty()) return true;
    if (isWorkingCopy(session, target)) {
        session.ui.message(joinLines({"WARNING: The following file is used by Tarnwick and cannot be overwritten.",
                                      "", pathLine(workingCopy)}));
        return true;
    }

    session.projectDb.Close();
    try {
        writeProjectFile(session, target);
    } catch (const std::exception& error) {
        showSaveFailure(session, target, error);
        reopenFailed(session);
        return true;
    }
    state.projectFileName = target;
    if (reopenFailed(session)) return true;
    session.ui.message(joinLines({"Simulation saved to:", state.projectFileName}));
    return false;
}

}  // namespace tarnwick
