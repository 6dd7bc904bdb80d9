#include "report/census_by_scan.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/database.h"
#include "db/sheep_values.h"
#include "report/held_table.h"
#include "report/sheep_census.h"

namespace tarnwick {
namespace {

using Number = std::optional<std::int64_t>;  // a whole number, or null

// What SQL's comparisons give in a WHERE clause: true only when both sides are known.
bool greater(const Number& a, std::int64_t b) { return a && *a > b; }
bool less(const Number& a, std::int64_t b) { return a && *a < b; }
bool greater(const Number& a, const Number& b) { return a && b && *a > *b; }

// The columns read from both tables; the ewes' own ones follow.
enum Column {
    kSheepID, kStatus, kExitDate, kBirthdate, kDamID, kCurrentWeight, kTrueWeaningWeight, kPheWeaningWeight,
    kPheYearlingWeight, kPheFleeceWeight, kFlockID, kLastLambed, kLastLambed2, kColumnCount
};

constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "SheepID", "Status", "ExitDate", "Birthdate", "DamID", "currentWeight", "TrueWeaningWeight", "pheWeaningWeight",
    "pheYearlingWeight", "pheFleeceWeight", "FlockID", "LastLambed", "LastLambed2"};

// A row of a held sheep table, its fields by the census's own column numbers.
class Row {
public:
    Row(const HeldTable& table, const std::array<int, kColumnCount>& columns, std::size_t row)
        : table_(table), columns_(columns), row_(row) {}
    HeldTable::Type type(int column) const { return table_.type(row_, at(column)); }
    std::int64_t integer(int column) const { return table_.integer(row_, at(column)); }
    std::string_view text(int column) const { return table_.text(row_, at(column)); }
    Value field(int column) const { return table_.value(row_, at(column)); }
    const std::string& columnName(int column) const { return table_.columnName(at(column)); }

private:
    int at(int column) const { return columns_[static_cast<std::size_t>(column)]; }
    const HeldTable& table_;
    const std::array<int, kColumnCount>& columns_;
    std::size_t row_;
};

// One row's fields the conditions look at.
struct Fields {
    std::string_view status;  // the row's, while it is read
    bool hasStatus = false;
    Number sheepID, exitDate, birthdate, damID, currentWeight, lastLambed, lastLambed2;

    bool statusIs(std::string_view letter) const { return hasStatus && status == letter; }
};

bool readNumber(const Row& row, int column, Number& number) {
    switch (row.type(column)) {
    case HeldTable::Type::Integer: number = row.integer(column); break;
    case HeldTable::Type::Null: number.reset(); return true;
    default: return false;
    }
    return *number > -kWholeNumberLimit && *number < kWholeNumberLimit;
}

// Reads the row's fields. The column of the first value that is not one Tarnwick stores
// there, whose SQL comparisons C++ would not repeat exactly; nothing when there is none.
std::optional<int> readFields(const Row& row, bool ewes, Fields& fields) {
    const HeldTable::Type statusType = row.type(kStatus);
    if (statusType != HeldTable::Type::Text && statusType != HeldTable::Type::Null) return kStatus;
    fields.hasStatus = statusType == HeldTable::Type::Text;
    fields.status = fields.hasStatus ? row.text(kStatus) : std::string_view();
    fields.lastLambed.reset();
    fields.lastLambed2.reset();
    const std::pair<int, Number*> numbers[] = {{kSheepID, &fields.sheepID},
                                               {kExitDate, &fields.exitDate},
                                               {kBirthdate, &fields.birthdate},
                                               {kDamID, &fields.damID},
                                               {kCurrentWeight, &fields.currentWeight},
                                               {kLastLambed, &fields.lastLambed},
                                               {kLastLambed2, &fields.lastLambed2}};
    for (const auto& [column, number] : std::span(numbers).first(ewes ? 7 : 5))
        if (!readNumber(row, column, *number)) return column;
    return std::nullopt;
}

// COUNT(*) and SUM(currentWeight) of the sheep of one class, as the tally query groups them.
struct ClassSum {
    std::int64_t count = 0;
    std::int64_t weight = 0;
};

// The classes -1 (adults) to 3, by listing: on the farm, or left in the year.
class Tallies {
public:
    void add(bool onFarm, const Fields& sheep) {
        const std::optional<int> sheepClass = classOf(sheep);
        if (!sheepClass) return;
        ClassSum& sum = sums_[onFarm ? 0 : 1][static_cast<std::size_t>(*sheepClass + 1)];
        ++sum.count;
        if (sheep.currentWeight && __builtin_add_overflow(sum.weight, *sheep.currentWeight, &sum.weight))
            throw DbError("integer overflow");
    }

