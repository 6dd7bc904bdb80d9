#pragma once

namespace tarnwick {

class Session;

// The working copy belongs to one running Tarnwick at a time: the session holds an exclusive
// lock on it from the moment it makes the file until the project is closed.

// Removes the working copy left by this session's previous project, or by an earlier run,
// with its journal. Throws when another running Tarnwick holds it, or when it cannot be
// removed.
void clearWorkingCopy(Session& session);

// Creates the empty working copy file and takes its lock. Throws on failure.
void claimWorkingCopy(Session& session);

// Opens the working copy as the project database, with the lookup indexes. Throws DbError.
void openWorkingCopy(Session& session);

// After a failed new or open: closes the project database, gives up the project file's lock
// and removes the working copy this session made, so that no project and no working copy are
// left behind.
void abandonWorkingCopy(Session& session);

// At the end: removes the working copy unless another running Tarnwick holds it. Errors are
// ignored.
void deleteWorkingCopyAtEnd(Session& session);

}  // namespace tarnwick
