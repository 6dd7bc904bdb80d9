#pragma once

namespace tarnwick {

class Database;
struct SheepCensus;

// Fills the census (its days set) with SQL queries that select and tally the rows with the
// report's own expressions: right for any values the tables hold, at four scans of the tables.
void countWithQueries(Database& db, SheepCensus& census);

}  // namespace tarnwick
