#pragma once
#include <string>
#include <vector>

namespace tarnwick::testing {

// Leaves a hot journal beside the database at path, as a program killed in the middle of a
// large write does: a child process runs the statements in one transaction, with a page
// cache so small that changed pages reach the file, and ends without committing. Returns
// whether a journal was left.
bool leaveHotJournal(const std::string& path, const std::vector<std::string>& statements);

}  // namespace tarnwick::testing
