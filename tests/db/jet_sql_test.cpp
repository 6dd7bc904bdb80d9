/*
 * Checks `translateJet`, which rewrites Jet SQL for SQLite. `DELETE *` loses its star, and
 * `IsNull(x)` becomes `((x) IS NULL)`. Double-quoted strings become single-quoted with their inner
 * quotes re-escaped, `True` and `False` become 1 and 0, and Jet column types map to SQLite's. Text
 * inside single quotes, and words that merely contain True, stay as they are.
 */
#include <gtest/gtest.h>

#include "db/jet_sql.h"

namespace tarnwick {
namespace {

TEST(TranslateJet, Dialect) {
    const std::pair<const char*, const char*> cases[] = {
        {"DELETE * FROM Genetics", "DELETE FROM Genetics"},
        {"delete  *  from Flocks WHERE (IsNull(PastureName))", "DELETE from Flocks WHERE (((PastureName) IS NULL))"},
        {"SELECT * FROM Ewes WHERE (Status=\"A\")", "SELECT * FROM Ewes WHERE (Status='A')"},
        {"WHERE ((NOT IsNull(MatedRamID)) AND (Status = \"A\"))",
         "WHERE ((NOT ((MatedRamID) IS NULL)) AND (Status = 'A'))"},
        {"INSERT INTO T VALUES (\"it's \"\"x\"\"\")", "INSERT INTO T VALUES ('it''s \"x\"')"},
        {"UPDATE P SET AutoMate = True, ArchiveSheep = False", "UPDATE P SET AutoMate = 1, ArchiveSheep = 0"},
        {"SELECT TrueWeaningWeight FROM Rams", "SELECT TrueWeaningWeight FROM Rams"},
        {"SELECT 'DELETE * FROM x' FROM T", "SELECT 'DELETE * FROM x' FROM T"},
        {"CREATE TABLE T (A LONG, B BYTE, C STRING, D STRING(50), E TEXT (50), F DATE, G BIT, H DOUBLE, "
         "I LONGBINARY, J INTEGER);",
         "CREATE TABLE T (A INTEGER, B INTEGER, C TEXT, D TEXT(50), E TEXT (50), F INTEGER, G INTEGER, H REAL, "
         "I BLOB, J INTEGER);"},
    };
    // The input is echoed on failure so the failing case can be found.
    for (auto [jet, sqlite] : cases) EXPECT_EQ(translateJet(jet), sqlite) << jet;
}

}  // namespace
}  // namespace tarnwick
