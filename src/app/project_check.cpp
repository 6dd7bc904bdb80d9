/*
 * Runs a fixed list of row-count tests against a project database and stops at the first that
 * fails. A query error, or an empty ProjectVariables table, makes the project not openable. Too
 * few rows in an option or flock table asks for the repair offer instead. Each test's query is
 * wrapped in Count(*), so only a number comes back.
 */
#include "app/project_check.h"

#include <array>
#include <string_view>

#include "app/project_messages.h"
#include "base/ui.h"
#include "db/database.h"

namespace tarnwick {
namespace {

// What an empty result means for one test.
enum class WhenEmpty { Allowed, NotOpenable, RepairWanted };

// The query must return at least fewestRows rows; whenTooFew picks the outcome when it does not,
// and tooFewMessage is the text shown for RepairWanted.
struct TableTest {
    std::string_view query;
    int fewestRows;
    WhenEmpty whenTooFew;
    std::string_view tooFewMessage;
};

// Tests run in this order. Those needing 0 rows can fail only through a query error, which proves
// the table and column exist. Flocks is tested twice: an empty table stops at the first test with
// its own message, while 1 or 2 rows fail the second.
constexpr std::array<TableTest, 14> kTableTests = {{
    {"SELECT * FROM ProjectVariables", 1, WhenEmpty::NotOpenable, {}},
    {"SELECT FarmName FROM FarmOptionsGeneral", 1, WhenEmpty::RepairWanted,
     "ERROR: the FarmOptionsGeneral table has no records."},
    {"SELECT SheepID FROM HealthRecords", 0, WhenEmpty::Allowed, {}},
    {"SELECT SheepID FROM RamArchive", 0, WhenEmpty::Allowed, {}},
    {"SELECT SheepID FROM EweArchive", 0, WhenEmpty::Allowed, {}},
    {"SELECT ReportDate FROM ReportArchive", 0, WhenEmpty::Allowed, {}},
    {"SELECT SheepID FROM SheepPurchases", 0, WhenEmpty::Allowed, {}},
    {"SELECT FlockID FROM Flocks", 1, WhenEmpty::RepairWanted, "ERROR: the Flocks table has no records."},
    {"SELECT FlockID FROM Flocks", 3, WhenEmpty::RepairWanted, "ERROR: the Flocks table has less then 3 records."},
    {"SELECT EquipmentID FROM FarmOptionsEquipment", 1, WhenEmpty::RepairWanted,
     "ERROR: the FarmOptionsEquipment table has no records."},
    {"SELECT PastureID FROM FarmOptionsPasture", 1, WhenEmpty::RepairWanted,
     "ERROR: the FarmOptionsPasture table has no records."},
    {"SELECT SheepID FROM Ewes", 0, WhenEmpty::Allowed, {}},
    {"SELECT SheepID FROM Rams", 0, WhenEmpty::Allowed, {}},
    {"SELECT UserExpenseID FROM UserExpenses;", 0, WhenEmpty::Allowed, {}},
}};

// The rows a test's query returns, counted by the engine rather than read one by one; the
// count fails exactly when the query would (a missing table or column, an unreadable file).
std::int64_t rowsOf(Database& db, std::string_view query) {
    // A trailing semicolon would end the statement inside the parentheses, as with the
    // UserExpenses query, so it is cut off.
    if (query.ends_with(';')) query.remove_suffix(1);
    return db.scalar("SELECT Count(*) FROM (" + std::string(query) + ")").toInt64();
}

}  // namespace

ProjectCheck checkProjectTables(Database& db, Ui& ui, const std::string& source) {
    for (const TableTest& test : kTableTests) {
        std::int64_t rows = 0;
        try {
            rows = rowsOf(db, test.query);
        } catch (const DbError& error) {
            ui.message(readDatabaseMessage(source, error.description()), Icon::Error);
            return ProjectCheck::NotOpenable;
        }
        if (rows >= test.fewestRows) continue;
        // Only the ProjectVariables test is NotOpenable, and its tooFewMessage is empty, so the
        // dedicated message is shown instead.
        if (test.whenTooFew == WhenEmpty::NotOpenable) {
            ui.message(emptyProjectVariablesMessage(), Icon::Error);
            return ProjectCheck::NotOpenable;
        }
        // Returning here leaves the remaining tables untested.
        ui.message(std::string(test.tooFewMessage), Icon::Error);
        return ProjectCheck::RepairWanted;
    }
    return ProjectCheck::Passed;
}

}  // namespace tarnwick
