#pragma once
#include <string>

namespace tarnwick {

class Session;

// Opens the project file at path: checks it without writing it, copies it to the working
// copy and opens that as the project database. Status 0 opened, 1 opened with a reported
// problem in the non-sheep information, 2 not opened (the reason has been shown, and no
// project database is open). Leaves projectFileName to the caller.
int openProject(Session& session, const std::string& path);

// True when path names the working copy, in any spelling.
bool isWorkingCopy(const Session& session, const std::string& path);

}  // namespace tarnwick
