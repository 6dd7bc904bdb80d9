#pragma once

namespace tarnwick {

class Database;
struct SheepCensus;

// The reference the report's census is checked against: fills the census (its days set) with
// SQL queries that select and tally the rows with the report's own conditions, at four scans
// of the tables.
void countWithQueries(Database& db, SheepCensus& census);

}  // namespace tarnwick
