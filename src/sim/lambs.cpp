#include "sim/lambs.h"

#include <string>

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "db/row_key.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"
#include "sim/row_writer.h"

namespace tarnwick {
namespace {

// Risks of death per period of a lamb born in the period just simulated.
struct NewbornRisk {
    double atBirth;
    double laterInPeriod;
};
constexpr NewbornRisk kSingleRisk{0.06, 0.08};
constexpr NewbornRisk kLitterMateRisk{0.03, 0.18};

// Risks of death per period of an older lamb.
constexpr int kLambAgeLimit = 219;  // days; older lambs become adults
constexpr double kYoungLambDeathChance = 0.02;
constexpr double kOldLambDeathChance = 0.01;

// Young sheep that left the farm during the period are still weighed.
constexpr int kYoungLeaverAge = 292;

// Sixty-day and weaning weights are taken in the one run in which a lamb is 16 to 88 days old.
constexpr int kWeighingAgeAbove = 15;
constexpr int kWeighingAgeUpTo = 88;
constexpr double kSixtyDays = 60;

// A condition selected as a column holds 1 where WHERE would take the row.
bool isTrue(const Value& condition) { return condition.isInteger() && condition.toInt64() != 0; }

std::string youngLeaverCondition() {
    return "((ExitDate - Birthdate < " + std::to_string(kYoungLeaverAge) + ") AND (ExitDate > ?))";
}

struct Weaning {
    std::optional<double> sixtyDayWeight;  // with the weaning weight, in the one run at 16 to 88 days of age
    bool comesOfAge = false;
};

Weaning wean(int today, const Value& birthdate, const Value& birthWeight, std::int64_t weight) {
    const std::int64_t age = std::int64_t{today} - birthdate.toInt64();
    if (age > kWeighingAgeAbove && age <= kWeighingAgeUpTo)
        return {sixtyDayWeight(today - birthdate.toDouble(), birthWeight.toDouble(), static_cast<double>(weight)),
                false};
    return {std::nullopt, age > kLambAgeLimit};
}

// One lamb stage: the lambs of the table and then those born in this run (kept in memory)
// may die; the lambs and the young sheep that left during the period are weighed; each lamb
// then gets its sixty-day and weaning weights or comes of age. The table's rows are read in
// one pass and each changed row is written once after the deaths; the newborns are stored at
// the end, in the order of their birth, just as the births stage would have stored them.
class LambStage {
public:
    LambStage(Session& session, int sex)
        : session_(session),
          sex_(sex),
          table_(sex == kSexRam ? "Rams" : "Ewes"),
          key_(rowKeyName(session.projectDb, table_)),
          today_(session.state.curDate),
          leftAfter_(today_ - kOrbaPeriodDays) {}

    void run(std::vector<NewSheepRecord>& newborns) {
        Recordset sheep = session_.projectDb.OpenRecordset(
            "SELECT " + key_ + " AS RowKey, SheepID, Status, Birthdate, LitterSize, ExitDate, pheBirthWeight, "
                "pheWeaningWeight, pheYearlingWeight, pheMatureWeight, " + (sex_ == kSexEwe ? "MatedRamID" : "NULL") +
                ", (Status = \"L\"), " + youngLeaverCondition() + " FROM " + table_ + " WHERE (Status = \"L\") OR " +
                youngLeaverCondition() + " ORDER BY RowKey",
            {leftAfter_, leftAfter_});
        const std::vector<std::optional<int>> deaths = recordDeaths(sheep, newborns);
        weighAndWean(sheep, deaths);
        for (NewSheepRecord& lamb : newborns) weighAndWean(lamb);
        for (const NewSheepRecord& lamb : newborns) insertSheep(session_.projectDb, lamb);
    }

private:
    enum Column {
        kRowKey, kSheepID, kStatus, kBirthdate, kLitterSize, kExitDate, kPheBirth, kPheWeaning, kPheYearling,
        kPheMature, kMatedRamID, kIsLamb, kIsYoungLeaver
    };

    // Pass 1, in the order of the table and then of the newborns. The table's dead are
    // written at once: whether they are weighed is asked of their written rows. Returns each
    // row's day of death, if it died.
    std::vector<std::optional<int>> recordDeaths(Recordset& sheep, std::vector<NewSheepRecord>& newborns) {
        std::vector<std::optional<int>> deaths;
        RowWriter died(session_.projectDb, table_, key_, {"Status", "ExitDate"});
        for (; !sheep.eof(); sheep.MoveNext()) {
            deaths.emplace_back();
            if (!isTrue(sheep.field(kIsLamb))) continue;
            const std::int32_t lambID = sheep.field(kSheepID).toInt();
            const int litterSize = sheep.field(kLitterSize).toInt();
            const int birthdate = sheep.field(kBirthdate).toInt();
            deaths.back() = lambDeathDay(session_.random, today_, litterSize, birthdate);
            if (!deaths.back()) continue;
            died.write(sheep.field(kRowKey).toInt64(), {"D", *deaths.back()});
            recordDeparture(session_, lambID, sex_, sheep.field(kMatedRamID), "D");
        }
        for (NewSheepRecord& lamb : newborns) {
            const std::optional<int> death =
                lambDeathDay(session_.random, today_, lamb.litterSize, static_cast<int>(lamb.birthday));
            if (!death) continue;
            lamb.status = "D";
            lamb.exitDate = *death;
            recordDeparture(session_, lamb.sheep.newID, sex_, Value(), "D");
        }
        return deaths;
    }

