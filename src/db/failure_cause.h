#pragma once
#include <string>

namespace tarnwick {

class DbError;

// The cause of a database failure in plain words, told by SQLite's result code: a full disk, a
// file that cannot be written, a file that is no database, a damaged file, a file another
// program is using, or the system failing to read or write it. The empty text for the other
// codes, whose engine description says enough.
std::string failureCause(const DbError& error);

// The cause followed by the engine's own description, or the description alone.
std::string describeFailure(const DbError& error);

}  // namespace tarnwick
