#pragma once

namespace tarnwick {

class Database;
struct SheepCensus;

// Fills the census (its days set) from one plain read of each sheep table, working out in
// memory what the report's SQL conditions would select. That gives the same figures only
// while every date, weight and ID is a whole number or null and every status is text or null,
// as the program stores them; at the first other value it stops and returns false, and the
// census must then be taken with queries.
bool countByScan(Database& db, SheepCensus& census);

}  // namespace tarnwick
