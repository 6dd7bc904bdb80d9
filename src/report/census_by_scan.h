#pragma once

namespace tarnwick {

class Database;
class HeldTable;
struct SheepCensus;

// Fills the census (its days set) from one pass over each sheep table held in memory, working
// out what the report's SQL conditions would select. That gives the same figures while
// every date, weight and ID is a whole number or null and every status is text or null, as
// Tarnwick stores them; at the first other value it throws DbError naming the table, the
// SheepID and the column, since its figures would differ from SQL's. Opening a project
// refuses such files first (project/content_check).
void countByScan(const HeldTable& ewes, const HeldTable& rams, SheepCensus& census);
// The same, the tables' columns it reads first loaded from the database.
void countByScan(Database& db, SheepCensus& census);

}  // namespace tarnwick
