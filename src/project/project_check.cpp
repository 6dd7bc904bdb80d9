/*
 * Decides whether a project database can be opened. A fixed list of row-count queries says whether
 * the file passes, cannot be opened, or should get the repair offer, and range checks refuse dates
 * and a sheep counter the program cannot work with. checkProjectTables stops at the first failing
 * test and turns a DbError into NotOpenable. The other functions let DbError pass to the caller.
 * raiseSheepCounter leaves a counter beyond kLargestSheepCounter at the 32-bit maximum, which
 * checkProjectNumbers then refuses.
 */
#include "project/project_check.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "base/translatable.h"
#include "db/failure_cause.h"
#include "project/project_messages.h"
#include "base/day_number.h"
#include "base/ui.h"
#include "db/database.h"
#include "genetics/sheep_creation.h"
#include "session/project_state.h"

namespace tarnwick {
namespace {

// What an empty result means for one test.
enum class WhenEmpty { Allowed, NotOpenable, RepairWanted };

// A test passes when its query returns at least fewestRows rows; otherwise whenTooFew picks the
// outcome and tooFewMessage is shown.
struct TableTest {
    std::string_view query;
    int fewestRows;
    WhenEmpty whenTooFew;
    std::string_view tooFewMessage;
};

// Tests run in this order and the first failure ends the check. An empty Flocks table reports the
// no-records message, while one with 1 or 2 rows reports the three-record one. Entries with
// fewestRows 0 cannot fail on the count, so they only prove that the table and column exist.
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
    // A trailing semicolon would break the subquery, so it is dropped: "SELECT UserExpenseID FROM
    // UserExpenses;" is counted as SELECT Count(*) FROM (SELECT UserExpenseID FROM UserExpenses).
    if (query.ends_with(';')) query.remove_suffix(1);
    return db.scalar("SELECT Count(*) FROM (" + std::string(query) + ")").toInt64();
}

bool inWorkingYears(int day) { return day >= dayNumber(1900, 1, 1) && day <= dayNumber(9999, 12, 31); }

// The founders of a project that starts in 1900 are born before it.
constexpr int kFirstSheepYear = 1800;

struct SheepDates {
    const char* table;
    std::initializer_list<const char*> columns;
};

const SheepDates kSheepDates[] = {
    {"Ewes", {"Birthdate", "Exitdate", "LastLambed", "LastLambed2", "NextLambing"}},
    {"EweArchive", {"Birthdate", "Exitdate", "LastLambed", "LastLambed2", "NextLambing"}},
    {"Rams", {"Birthdate", "Exitdate"}},
    {"RamArchive", {"Birthdate", "Exitdate"}},
};

// The first sheep date column holding a day outside the years 1800 to 9999 (or text), as
// "Table.Column"; the empty text when there is none.
std::string sheepDateOutOfRange(Database& db) {
    // The bounds are day numbers joined as "low AND high", inclusive as BETWEEN is. NULL dates are
    // skipped, and in SQLite a value stored as text sorts above every number, so it is reported
    // too.
    const std::string range = std::to_string(dayNumber(kFirstSheepYear, 1, 1)) + " AND " +
                              std::to_string(dayNumber(9999, 12, 31));
    for (const auto& [table, columns] : kSheepDates)
        for (const char* column : columns) {
            const std::string where = std::string(column) + " IS NOT NULL AND " + column + " NOT BETWEEN " + range;
            if (db.scalar("SELECT Count(*) FROM " + std::string(table) + " WHERE " + where).toInt64() > 0)
                return std::string(table) + "." + column;
        }
    return {};
}

}  // namespace

ProjectCheck checkProjectTables(Database& db, Ui& ui, const std::string& source) {
    for (const TableTest& test : kTableTests) {
        std::int64_t rows = 0;
        try {
            // A missing table or column makes the count throw. That is shown as an unreadable file
            // and ends the check as NotOpenable.
            rows = rowsOf(db, test.query);
        } catch (const DbError& error) {
            ui.message(readDatabaseMessage(source, describeFailure(error)), Icon::Error);
            return ProjectCheck::NotOpenable;
        }
        if (rows >= test.fewestRows) continue;
        // Only the ProjectVariables test is NotOpenable, and it shows the shared empty-variables
        // message because its tooFewMessage is empty.
        if (test.whenTooFew == WhenEmpty::NotOpenable) {
            ui.message(emptyProjectVariablesMessage(), Icon::Error);
            return ProjectCheck::NotOpenable;
        }
        ui.message(std::string(test.tooFewMessage), Icon::Error);
        return ProjectCheck::RepairWanted;
    }
    return ProjectCheck::Passed;
}

std::int64_t highestSheepID(Database& db) {
    // Each inner Max is NULL for an empty table and the outer Max skips NULLs, so the result is
    // NULL only when all four tables are empty.
    const Value highest = db.scalar(
        "SELECT Max(ID) FROM (SELECT Max(SheepID) AS ID FROM Rams UNION ALL SELECT Max(SheepID) FROM Ewes "
        "UNION ALL SELECT Max(SheepID) FROM RamArchive UNION ALL SELECT Max(SheepID) FROM EweArchive)");
    return highest.isNull() ? 0 : highest.toInt64();
}

std::int32_t raiseSheepCounter(ProjectState& state, std::int64_t highestID) {
    const std::int32_t before = state.curSheepID;
    // A positive counter above every ID is kept. For example, counter 10 with highest 9 stays 10,
    // counter 5 with highest 9 becomes 10, and counter 0 with no sheep becomes 1.
    if (before > highestID && before >= 1) return before;
    const std::int64_t highest = std::max<std::int64_t>(highestID, 0);
    // Beyond the limit the counter is left for checkProjectNumbers to refuse.
    state.curSheepID = highest >= kLargestSheepCounter ? std::numeric_limits<std::int32_t>::max()
                                                       : static_cast<std::int32_t>(highest + 1);
    return before;
}

bool checkProjectNumbers(Database& db, const ProjectState& state, Ui& ui, const std::string& source) {
    std::string problem;
    const std::string sheepDate = sheepDateOutOfRange(db);
    // Only the first problem in this order is reported. The sheep dates are read before any of the
    // checks and may throw.
    if (!inWorkingYears(state.curDate))
        problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The current date (curDate) lies outside the years 1900 to 9999."));
    else if (!inWorkingYears(state.startDate))
        problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The start date (StartDate) lies outside the years 1900 to 9999."));
    else if (state.curSheepID > kLargestSheepCounter)
        problem = coreMessage(QT_TRANSLATE_NOOP("Core", "The sheep counter (curSheepID) is too near the largest number Tarnwick can hold."));
    else if (!sheepDate.empty())
        problem = coreMessage(QT_TRANSLATE_NOOP("Core", "A date in %1 lies outside the years 1800 to 9999."), {sheepDate});
    if (problem.empty()) return true;
    ui.message(numberOutOfRangeMessage(source, problem), Icon::Error);
    return false;
}

}  // namespace tarnwick
