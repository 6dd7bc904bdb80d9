#pragma once
#include <functional>
#include <string>
#include <vector>

#include "project/startup.h"

namespace tarnwick {

class Session;

// What the windowed program's command line asks for.
struct LaunchRequest {
    enum class Action { Run, Version, Help, Unusable };
    Action action = Action::Run;
    std::string file;     // the project to open at start, made absolute; empty for none
    std::string problem;  // why the command line is unusable
};

// Reads the arguments after the program name, once the toolkit has taken its own.
LaunchRequest parseLaunchArguments(const std::vector<std::string>& args);

extern const char* const kLaunchUsage;

// The start-up sequence, then the project named on the command line when no rescued project
// was opened: opened, it becomes the project file (a scenario is offered to be started from)
// and the main window follows; otherwise its messages have been shown and the splash window
// follows.
FirstWindow startProgram(Session& session, const std::string& file,
                         const std::function<int(const std::string&)>& openProject);

}  // namespace tarnwick
