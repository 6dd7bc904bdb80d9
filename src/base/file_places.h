#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

// Where a file that replaces another must go, and whether the writer of a file left behind
// still runs.
namespace tarnwick {

// True when path names a file whose length is not 0. The empty text is false without asking
// the file system; an empty file counts as missing.
bool FileExists(const std::string& path);

// The file that writing to path replaces: path itself, or where its symbolic links lead (a
// link may lead to a file not yet there). Replacing the link instead would cut it off from
// the file it names. Throws std::filesystem::filesystem_error on a loop of links.
std::filesystem::path followLinks(const std::filesystem::path& path);

// Whether path names an existing file that must be written in place (a pipe, a terminal, a
// device) rather than replaced by a new regular file.
bool isStreamFile(const std::filesystem::path& path);

// What stands at path when it is something other than a regular file, as a message says it
// ("a folder", "a device", "a named pipe", "a socket"); the empty text for a regular file or
// nothing at all. Links are followed.
std::string nonRegularKind(const std::filesystem::path& path);

// Whether no process with this id exists any more. A process of another user counts as
// alive, and so does any id that cannot be asked about.
bool processIsGone(pid_t pid);

}  // namespace tarnwick
