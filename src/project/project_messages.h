#pragma once
#include <exception>
#include <string>

namespace tarnwick {

struct LockHolder;

// The failure messages of the project file operations, line by line. Each ends with the
// engine's or the file system's own description of the error.
std::string deleteWorkingCopyMessage(const std::string& workingCopy, const std::string& description);
std::string createDatabaseMessage(const std::string& workingCopy, const std::string& description);
std::string manipulateDatabaseMessage(const std::string& workingCopy, const std::string& description);
std::string openDatabaseMessage(const std::string& source, const std::string& description);
std::string readDatabaseMessage(const std::string& source, const std::string& description);
std::string copyDatabaseMessage(const std::string& source, const std::string& workingCopy,
                                const std::string& description);
// The save-copy message names the target; the save message of the other steps names the
// project file in the same place. It gives the cause and says where the work still is.
std::string saveProjectMessage(const std::string& target, const std::string& workingCopy,
                               const std::string& description);

// SQLite's quick check found the file damaged; finding is its first problem.
std::string damagedProjectMessage(const std::string& source, const std::string& finding);
// A number of the file lies outside what the program can work with; problem says which.
std::string numberOutOfRangeMessage(const std::string& source, const std::string& problem);

// The file holds what a period run cannot work with; problem names the table, row and column.
std::string unusableContentMessage(const std::string& source, const std::string& problem);

// Another program holds the project file; ending says what happens now.
std::string projectInUseMessage(const std::string& project, const LockHolder& holder, const std::string& ending);

// The project was opened read-only; because says why, in words that follow "because".
std::string readOnlyProjectMessage(const std::string& project, const std::string& because);

// ProjectVariables has no row: how to mend the file by hand.
std::string emptyProjectVariablesMessage();

// The description a failure carries: the engine's text, or the file system's.
std::string describe(const std::exception& error);

}  // namespace tarnwick
