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

// Copies a working copy that a run left when it ended abnormally to backup, byte for byte
// with its journal beside the backup, so that nothing is lost even of a copy the database
// engine cannot read; the engine rolls back a write that never finished when the backup is
// opened. The working copy itself is left as it was. Throws std::filesystem::filesystem_error.
void copyLeftWorkingCopy(const std::string& workingCopy, const std::string& backup);

}  // namespace tarnwick
