#pragma once

namespace tarnwick {

class Session;

// Sheep that left the farm 730 days or more before the current date leave the sheep tables.
// ArchiveOldSheep first copies their rows to RamArchive and EweArchive; DeleteOldSheep only
// deletes. A database error ends either with a message, keeping the statements already done;
// the period run goes on.
void ArchiveOldSheep(Session& session);
void DeleteOldSheep(Session& session);

}  // namespace tarnwick
