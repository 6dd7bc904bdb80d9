#pragma once
#include <string>

namespace tarnwick {

// Writes text to path whole: into a file beside it that has a name only once complete, and is
// then renamed over path. On failure path keeps what it held, no partial file is left (not even
// by a kill: a named partial ".tarnwick-PID-N" of a killed writer, where the file system has no
// unnamed files, goes at the next write into that folder), and errorDescription holds the file
// system's reason. A symbolic link is followed, and the file it leads to is
// replaced; a pipe or a device is written as it stands.
bool writeTextFile(const std::string& path, const std::string& text, std::string& errorDescription);

// The save dialogs' filter for text files (a report, the report archive).
std::string textFileFilter();

}  // namespace tarnwick
