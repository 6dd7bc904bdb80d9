#pragma once
#include <filesystem>
#include <string>

namespace tarnwick {

class Session;

// "Delete backups files": after the person agrees, deletes backup01.mdb to backup99.mdb of
// the application directory. Other files, and empty backup files, are left alone.
void deleteBackupFiles(Session& session);

// The first numbered backup of folder that FileExists does not find (an empty file counts as
// free), or the empty text when all of them are there.
std::string firstFreeBackup(const std::filesystem::path& folder);

// Copies a working copy that a run left when it ended abnormally to backup: through the
// database engine, which rolls back a write that never finished, or, when the engine cannot
// read it, byte for byte with its journal beside the backup, so that nothing of it is lost.
// The working copy itself is left as it was. Throws std::filesystem::filesystem_error.
void copyLeftWorkingCopy(const std::string& workingCopy, const std::string& backup);

}  // namespace tarnwick
