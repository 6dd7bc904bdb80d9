#include "db/failure_cause.h"

#include <sqlite3.h>

#include <system_error>

#include "db/value.h"

namespace tarnwick {

std::string failureCause(const DbError& error) {
    switch (error.resultCode()) {
    case SQLITE_FULL: return "The disk is full.";
    case SQLITE_READONLY: return "The file or its folder cannot be written (read-only).";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "Permission to use the file was denied.";
    case SQLITE_NOTADB: return "This is not a project file (it may be a document of another program).";
    case SQLITE_CORRUPT: return "The file is damaged: open a backup of it instead.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "Another program is using the file.";
    case SQLITE_IOERR: return "The system could not read or write the file (input/output error).";
    case SQLITE_CANTOPEN: return "The file could not be opened.";
    case SQLITE_TOOBIG: return "The data are too large for the file.";
    default: return {};
    }
}

std::string describeFailure(const DbError& error) {
    std::string cause = failureCause(error);
    if (error.systemError() != 0) cause += " " + std::generic_category().message(error.systemError()) + ".";
    return cause.empty() ? error.description() : cause + " (" + error.description() + ")";
}

}  // namespace tarnwick
