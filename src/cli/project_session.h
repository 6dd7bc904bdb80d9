#pragma once
#include <functional>
#include <iosfwd>
#include <string>

namespace tarnwick {

class Session;

// A path named on the command line, made absolute and normalised.
std::string absolutePath(const std::string& file);

// Makes the session one of the command-line tool: its lock files name tarnwick-cli, and a
// question a person would answer in a window (open a project in use read-only, save over a
// file another program changed) is a refusal.
void useFromCommandLine(Session& session);

// Opens the project in a private application directory of its own (so the person's file is
// never written), runs the command on it and closes it again. The command's exit status, or
// kFailed when the project could not be opened (the reason is on errors).
int runOnProject(const std::string& file, std::ostream& errors, const std::function<int(Session&)>& command);

}  // namespace tarnwick
