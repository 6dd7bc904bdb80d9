/*
 * Builds the text of each project file failure message: every function passes a fixed English
 * template to coreMessage, together with the values for its %1, %2 and %3 slots. Each template is
 * marked with QT_TRANSLATE_NOOP so that translation tools find it. File paths go through pathLine
 * before they are placed, while descriptions and findings go in as given. describe turns a caught
 * exception into the description these messages end with, so a caller catches, calls describe and
 * passes the result to one of the builders. None of the functions keep any state.
 */
#include "project/project_messages.h"

#include <system_error>

#include "base/translatable.h"
#include "base/ui.h"
#include "db/failure_cause.h"
#include "db/value.h"
#include "session/project_lock.h"

namespace tarnwick {

// The working copy's path fills %1 and the description fills %2, after the advice to close any
// other program that may hold the file open.
std::string deleteWorkingCopyMessage(const std::string& workingCopy, const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "There has been an error while trying to delete a temporary file.\n"
                                         "If you have the following files open in a different application\n"
                                         "please exit Tarnwick, close the other application, and restart "
                                         "Tarnwick.\n\n%1\n\n%2"),
                       {pathLine(workingCopy), description});
}

// Used when the working copy database cannot be created: the path fills %1 and the failure's
// description fills %2.
std::string createDatabaseMessage(const std::string& workingCopy, const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "There has been an error while trying to create a new database\n"
                                         "at the following location:\n%1\n\n"
                                         "If this problem persists please contact tech support.\n\n%2"),
                       {pathLine(workingCopy), description});
}

std::string manipulateDatabaseMessage(const std::string& workingCopy, const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "There has been an error while trying to manipulate the\n"
                                         "newly created database at the following location:\n%1\n\n"
                                         "If this problem persists please contact tech support.\n\n%2"),
                       {pathLine(workingCopy), description});
}

// Opening and reading failures name the source file rather than the working copy.
std::string openDatabaseMessage(const std::string& source, const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core", "There has been a critical error opening the database\n%1\n\n%2"),
                       {pathLine(source), description});
}

std::string readDatabaseMessage(const std::string& source, const std::string& description) {
    return coreMessage(
        QT_TRANSLATE_NOOP("Core", "ERROR: There has been a critical error reading from the database\n%1\n\n%2"),
        {pathLine(source), description});
}

// Both paths are shown, with the source on the line above the working copy, because either of the
// two files may be the one held open; the description fills %3.
std::string copyDatabaseMessage(const std::string& source, const std::string& workingCopy,
                                const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "There has been a critical error copying the database\n\n"
                                         "If you have either of the following files open in a\n"
                                         "different application please exit Tarnwick, close the\n"
                                         "other application, and restart Tarnwick.\n\n%1\n%2\n\n%3"),
                       {pathLine(source), pathLine(workingCopy), description});
}

// The slots follow the text, not the argument order: %1 is the target, %2 the description and %3
// the working copy. That way the person learns where the unsaved work still is before trying
// again.
std::string saveProjectMessage(const std::string& target, const std::string& workingCopy,
                               const std::string& description) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "There has been an error saving the project to the file\n%1\n\n"
                                         "The cause: %2\n\n"
                                         "Nothing is lost: the simulated work is still in the working copy\n"
                                         "%3\nSave again once the cause is mended, or save under another "
                                         "name."),
                       {pathLine(target), description, pathLine(workingCopy)});
}

std::string damagedProjectMessage(const std::string& source, const std::string& finding) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "ERROR: The following project file is damaged and cannot be "
                                         "opened:\n%1\n\nThe database check found: %2"),
                       {pathLine(source), finding});
}

std::string numberOutOfRangeMessage(const std::string& source, const std::string& problem) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "ERROR: The following project file holds a number Tarnwick cannot "
                                         "work with:\n%1\n\n%2"),
                       {pathLine(source), problem});
}

std::string unusableContentMessage(const std::string& source, const std::string& problem) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "ERROR: The following project file holds what Tarnwick cannot "
                                         "simulate, and was not opened:\n%1\n\n%2"),
                       {pathLine(source), problem});
}

// The holder's own description also goes through pathLine. ending fills %3 and tells what happens
// now; the save code, for example, passes "Nothing was saved over it."
std::string projectInUseMessage(const std::string& project, const LockHolder& holder, const std::string& ending) {
    return coreMessage(QT_TRANSLATE_NOOP("Core", "The following project is in use by another program:\n%1\n\n%2\n\n%3"),
                       {pathLine(project), pathLine(holder.describe()), ending});
}

// because fills %1 ahead of the path, so it must read as the end of a sentence begun by "because",
// as the scenario code's "it is a scenario a class starts from" does.
std::string readOnlyProjectMessage(const std::string& project, const std::string& because) {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "This project was opened read-only because %1:\n%2\n\n"
                                         "Nothing was saved over it. Save it under another name."),
                       {because, pathLine(project)});
}

// Takes no arguments: the text names the empty table and lists the values to enter by hand.
std::string emptyProjectVariablesMessage() {
    return coreMessage(QT_TRANSLATE_NOOP("Core",
                                         "ERROR: the ProjectVariables table has no records.\n\n"
                                         "If you have MSAccess try putting in the following values:\n\n"
                                         "curSheepID : 500000\n"
                                         "curDate : (your best guess as to the date the simulation was "
                                         "currently at)\nAutoMate : 0\nArchiveSheep : 1\n"
                                         "ArchiveReports : 1\nNumTraits : 7"));
}

std::string describe(const std::exception& error) {
    // A file system error's own text also names the paths, which the messages show already.
    if (const auto* systemError = dynamic_cast<const std::system_error*>(&error)) return systemError->code().message();
    if (const auto* dbError = dynamic_cast<const DbError*>(&error)) return describeFailure(*dbError);
    // Any exception that is neither a std::system_error nor a DbError falls back to its what()
    // text.
    return error.what();
}

}  // namespace tarnwick
