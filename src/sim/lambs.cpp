#include "sim/lambs.h"

#include <string>

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "genetics/growth.h"
#include "genetics/traits.h"
#include "session/session.h"
#include "sim/death_risk.h"
#include "sim/disposal.h"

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

void recordLambDeaths(Session& session, const std::string& table, int sex) {
    Recordset lambs = session.projectDb.OpenRecordset("SELECT Birthdate, LitterSize, SheepID FROM " + table +
                                                      " WHERE (Status=\"L\")");
    for (; !lambs.eof(); lambs.MoveNext())
        LambDeath(session, lambs["SheepID"].toInt(), sex, lambs["LitterSize"].toInt(), lambs["Birthdate"].toInt());
}

void weighLambsAndYoungLeavers(Session& session, const std::string& table, int sex) {
    Recordset sheep = session.projectDb.OpenRecordset(
        "SELECT SheepID FROM " + table +
            " WHERE ((Status = \"L\") OR ((ExitDate - Birthdate < " + std::to_string(kYoungLeaverAge) +
            ") AND (ExitDate > ?)))",
        {session.state.curDate - kOrbaPeriodDays});
    for (; !sheep.eof(); sheep.MoveNext()) updateCurrentWeight(session, sheep["SheepID"].toInt(), sex);
}

void weanAndComeOfAge(Session& session, const std::string& table, int sex) {
    Recordset lambs = session.projectDb.OpenRecordset(
        "SELECT Status, SixtyDayWeight, TrueWeaningWeight, currentWeight, Birthdate, SheepID FROM " + table +
        " WHERE (Status = \"L\")");
    for (; !lambs.eof(); lambs.MoveNext()) {
        const int age = session.state.curDate - lambs["Birthdate"].toInt();
        if (age > kWeighingAgeAbove && age <= kWeighingAgeUpTo) {
            ComputeSixtyDayWeight(session, lambs["SheepID"].toInt(), sex);
            lambs.Edit();
            lambs.setField("TrueWeaningWeight", lambs["currentWeight"].toDouble());
            lambs.Update();
        } else if (age > kLambAgeLimit) {
            lambs.Edit();
            lambs.setField("Status", "A");
            lambs.Update();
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
    recordLambDeaths(session, table, sex);
    weighLambsAndYoungLeavers(session, table, sex);
    weanAndComeOfAge(session, table, sex);
}

void LambDeath(Session& session, std::int32_t sheepID, int sex, int litterSize, int birthdate) {
    RandomSource& random = session.random;
    const int today = session.state.curDate;
    const int age = today - birthdate;
    if (age <= kOrbaPeriodDays) {
        const NewbornRisk risk = litterSize == 1 ? kSingleRisk : kLitterMateRisk;
        if (random.uniform() < risk.atBirth) {
            DisposeSheep(session, sheepID, sex, birthdate, "D");
        } else if (random.uniform() < risk.laterInPeriod) {
            DisposeSheep(session, sheepID, sex, static_cast<int>(roundHalfEven(today - age * random.uniform())), "D");
        }
        return;
    }
    const double chance = age <= kLambAgeLimit ? kYoungLambDeathChance : kOldLambDeathChance;
    if (random.uniform() < chance) DisposeSheep(session, sheepID, sex, dayOfDeathInPeriod(session), "D");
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
                  Interpolate(kSixtyDays, 0, age, lamb["pheBirthWeight"].toDouble(), lamb["CurrentWeight"].toDouble()));
    lamb.Update();
}

}  // namespace tarnwick
