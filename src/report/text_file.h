#pragma once
#include <string>

namespace tarnwick {

// Writes text to path whole: into a file beside it that is renamed over path once complete.
// On failure path keeps what it held, no partial file is left, and errorDescription holds
// the file system's reason. A symbolic link is followed, and the file it leads to is
// replaced; a pipe or a device is written as it stands.
bool writeTextFile(const std::string& path, const std::string& text, std::string& errorDescription);

}  // namespace tarnwick
