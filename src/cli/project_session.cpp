/*
 * Shared helpers of the command-line commands: normalising paths given on the command line,
 * marking a session as the tool's, and opening a project in a fresh private directory around a
 * command. For example, "a/../b.mdb" given in /work becomes "/work/b.mdb".
 */
#include "cli/project_session.h"

#include <filesystem>
#include <memory>

#include "project/open_project.h"
#include "project/shut_down.h"
#include "cli/cli_arguments.h"
#include "cli/console_ui.h"
#include "cli/private_directory.h"
#include "session/session.h"

namespace tarnwick {

std::string absolutePath(const std::string& file) {
    return std::filesystem::absolute(file).lexically_normal().string();
}

void useFromCommandLine(Session& session) {
    // The lock is replaced before any project is opened, so its lock files name tarnwick-cli.
    session.projectLock = ProjectLock("tarnwick-cli");
    session.commandLine = true;
}

int runOnProject(const std::string& file, std::ostream& errors, const std::function<int(Session&)>& command) {
    ConsoleUi ui(errors);
    const std::unique_ptr<PrivateDirectory> directory = makePrivateDirectory(ui);
    if (!directory) return kFailed;
    Session session(ui, directory->path(), clockSeed());
    useFromCommandLine(session);
    // When opening fails, the command is not run.
    if (openProject(session, absolutePath(file)) == 2) return kFailed;
    const int result = command(session);
    shutDown(session);
    return result;
}

}  // namespace tarnwick
