#include "project/content_check.h"

#include <string_view>
#include <vector>

#include "base/day_number.h"
#include "base/translatable.h"
#include "db/database.h"
#include "db/sheep_values.h"
#include "session/project_state.h"

namespace tarnwick {
namespace {

// No trait, variance or threshold of a sheep comes near this; a larger value is a damaged or
// hand-edited file whose lambs would weigh billions of kilograms.
constexpr double kLargestGeneticValue = 1e6;

// Five periods of 73 days a year, the first on 1 January.
constexpr int kPeriodDays = 73;
constexpr int kPeriodsAYear = 5;

constexpr std::string_view kGeneticColumns[] = {"BirthWeight",  "WeaningWeight", "YearlingWeight", "MatureWeight",
                                                "FleeceWeight", "LitterSize",    "Fertility"};
constexpr std::string_view kSheepTables[] = {"Ewes", "Rams"};
constexpr const char* kStatusCodes = "'A', 'L', 'C', 'S', 'D'";

std::string geneticValueProblem(Database& db) {
    for (std::string_view column : kGeneticColumns) {
        const std::string name(column);
        // SQLite keeps a NaN as NULL and an infinity as a real, which abs() leaves infinite.
        const Value id = db.scalar("SELECT GeneticID FROM Genetics WHERE " + name + " IS NOT NULL AND (typeof(" +
                                   name + ") NOT IN ('integer', 'real') OR abs(" + name + ") > " +
                                   std::to_string(kLargestGeneticValue) + ") LIMIT 1");
        if (!id.isNull())
            return "Genetics, GeneticID " + id.toText() + ", column " + name +
                   ": the value is not a number within the range Tarnwick accepts (-1,000,000 to 1,000,000).";
    }
    return {};
}

std::string statusProblem(Database& db) {
    for (std::string_view table : kSheepTables) {
        const std::string name(table);
        Recordset rs = db.OpenRecordset("SELECT SheepID, Status FROM " + name +
                                        " WHERE Status IS NULL OR typeof(Status) <> 'text' OR Status NOT IN (" +
                                        kStatusCodes + ") LIMIT 1");
        if (rs.RecordCount() == 0) continue;
        const std::string status = rs["Status"].isNull() ? "nothing" : "\"" + rs["Status"].toText() + "\"";
        return name + ", SheepID " + rs["SheepID"].toText() + ", column Status: it holds " + status +
               ", which is none of the codes A, L, C, S and D.";
    }
    return {};
}

// The SQL condition of a column that holds something other than null or a whole number
// strictly within limit either side of zero (isStoredWholeNumber).
std::string notStoredWholeNumber(const std::string& column, const std::string& limit) {
    return column + " IS NOT NULL AND (typeof(" + column + ") <> 'integer' OR " + column + " <= -" + limit + " OR " +
           column + " >= " + limit + ")";
}

// A day, weight or ID of a sheep table that is not a whole number in the range Tarnwick stores.
std::string wholeNumberProblem(Database& db) {
    const std::string limit = std::to_string(kWholeNumberLimit);
    for (std::string_view table : kSheepTables) {
        std::vector<std::string_view> columns(kSheepWholeNumberColumns.begin(), kSheepWholeNumberColumns.end());
        if (table == "Ewes")
            columns.insert(columns.end(), kEweWholeNumberColumns.begin(), kEweWholeNumberColumns.end());
        std::string select = "SELECT SheepID";
        std::string unusable;
        for (std::string_view column : columns) {
            const std::string name(column);
            select += ", " + name;
            unusable += (unusable.empty() ? "(" : " OR (") + notStoredWholeNumber(name, limit) + ")";
        }
        const Recordset rs =
            db.OpenRecordset(select + " FROM " + std::string(table) + " WHERE " + unusable + " LIMIT 1");
        if (rs.RecordCount() == 0) continue;
        for (std::string_view column : columns)
            if (!isStoredWholeNumber(rs[std::string(column)]))
                return unusableSheepValueProblem(table, rs["SheepID"].toText(), column);
    }
    return {};
}

std::string sheepIDProblem(Database& db) {
    const std::string living = "SELECT SheepID FROM Ewes UNION ALL SELECT SheepID FROM Rams";
    if (db.scalar("SELECT Count(*) FROM (" + living + ") WHERE SheepID IS NULL").toInt64() > 0)
        return coreMessage(QT_TRANSLATE_NOOP("Core", "Ewes or Rams, column SheepID: a sheep has no SheepID."));
    const Value twice = db.scalar("SELECT SheepID FROM (" + living + ") GROUP BY SheepID HAVING Count(*) > 1 LIMIT 1");
    if (twice.isNull()) return {};
    return coreMessage(QT_TRANSLATE_NOOP("Core", "Ewes and Rams, column SheepID: SheepID %1 belongs to more than one sheep."),
                       {twice.toText()});
}

// Every period starts on 1 January or a whole number of 73-day steps after it.
bool onPeriodStart(int date) {
    const int sinceNewYear = date - dayNumber(calendarDate(date).year, 1, 1);
    return sinceNewYear % kPeriodDays == 0 && sinceNewYear / kPeriodDays < kPeriodsAYear;
}

std::string dateProblem(Database& db, const ProjectState& state) {
    if (state.curDate < state.startDate)
        return "ProjectVariables, column curDate: the current date " + formatDate(state.curDate) +
               " lies before the start date " + formatDate(state.startDate) + ".";
    if (!onPeriodStart(state.curDate))
        return "ProjectVariables, column curDate: the current date " + formatDate(state.curDate) +
               " is not the start of a period.";
    for (std::string_view table : kSheepTables) {
        const std::string name(table);
        const Value id =
            db.scalar("SELECT SheepID FROM " + name + " WHERE Birthdate > ? LIMIT 1", {state.curDate});
        if (!id.isNull())
            return name + ", SheepID " + id.toText() + ", column Birthdate: the sheep is born after the current date " +
                   formatDate(state.curDate) + ".";
    }
    return {};
}

}  // namespace

std::string firstContentProblem(Database& db, const ProjectState& state) {
    for (const std::string& problem : {geneticValueProblem(db), sheepIDProblem(db), statusProblem(db),
                                       wholeNumberProblem(db), dateProblem(db, state)})
        if (!problem.empty()) return problem;
    return {};
}

}  // namespace tarnwick
