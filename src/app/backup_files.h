#pragma once

namespace tarnwick {

class Session;

// "Delete backups files": after the person agrees, deletes backup01.mdb to backup99.mdb of
// the application directory. Other files, and empty backup files, are left alone.
void deleteBackupFiles(Session& session);

}  // namespace tarnwick
