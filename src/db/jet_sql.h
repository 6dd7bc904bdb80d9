#pragma once
#include <string>
#include <string_view>

namespace tarnwick {

// Turns a statement written in the Jet dialect into SQLite's: "DELETE * FROM" becomes
// "DELETE FROM", double-quoted text constants become single-quoted ones, IsNull(x) becomes
// ((x) IS NULL), True and False become 1 and 0, and the type words of CREATE TABLE
// (LONG, BYTE, DOUBLE, DATE, BIT, STRING(n), LONGBINARY) get SQLite affinities.
std::string translateJet(std::string_view jetSql);

}  // namespace tarnwick
