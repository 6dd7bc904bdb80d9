#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

class Session;

// "Delete backups files": after the person agrees, deletes backup01.mdb to backup99.mdb of
// the application directory. Other files, and empty backup files, are left alone.
void deleteBackupFiles(Session& session);

// The first numbered backup of folder that FileExists does not find (an empty file counts as
// free), or the empty text when all of them are there.
std::string firstFreeBackup(const std::filesystem::path& folder);

// Copies a working copy that a run left when it ended abnormally to backup, so that nothing
// is lost even of a copy the database engine cannot read. A journal of an unfinished write is
// rolled back into the copy by SQLite, so that the backup is one file that can be opened,
// copied or saved on its own; only when SQLite cannot do that is the byte copy kept with its
// journal beside it. Returns the files kept, which must stay together. A folder without room
// for the copy is refused before anything is written; a failure leaves no backup. The
// working copy itself is left as it was. Throws std::filesystem::filesystem_error.
std::vector<std::string> copyLeftWorkingCopy(const std::string& workingCopy, const std::string& backup);

// A rescue of the working copy that failed is told once: a note beside the working copy
// remembers it, and later runs try again without a word until one succeeds or the working copy
// is gone. Whether the rescue of this working copy failed before; noting it; forgetting it.
bool rescueFailedBefore(const std::string& workingCopy);
void noteRescueFailed(const std::string& workingCopy);
void forgetRescueFailed(const std::string& workingCopy);

// For a rescue that kept more than one file, the line telling the person to keep them
// together; the empty text otherwise.
std::string keptFilesLine(const std::vector<std::string>& files);

}  // namespace tarnwick
