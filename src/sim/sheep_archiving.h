#pragma once

namespace tarnwick {

class HeldFlock;
class Session;

// Sheep that left the farm 730 days or more before the current date leave the sheep tables.
// ArchiveOldSheep first copies their rows to RamArchive and EweArchive; DeleteOldSheep only
// deletes. A database error ends either with a message, keeping the statements already done.
void ArchiveOldSheep(Session& session);
void DeleteOldSheep(Session& session);
// The same on the flock of a period run, whose rows leave the tables when the flock is
// written (a failure then stops the period or the run's write). An archive table that cannot
// take the rows ends ArchiveOldSheep with a message, keeping the rows copied before; the
// period goes on.
void ArchiveOldSheep(Session& session, HeldFlock& flock);
void DeleteOldSheep(Session& session, HeldFlock& flock);

}  // namespace tarnwick
