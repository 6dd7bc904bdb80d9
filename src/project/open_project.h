#pragma once
#include <string>

namespace tarnwick {

class Session;

// Opens the project file at path: copies it (with a journal another program left beside it)
// to a private file, checks that copy, makes it the working copy and opens that as the
// project database; the file at path is never written. Status 0 opened, 1 opened with a
// reported problem in the non-sheep information, 2 not opened (the reason has been shown).
// A file refused by its checks leaves the project that was open, open and unchanged; a
// later failure leaves no project database open. Leaves projectFileName to the caller.
int openProject(Session& session, const std::string& path);

// True when path names the working copy, in any spelling.
bool isWorkingCopy(const Session& session, const std::string& path);

}  // namespace tarnwick