    // Passes 2 and 3 for the table's rows, in its order.
    void weighAndWean(Recordset& sheep, const std::vector<std::optional<int>>& deaths) {
        Database& db = session_.projectDb;
        RowWriter weighed(db, table_, key_, {"currentWeight"});
        RowWriter weaned(db, table_, key_, {"currentWeight", "SixtyDayWeight", "TrueWeaningWeight"});
        RowWriter cameOfAge(db, table_, key_, {"currentWeight", "Status"});
        std::size_t index = 0;
        for (sheep.MoveFirst(); !sheep.eof(); sheep.MoveNext(), ++index) {
            const std::int64_t row = sheep.field(kRowKey).toInt64();
            const std::optional<int>& death = deaths[index];
            const bool lamb = isTrue(sheep.field(kIsLamb)) && !death;
            if (!lamb && !(death ? leftYoung(row) : isTrue(sheep.field(kIsYoungLeaver)))) continue;
            const Value status = death ? Value("D") : sheep.field(kStatus);
            const Value exitDate = death ? Value(*death) : sheep.field(kExitDate);
            const WeighingFields fields{status,                 sheep.field(kBirthdate),  exitDate,
                                        sheep.field(kPheBirth), sheep.field(kPheWeaning), sheep.field(kPheYearling),
                                        sheep.field(kPheMature)};
            const std::int64_t weight = drawCurrentWeight(session_.random, fields, today_);
            const Weaning weaning = lamb ? wean(today_, sheep.field(kBirthdate), sheep.field(kPheBirth), weight)
                                         : Weaning{};
            if (weaning.sixtyDayWeight)
                weaned.write(row, {weight, *weaning.sixtyDayWeight, static_cast<double>(weight)});
            else if (weaning.comesOfAge)
                cameOfAge.write(row, {weight, "A"});
            else
                weighed.write(row, {weight});
        }
    }

    // Passes 2 and 3 for a newborn kept in memory.
    void weighAndWean(NewSheepRecord& lamb) {
        const bool dead = !lamb.exitDate.isNull();
        if (dead) {
            const std::int64_t exitDate = lamb.exitDate.toInt64();
            if (!(exitDate - lamb.birthday < kYoungLeaverAge && exitDate > leftAfter_)) return;
        }
        const Value birthdate(lamb.birthday);
        const Value birth(lamb.phe[kBirthWeight]), weaning(lamb.phe[kWeaningWeight]);
        const Value yearling(lamb.phe[kYearlingWeight]), mature(lamb.phe[kMatureWeight]);
        const WeighingFields fields{lamb.status, birthdate, lamb.exitDate, birth, weaning, yearling, mature};
        lamb.currentWeight = drawCurrentWeight(session_.random, fields, today_);
        if (dead) return;
        const Weaning weaned = wean(today_, birthdate, birth, lamb.currentWeight);
        if (weaned.sixtyDayWeight) {
            lamb.sixtyDayWeight = *weaned.sixtyDayWeight;
            lamb.trueWeaningWeight = static_cast<double>(lamb.currentWeight);
        } else if (weaned.comesOfAge) {
            lamb.status = "A";
        }
    }

    // Whether a lamb that died in pass 1 left young during the period, asked of its written row.
    bool leftYoung(std::int64_t row) {
        return isTrue(session_.projectDb.scalar(
            "SELECT " + youngLeaverCondition() + " FROM " + table_ + " WHERE " + key_ + " = ?", {leftAfter_, row}));
    }

    Session& session_;
    int sex_;
    std::string table_;
    std::string key_;
    int today_;
    int leftAfter_;
};

}  // namespace

void ProcessLambs(Session& session, int sex) {
    std::vector<NewSheepRecord> none;
    ProcessLambs(session, sex, none);
}

void ProcessLambs(Session& session, int sex, std::vector<NewSheepRecord>& newborns) {
    if (sex != kSexRam && sex != kSexEwe) {
        session.ui.message("ERROR: an invalid sex was given to the ProcessLambs procedure.", Icon::Error);
        return;
    }
    LambStage(session, sex).run(newborns);
}

double sixtyDayWeight(double age, double birthWeight, double currentWeight) {
    return Interpolate(kSixtyDays, 0, age, birthWeight, currentWeight);
}

std::optional<int> lambDeathDay(RandomSource& random, int today, int litterSize, int birthdate) {
    // In 64 bits: a birth date of a file edited by hand may lie anywhere an int reaches.
    const std::int64_t age = std::int64_t{today} - birthdate;
    if (age <= kOrbaPeriodDays) {
        const NewbornRisk risk = litterSize == 1 ? kSingleRisk : kLitterMateRisk;
        if (random.uniform() < risk.atBirth) return birthdate;
        if (random.uniform() < risk.laterInPeriod)
            return static_cast<int>(roundHalfEven(today - static_cast<double>(age) * random.uniform()));
        return std::nullopt;
    }
    const double chance = age <= kLambAgeLimit ? kYoungLambDeathChance : kOldLambDeathChance;
    if (random.uniform() < chance) return dayOfDeathInPeriod(random, today);
    return std::nullopt;
}

}  // namespace tarnwick
