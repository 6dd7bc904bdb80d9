#pragma once

namespace tarnwick {

class Database;
struct SheepCensus;

// Fills the census (its days set) from one plain read of each sheep table, working out in
// memory what the report's SQL conditions would select. That gives the same figures while
// every date, weight and ID is a whole number or null and every status is text or null, as
// Tarnwick stores them; at the first other value it throws DbError naming the table, the
// SheepID and the column, since its figures would differ from SQL's. Opening a project
// refuses such files first (project/content_check).
void countByScan(Database& db, SheepCensus& census);

}  // namespace tarnwick