    void store(SheepTableCensus& census) const {
        for (int listing = 0; listing < 2; ++listing)
            for (int sheepClass = -1; sheepClass < kLambClasses; ++sheepClass) {
                const auto& listed = sums_[static_cast<std::size_t>(listing)];
                const ClassSum& sum = listed[static_cast<std::size_t>(sheepClass + 1)];
                if (sum.count == 0) continue;
                if (sum.count > std::numeric_limits<std::int32_t>::max()) throw DbError("Overflow");
                addToTally(sheepClass, {static_cast<int>(sum.count), sum.weight},
                           listing == 0 ? census.onFarm : census.soldInYear);
            }
    }

private:
    // -1 for an adult (on the farm or culled), else the LambClass by currentWeight; nothing for
    // a lamb without a weight, which is in no class.
    static std::optional<int> classOf(const Fields& sheep) {
        if (sheep.statusIs("A") || sheep.statusIs("C")) return -1;
        const Number& weight = sheep.currentWeight;
        if (!weight) return std::nullopt;
        if (*weight < 50) return 0;
        if (*weight < 80) return 1;
        if (*weight < 120) return 2;
        return 3;
    }

    std::array<std::array<ClassSum, kLambClasses + 1>, 2> sums_{};
};

// The period lambs' dams by SheepID, with the FlockID of each once it is found.
using DamFlocks = std::unordered_map<std::int64_t, std::optional<Value>>;

// Each dam's FlockID as "SELECT FlockID FROM Ewes WHERE Ewes.SheepID = DamID LIMIT 1" finds
// it: from the first ewe in the table with her SheepID. Only the few dams asked for are
// looked up, in a second pass over the ewes' IDs, instead of keeping every ewe of a large
// table in a map.
void findDamFlocks(const HeldTable& ewes, DamFlocks& dams) {
    if (dams.empty()) return;
    const int sheepID = ewes.column("SheepID"), flockID = ewes.column("FlockID");
    for (std::size_t row = 0; row < ewes.rowCount(); ++row) {
        if (ewes.removed(row) || ewes.type(row, sheepID) != HeldTable::Type::Integer) continue;
        if (const auto found = dams.find(ewes.integer(row, sheepID)); found != dams.end() && !found->second)
            found->second = ewes.value(row, flockID);
    }
}

// Reads one table into its census; each period lamb's DamID is kept for looking up once both
// tables are read.
class TableScan {
public:
    TableScan(const ReportDays& days, bool ewes, SheepTableCensus& census)
        : days_(days), ewes_(ewes), census_(census) {}

    void read(const HeldTable& table) {
        std::array<int, kColumnCount> columns{};
        for (int column = 0; column < (ewes_ ? kColumnCount : kFlockID); ++column)
            columns[static_cast<std::size_t>(column)] = table.column(kColumnNames[static_cast<std::size_t>(column)]);
        for (std::size_t at = 0; at < table.rowCount(); ++at) {
            if (table.removed(at)) continue;
            const Row row(table, columns, at);
            if (const std::optional<int> column = readFields(row, ewes_, fields_))
                throw DbError(
                    unusableSheepValueProblem(table.name(), row.field(kSheepID).toText(), row.columnName(*column)));
            take(row);
        }
        tallies_.store(census_);
    }

