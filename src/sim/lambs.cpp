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

bool onFarm(const std::string& status) { return status == "L" || status == "A"; }

bool isLamb(const Value& status) { return status.isText() && status.toText() == "L"; }

double sixtyDayWeight(double age, double birthWeight, double currentWeight) {
    return Interpolate(kSixtyDays, 0, age, birthWeight, currentWeight);
}

// Pass 1: every lamb may die; the dead are written at once, so that the next pass sees them.
void recordLambDeaths(Session& session, const std::string& table, const std::string& key, int sex) {
    Database& db = session.projectDb;
    enum Column { kRowKey, kBirthdate, kLitterSize, kSheepID, kMatedRamID };
    Recordset lambs = db.OpenRecordset("SELECT " + key + " AS RowKey, Birthdate, LitterSize, SheepID, " +
                                       (sex == kSexEwe ? "MatedRamID" : "NULL") + " FROM " + table +
                                       " WHERE (Status=\"L\") ORDER BY RowKey");
    RowWriter died(db, table, key, {"Status", "ExitDate"});
    for (; !lambs.eof(); lambs.MoveNext()) {
        const std::int32_t lambID = lambs.field(kSheepID).toInt();
        const int litterSize = lambs.field(kLitterSize).toInt();
        const int birthdate = lambs.field(kBirthdate).toInt();
        const std::optional<int> death = lambDeathDay(session.random, session.state.curDate, litterSize, birthdate);
        if (!death) continue;
        died.write(lambs.field(kRowKey).toInt64(), {"D", *death});
        recordDeparture(session, lambID, sex, lambs.field(kMatedRamID), "D");
    }
}

// Passes 2 and 3: the lambs and the young sheep that left during the period are weighed, and
// each lamb then gets its sixty-day and weaning weights or comes of age. One write per row.
void weighAndWean(Session& session, const std::string& table, const std::string& key) {
    Database& db = session.projectDb;
    const int today = session.state.curDate;
    enum Column { kRowKey, kStatus, kBirthdate, kExitDate, kPheBirth, kPheWeaning, kPheYearling, kPheMature };
    Recordset sheep = db.OpenRecordset(
        "SELECT " + key + " AS RowKey, Status, Birthdate, ExitDate, pheBirthWeight, pheWeaningWeight, "
        "pheYearlingWeight, pheMatureWeight FROM " + table + " WHERE ((Status = \"L\") OR ((ExitDate - Birthdate < " +
            std::to_string(kYoungLeaverAge) + ") AND (ExitDate > ?))) ORDER BY RowKey",
        {today - kOrbaPeriodDays});
    RowWriter weighed(db, table, key, {"currentWeight"});
    RowWriter weaned(db, table, key, {"currentWeight", "SixtyDayWeight", "TrueWeaningWeight"});
    RowWriter cameOfAge(db, table, key, {"currentWeight", "Status"});
    for (; !sheep.eof(); sheep.MoveNext()) {
        const WeighingFields fields{sheep.field(kStatus),     sheep.field(kBirthdate),  sheep.field(kExitDate),
                                    sheep.field(kPheBirth),   sheep.field(kPheWeaning), sheep.field(kPheYearling),
                                    sheep.field(kPheMature)};
        const std::int64_t weight = drawCurrentWeight(session.random, fields, today);
        const std::int64_t row = sheep.field(kRowKey).toInt64();
        if (!isLamb(sheep.field(kStatus))) {
            weighed.write(row, {weight});
            continue;
        }
        const int age = today - sheep.field(kBirthdate).toInt();
        if (age > kWeighingAgeAbove && age <= kWeighingAgeUpTo) {
            const double exactAge = today - sheep.field(kBirthdate).toDouble();
            const double sixtyDays =
                sixtyDayWeight(exactAge, sheep.field(kPheBirth).toDouble(), static_cast<double>(weight));
            weaned.write(row, {weight, sixtyDays, static_cast<double>(weight)});
        } else if (age > kLambAgeLimit) {
            cameOfAge.write(row, {weight, "A"});
        } else {
            weighed.write(row, {weight});
        }
    }
}

}  // namespace

void ProcessLambs(Session& session, int sex) {
    if (sex != kSexRam && sex != kSexEwe) {
        session.ui.message("ERROR: an invalid sex was given to the ProcessLambs procedure.", Icon::Error);
        return;
    }
    const std::string table = sex == kSexRam ? "Rams" : "Ewes";
    const std::string key = rowKeyName(session.projectDb, table);
    recordLambDeaths(session, table, key, sex);
    weighAndWean(session, table, key);
}

std::optional<int> lambDeathDay(RandomSource& random, int today, int litterSize, int birthdate) {
    const int age = today - birthdate;
    if (age <= kOrbaPeriodDays) {
        const NewbornRisk risk = litterSize == 1 ? kSingleRisk : kLitterMateRisk;
        if (random.uniform() < risk.atBirth) return birthdate;
        if (random.uniform() < risk.laterInPeriod)
            return static_cast<int>(roundHalfEven(today - age * random.uniform()));
        return std::nullopt;
    }
    const double chance = age <= kLambAgeLimit ? kYoungLambDeathChance : kOldLambDeathChance;
    if (random.uniform() < chance) return dayOfDeathInPeriod(random, today);
    return std::nullopt;
}

void LambDeath(Session& session, std::int32_t sheepID, int sex, int litterSize, int birthdate) {
    if (const std::optional<int> day = lambDeathDay(session.random, session.state.curDate, litterSize, birthdate))
        DisposeSheep(session, sheepID, sex, *day, "D");
}

void ComputeSixtyDayWeight(Session& session, std::int32_t sheepID, int sex) {
    const std::string select = "SELECT SixtyDayWeight, pheBirthWeight, CurrentWeight, " +
                               std::string(sex == kSexRam ? "Status, ExitDate, Birthdate FROM Rams WHERE SheepID = ?"
                                                          : "Status, ExitDate, Birthdate FROM Ewes WHERE SheepID = ?");
    Recordset lamb = session.projectDb.OpenRecordset(select, {sheepID});
    const double end = onFarm(lamb["Status"].toText()) ? session.state.curDate : lamb["ExitDate"].toDouble();
    const double age = end - lamb["Birthdate"].toDouble();
    lamb.Edit();
    lamb.setField("SixtyDayWeight",
                  sixtyDayWeight(age, lamb["pheBirthWeight"].toDouble(), lamb["CurrentWeight"].toDouble()));
    lamb.Update();
}

}  // namespace tarnwick
