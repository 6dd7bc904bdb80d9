/*
 * Turns a DbError into words for the user: failureCause maps SQLite's primary result code to a
 * translated sentence, and describeFailure joins that sentence, the system's errno message and the
 * engine's own description into one text.
 */
#include "db/failure_cause.h"

#include <sqlite3.h>

#include <system_error>

#include "base/translatable.h"
#include "db/value.h"

namespace tarnwick {

std::string failureCause(const DbError& error) {
    // The switch works on the primary code, so an extended code such as SQLITE_READONLY_DBMOVED
    // falls into its family's case.
    switch (error.resultCode()) {
    case SQLITE_FULL: return coreMessage(QT_TRANSLATE_NOOP("Core", "The disk is full."));
    case SQLITE_READONLY: return coreMessage(QT_TRANSLATE_NOOP("Core", "The file or its folder cannot be written (read-only)."));
    case SQLITE_PERM:
    case SQLITE_AUTH: return coreMessage(QT_TRANSLATE_NOOP("Core", "Permission to use the file was denied."));
    case SQLITE_NOTADB: return coreMessage(QT_TRANSLATE_NOOP("Core", "This is not a project file (it may be a document of another program)."));
    case SQLITE_CORRUPT: return coreMessage(QT_TRANSLATE_NOOP("Core", "The file is damaged: open a backup of it instead."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return coreMessage(QT_TRANSLATE_NOOP("Core", "Another program is using the file."));
    case SQLITE_IOERR: return coreMessage(QT_TRANSLATE_NOOP("Core", "The system could not read or write the file (input/output error)."));
    case SQLITE_CANTOPEN: return coreMessage(QT_TRANSLATE_NOOP("Core", "The file could not be opened."));
    case SQLITE_TOOBIG: return coreMessage(QT_TRANSLATE_NOOP("Core", "The data are too large for the file."));
    default: return {};
    }
}

std::string describeFailure(const DbError& error) {
    std::string cause = failureCause(error);
    // The errno text is added even when no cause matched; the result then begins with a space and
    // still carries the description in parentheses.
    if (error.systemError() != 0) cause += " " + std::generic_category().message(error.systemError()) + ".";
    return cause.empty() ? error.description() : cause + " (" + error.description() + ")";
}

}  // namespace tarnwick