    void wantDams(DamFlocks& dams) const {
        for (const Number& dam : lambDams_)
            if (dam) dams.try_emplace(*dam);
    }

    void placeLambs(const DamFlocks& dams) {
        for (std::size_t i = 0; i < census_.periodLambs.size(); ++i) {
            const Number& dam = lambDams_[i];
            if (!dam) continue;
            if (const std::optional<Value>& flock = dams.at(*dam)) census_.periodLambs[i].damFlockID = *flock;
        }
    }

private:
    void take(const Row& row) {
        const Fields& f = fields_;
        const ReportDays& d = days_;
        if (f.statusIs("A") || f.statusIs("L"))
            tallies_.add(true, f);
        else if ((f.statusIs("C") || f.statusIs("S")) && f.exitDate && *f.exitDate >= d.soldSince)
            tallies_.add(false, f);
        if (greater(f.birthdate, d.periodStart) && less(f.birthdate, d.periodEnd)) {
            census_.periodLambs.push_back({row.field(kStatus), row.field(kExitDate), row.field(kBirthdate), Value()});
            lambDams_.push_back(f.damID);
        }
        if (f.statusIs("A") && f.birthdate && d.soldSince - *f.birthdate > 0)
            census_.fleeceWeights.push_back(row.field(kPheFleeceWeight));
        if (greater(f.birthdate, d.growthStart) && less(f.birthdate, d.growthEnd))
            census_.growingLambs.push_back({row.field(kExitDate), row.field(kTrueWeaningWeight),
                                            row.field(kCurrentWeight), row.field(kPheWeaningWeight),
                                            row.field(kPheYearlingWeight), row.field(kBirthdate)});
        if (ewes_) takeEwe(row);
    }

    void takeEwe(const Row& row) {
        const Fields& f = fields_;
        const ReportDays& d = days_;
        const bool lambedInPeriod = greater(f.lastLambed, d.periodStart) && less(f.lastLambed, d.periodEnd);
        if (lambedInPeriod) census_.lambingFlocks.push_back(row.field(kFlockID));
        const bool mayHaveLambed = f.statusIs("A") || greater(f.exitDate, f.lastLambed);
        const bool eligible = less(f.lastLambed, d.eligibleBefore) || lambedInPeriod ||
                              (less(f.lastLambed, d.periodEnd) && less(f.lastLambed2, d.eligibleBefore));
        if (mayHaveLambed && eligible) census_.eligibleFlocks.push_back(row.field(kFlockID));
        if (f.statusIs("A") && greater(f.lastLambed, d.lambingYear))
            census_.lambingsInYear += greater(f.lastLambed2, d.lambingYear) ? 2 : 1;
    }

    const ReportDays& days_;
    bool ewes_;
    SheepTableCensus& census_;
    Fields fields_;
    Tallies tallies_;
    std::vector<Number> lambDams_;
};

}  // namespace

void countByScan(Database& db, SheepCensus& census) {
    const std::vector<std::string_view> columns(kColumnNames.begin(), kColumnNames.end());
    const HeldTable ewes = HeldTable::load(db, "Ewes", columns);
    const HeldTable rams = HeldTable::load(db, "Rams", columns);
    countByScan(ewes, rams, census);
}

void countByScan(const HeldTable& eweTable, const HeldTable& ramTable, SheepCensus& census) {
    TableScan ewes(census.days, true, census.ewes);
    TableScan rams(census.days, false, census.rams);
    ewes.read(eweTable);
    rams.read(ramTable);
    DamFlocks dams;
    ewes.wantDams(dams);
    rams.wantDams(dams);
    findDamFlocks(eweTable, dams);
    ewes.placeLambs(dams);
    rams.placeLambs(dams);
}

}  // namespace tarnwick
