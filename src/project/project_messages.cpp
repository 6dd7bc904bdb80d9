#include "project/project_messages.h"

#include <system_error>

#include "base/ui.h"
#include "db/failure_cause.h"
#include "db/value.h"
#include "session/project_lock.h"

namespace tarnwick {

std::string deleteWorkingCopyMessage(const std::string& workingCopy, const std::string& description) {
    return joinLines({"There has been an error while trying to delete a temporary file.",
                      "If you have the following files open in a different application",
                      "please exit Tarnwick, close the other application, and restart Tarnwick.", "",
                      pathLine(workingCopy), "", description});
}

std::string createDatabaseMessage(const std::string& workingCopy, const std::string& description) {
    return joinLines({"There has been an error while trying to create a new database", "at the following location:",
                      pathLine(workingCopy), "", "If this problem persists please contact tech support.", "",
                      description});
}

std::string manipulateDatabaseMessage(const std::string& workingCopy, const std::string& description) {
    return joinLines({"There has been an error while trying to manipulate the",
                      "newly created database at the following location:", pathLine(workingCopy), "",
                      "If this problem persists please contact tech support.", "", description});
}

std::string openDatabaseMessage(const std::string& source, const std::string& description) {
    return joinLines({"There has been a critical error opening the database", pathLine(source), "", description});
}

std::string readDatabaseMessage(const std::string& source, const std::string& description) {
    return joinLines(
        {"ERROR: There has been a critical error reading from the database", pathLine(source), "", description});
}

std::string copyDatabaseMessage(const std::string& source, const std::string& workingCopy,
                                const std::string& description) {
    return joinLines({"There has been a critical error copying the database", "",
                      "If you have either of the following files open in a",
                      "different application please exit Tarnwick, close the",
                      "other application, and restart Tarnwick.", "", pathLine(source), pathLine(workingCopy), "",
                      description});
}

std::string saveProjectMessage(const std::string& target, const std::string& workingCopy,
                               const std::string& description) {
    return joinLines({"There has been an error saving the project to the file", pathLine(target), "",
                      "The cause: " + description, "",
                      "Nothing is lost: the simulated work is still in the working copy", pathLine(workingCopy),
                      "Save again once the cause is mended, or save under another name."});
}

std::string damagedProjectMessage(const std::string& source, const std::string& finding) {
    return joinLines({"ERROR: The following project file is damaged and cannot be opened:", pathLine(source), "",
                      "The database check found: " + finding});
}

std::string numberOutOfRangeMessage(const std::string& source, const std::string& problem) {
    return joinLines({"ERROR: The following project file holds a number Tarnwick cannot work with:",
                      pathLine(source), "", problem});
}

std::string unusableContentMessage(const std::string& source, const std::string& problem) {
    return joinLines({"ERROR: The following project file holds what Tarnwick cannot simulate, and was not opened:",
                      pathLine(source), "", problem});
}

std::string projectInUseMessage(const std::string& project, const LockHolder& holder, const std::string& ending) {
    return joinLines({"The following project is in use by another program:", pathLine(project), "",
                      pathLine(holder.describe()), "", ending});
}

std::string readOnlyProjectMessage(const std::string& project, const std::string& because) {
    return joinLines({"This project was opened read-only because " + because + ":", pathLine(project), "",
                      "Nothing was saved over it. Save it under another name."});
}

std::string emptyProjectVariablesMessage() {
    return joinLines({"ERROR: the ProjectVariables table has no records.", "",
                      "If you have MSAccess try putting in the following values:", "", "curSheepID : 500000",
                      "curDate : (your best guess as to the date the simulation was currently at)", "AutoMate : 0",
                      "ArchiveSheep : 1", "ArchiveReports : 1", "NumTraits : 7"});
}

std::string describe(const std::exception& error) {
    // A file system error's own text also names the paths, which the messages show already.
    if (const auto* systemError = dynamic_cast<const std::system_error*>(&error)) return systemError->code().message();
    if (const auto* dbError = dynamic_cast<const DbError*>(&error)) return describeFailure(*dbError);
    return error.what();
}

}  // namespace tarnwick
