#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tarnwick {

class Database;

// The fourteen tables, in the order createTables makes them.
extern const std::array<std::string_view, 14> kTableNames;

// Executes the fourteen CREATE TABLE statements and adds the lookup indexes. A failing
// statement throws to the caller.
void createTables(Database& db);

// Non-unique indexes for the hot lookups by SheepID and MatedRamID. Safe to run again.
void ensureIndexes(Database& db);

// The text of the FarmOptionsGeneral CREATE TABLE statement.
std::string farmOptionsGeneralStatement();

}  // namespace tarnwick
