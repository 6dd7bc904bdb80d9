#include "genetics/growth.h"

#include "base/numbers.h"
#include "genetics/traits.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Ages of the growth curve, in days.
constexpr double kWeaningAge = 120;
constexpr double kYearlingAge = 365;
constexpr double kMatureAge = 420;

// The whole-pound weight on the growth curve at an age in whole days, with its random term.
double curveWeight(RandomSource& random, const GrowthCurve& curve, double age) {
    if (age <= 1) return static_cast<double>(roundHalfEven(curve.birth));
    double weight;
    if (age <= kWeaningAge)
        weight = Interpolate(age, 0, kWeaningAge, curve.birth, curve.weaning) + random.NormalDeviate();
    else if (age <= kYearlingAge)
        weight =
            Interpolate(age, kWeaningAge, kYearlingAge, curve.weaning, curve.yearling) + 2 * random.NormalDeviate();
    else if (age <= kMatureAge)
        weight = Interpolate(age, kYearlingAge, kMatureAge, curve.yearling, curve.mature) + 2 * random.NormalDeviate();
    else
        weight = curve.mature + 2 * random.NormalDeviate();
    return static_cast<double>(roundHalfEven(weight));
}

// Columns of the weighing SELECT.
enum WeighingColumn { kStatus, kBirthdate, kExitDate, kPheBirth, kPheWeaning, kPheYearling, kPheMature };

bool onFarm(const std::string& status) { return status == "L" || status == "A"; }

}  // namespace

double Interpolate(double x, double x0, double x1, double y0, double y1) {
    if (x1 - x0 > 0.001) return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
    return (y0 + y1) / 2;
}

std::int64_t drawCurrentWeight(RandomSource& random, const GrowthCurve& curve, double ageInDays) {
    const double weight = curveWeight(random, curve, static_cast<double>(roundHalfEven(ageInDays)));
    return roundHalfEven(weight + random.NormalDeviate() * 0.01 * weight);
}

std::int64_t drawCurrentWeight(RandomSource& random, const WeighingFields& row, int today) {
    const double birthdate = row.birthdate.toDouble();
    const double age = onFarm(row.status.toText()) ? today - birthdate - kOnFarmAgeOffset
                                                   : row.exitDate.toDouble() - birthdate;
    const GrowthCurve curve{row.pheBirthWeight.toDouble(), row.pheWeaningWeight.toDouble(),
                            row.pheYearlingWeight.toDouble(), row.pheMatureWeight.toDouble()};
    return drawCurrentWeight(random, curve, age);
}

void updateCurrentWeight(Session& session, std::int32_t sheepID, int sex) {
    static const std::string ramSelect =
        "SELECT Status, Birthdate, ExitDate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, "
        "pheMatureWeight, currentWeight FROM Rams WHERE SheepID = ?";
    static const std::string eweSelect =
        "SELECT Status, Birthdate, ExitDate, pheBirthWeight, pheWeaningWeight, pheYearlingWeight, "
        "pheMatureWeight, currentWeight FROM Ewes WHERE SheepID = ?";
    Recordset rs = session.projectDb.OpenRecordset(sex == kSexRam ? ramSelect : eweSelect, {sheepID});
    if (rs.RecordCount() == 0) {
        session.ui.message("Error in updateCurrentWeight, SheepID is not valid.", Icon::Error);
        return;
    }
    const WeighingFields fields{rs.field(kStatus),     rs.field(kBirthdate),   rs.field(kExitDate),
                                rs.field(kPheBirth),   rs.field(kPheWeaning), rs.field(kPheYearling),
                                rs.field(kPheMature)};
    const std::int64_t weight = drawCurrentWeight(session.random, fields, session.state.curDate);
    rs.Edit();
    rs.setField("currentWeight", weight);
    rs.Update();
}

}  // namespace tarnwick
