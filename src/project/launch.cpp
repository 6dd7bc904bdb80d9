/*
 * Reads the windowed program's command line and, after the start-up sequence has picked the first
 * window, opens the project named there; parsing only produces a LaunchRequest, and startProgram
 * is given the file and the opener to use.
 */
#include "project/launch.h"

#include <filesystem>

#include "project/scenario_commands.h"
#include "session/session.h"

namespace tarnwick {

const char* const kLaunchUsage =
    "usage: tarnwick [FILE]\n"
    "  FILE       opens the Tarnwick project FILE (.mdb) instead of showing the splash window\n"
    "  --help     prints this text\n"
    "  --version  prints the version\n";

LaunchRequest parseLaunchArguments(const std::vector<std::string>& args) {
    LaunchRequest request;
    // A first pass lets help or version win over anything before "--": "a.mdb --bad --version"
    // gives Version, not an unknown-option error.
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return {LaunchRequest::Action::Help, {}, {}};
        if (arg == "--version") return {LaunchRequest::Action::Version, {}, {}};
    }
    bool optionsEnded = false;  // after "--" a name that starts with "-" is a file
    for (const std::string& arg : args) {
        // Only the first "--" ends the options; a later "--" falls through and is taken as the
        // file name.
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (arg.starts_with("-") && !optionsEnded)
            return {LaunchRequest::Action::Unusable, {}, "unknown option " + arg};
        if (!request.file.empty()) return {LaunchRequest::Action::Unusable, {}, "only one FILE may be given"};
        if (arg.empty()) return {LaunchRequest::Action::Unusable, {}, "FILE is empty"};
        // A relative name is resolved against the current directory and tidied, so "./x/../f.mdb"
        // becomes the absolute path of f.mdb there.
        request.file = std::filesystem::absolute(arg).lexically_normal().string();
    }
    return request;
}

FirstWindow startProgram(Session& session, const std::string& file,
                         const std::function<int(const std::string&)>& openProject) {
    const FirstWindow first = runStartupSequence(session, openProject);
    // A first window other than the splash, or no file given, leaves the start-up sequence's
    // choice as it stands.
    if (first != FirstWindow::Splash || file.empty()) return first;
    {
        BusyPointer busy(session.ui);
        if (openProject(file) == 2) return FirstWindow::Splash;
    }
    session.state.projectFileName = file;
    offerScenarioStart(session, FileCommandOutcome::OpenedProject);
    return FirstWindow::Main;
}

}  // namespace tarnwick
