#pragma once

namespace tarnwick {

class Session;

// Sheep that left the farm 730 days or more before the current date leave the sheep tables.
// ArchiveOldSheep first copies their rows to RamArchive and EweArchive; a database error
// ends it with a message, keeping the statements already done. DeleteOldSheep only deletes,
// and throws DbError on failure.
void ArchiveOldSheep(Session& session);
void DeleteOldSheep(Session& session);

}  // namespace tarnwick
