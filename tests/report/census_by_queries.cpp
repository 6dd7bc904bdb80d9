#include "census_by_queries.h"

#include "report/sheep_census.h"

#include <string>
#include <string_view>

#include "db/row_key.h"
#include "db/database.h"

namespace tarnwick {
namespace {

// The SQL expression of a sheep's class: -1 for an adult (on the farm or culled), else the
// lamb class by currentWeight; null for a lamb without a weight, which is in no class.
constexpr std::string_view kSheepClassExpression =
    "CASE WHEN Status = \"A\" OR Status = \"C\" THEN -1 WHEN currentWeight < 50 THEN 0 "
    "WHEN currentWeight < 80 THEN 1 WHEN currentWeight < 120 THEN 2 WHEN currentWeight >= 120 THEN 3 END";

// Adds a group of the tally query (SheepClass, Sheep: their number, Weight: the sum of their
// currentWeight) to the tally.
void addToTally(const Recordset& group, TableTally& tally) {
    const Value& sheepClass = group["SheepClass"];
    if (sheepClass.isNull()) return;
    addToTally(sheepClass.toInt(), ClassTally{group["Sheep"].toInt(), group["Weight"].toInt64()}, tally);
}

// A condition in a SELECT list holds 1 where WHERE would take the row, else 0 or null.
bool holds(const Value& condition) { return condition.isInteger() && condition.toInt64() != 0; }

constexpr std::string_view kPeriodLamb = "((Birthdate > ?) AND (Birthdate < ?))";
constexpr std::string_view kShorn = "((Status = \"A\") AND (? - Birthdate > 0))";
constexpr std::string_view kGrowing = "((Birthdate > ?) AND (Birthdate < ?))";
constexpr std::string_view kLambed = "((LastLambed > ?) AND (LastLambed < ?))";
constexpr std::string_view kEligible =
    "(((Status = \"A\") OR (ExitDate > LastLambed)) AND ((LastLambed < ?) OR "
    "((LastLambed > ?) AND (LastLambed < ?)) OR ((LastLambed < ?) AND (LastLambed2 < ?))))";
constexpr std::string_view kLambedInYear = "((Status = \"A\") AND (LastLambed > ?))";

enum Column {
    kStatus, kExitDate, kBirthdate, kTrueWeaningWeight, kCurrentWeight, kPheWeaningWeight, kPheYearlingWeight,
    kPheFleeceWeight, kDamFlockID, kIsPeriodLamb, kIsShorn, kIsGrowing,
    // Ewes only
    kHasLambed, kIsEligible, kIsLambedInYear, kFlockID, kLambings
};

// The conditions the sections select rows by, joined by separator.
std::string conditions(bool ewes, std::string_view separator) {
    std::string text = std::string(kPeriodLamb) + std::string(separator) + std::string(kShorn) +
                       std::string(separator) + std::string(kGrowing);
    if (ewes)
        text += std::string(separator) + std::string(kLambed) + std::string(separator) + std::string(kEligible) +
                std::string(separator) + std::string(kLambedInYear);
    return text;
}

// The rows some section walks one by one, with a column per condition it selects them by.
std::string rowsStatement(const std::string& table, const std::string& rowKey) {
    const bool ewes = table == "Ewes";
    std::string sql =
        "SELECT Status, ExitDate, Birthdate, TrueWeaningWeight, currentWeight, pheWeaningWeight, pheYearlingWeight, "
        "pheFleeceWeight, CASE WHEN " + std::string(kPeriodLamb) +
        " THEN (SELECT FlockID FROM Ewes WHERE Ewes.SheepID = Lambs.DamID LIMIT 1) END, " + conditions(ewes, ", ");
    if (ewes) sql += ", FlockID, CASE WHEN LastLambed2 > ? THEN 2 ELSE 1 END";
    return sql + " FROM " + table + " AS Lambs WHERE " + conditions(ewes, " OR ") + " ORDER BY Lambs." + rowKey;
}

// The values of the conditions' parameters, in the order they appear in them.
std::vector<Value> conditionParameters(const ReportDays& d, bool ewes) {
    std::vector<Value> values = {d.periodStart, d.periodEnd, d.soldSince, d.growthStart, d.growthEnd};
    if (ewes)
        values.insert(values.end(), {d.periodStart, d.periodEnd, d.eligibleBefore, d.periodStart, d.periodEnd,
                                     d.periodEnd, d.eligibleBefore, d.lambingYear});
    return values;
}

std::vector<Value> rowsParameters(const ReportDays& d, bool ewes) {
    std::vector<Value> values = {d.periodStart, d.periodEnd};
    const std::vector<Value> selection = conditionParameters(d, ewes);
    values.insert(values.end(), selection.begin(), selection.end());
    if (ewes) values.emplace_back(d.lambingYear);
    values.insert(values.end(), selection.begin(), selection.end());
    return values;
}

void readRows(Database& db, const std::string& table, const ReportDays& days, SheepTableCensus& census) {
    const bool ewes = table == "Ewes";
    const std::string sql = rowsStatement(table, rowKeyName(db, table));
    db.forEachRow(sql, rowsParameters(days, ewes), [&](const RowView& row) {
        if (holds(row.field(kIsPeriodLamb)))
            census.periodLambs.push_back(
                {row.field(kStatus), row.field(kExitDate), row.field(kBirthdate), row.field(kDamFlockID)});
        if (holds(row.field(kIsShorn))) census.fleeceWeights.push_back(row.field(kPheFleeceWeight));
        if (holds(row.field(kIsGrowing)))
            census.growingLambs.push_back({row.field(kExitDate), row.field(kTrueWeaningWeight),
                                           row.field(kCurrentWeight), row.field(kPheWeaningWeight),
                                           row.field(kPheYearlingWeight), row.field(kBirthdate)});
        if (!ewes) return;
        if (holds(row.field(kHasLambed))) census.lambingFlocks.push_back(row.field(kFlockID));
        if (holds(row.field(kIsEligible))) census.eligibleFlocks.push_back(row.field(kFlockID));
        if (holds(row.field(kIsLambedInYear))) census.lambingsInYear += row.field(kLambings).toInt64();
    });
}

// Sorts one table's sheep on the farm and those that left in the year into value classes.
void readTallies(Database& db, std::string_view table, int soldSince, SheepTableCensus& census) {
    Recordset groups = db.OpenRecordset(
        "SELECT (Status IN (\"A\", \"L\")) AS OnFarm, " + std::string(kSheepClassExpression) +
            " AS SheepClass, COUNT(*) AS Sheep, COALESCE(SUM(currentWeight), 0) AS Weight FROM " + std::string(table) +
            " WHERE Status IN (\"A\", \"L\") OR (Status IN (\"C\", \"S\") AND (ExitDate >= ?)) "
            "GROUP BY OnFarm, SheepClass",
        {soldSince});
    for (; !groups.eof(); groups.MoveNext())
        addToTally(groups, holds(groups["OnFarm"]) ? census.onFarm : census.soldInYear);
}

}  // namespace

void countWithQueries(Database& db, SheepCensus& census) {
    for (const std::string table : {"Rams", "Ewes"}) {
        SheepTableCensus& tableCensus = table == "Rams" ? census.rams : census.ewes;
        readTallies(db, table, census.days.soldSince, tableCensus);
        readRows(db, table, census.days, tableCensus);
    }
}

}  // namespace tarnwick
