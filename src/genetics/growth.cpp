/*
 * Turns a sheep's four-point growth curve into a whole-pound weight on a given day.
 * drawCurrentWeight rounds the age to whole days. curveWeight interpolates between the curve
 * points on either side of that age, adds a normal term and rounds. drawCurrentWeight then adds a
 * second normal term scaled to one percent of that weight and rounds again. The row overload first
 * derives the age from the row's status and dates.
 */
#include "genetics/growth.h"

#include "base/numbers.h"
#include "db/value.h"
#include "genetic_model/random_source.h"

namespace tarnwick {
namespace {

// Ages of the growth curve, in days.
constexpr double kWeaningAge = 120;
constexpr double kYearlingAge = 365;
constexpr double kMatureAge = 420;

// The whole-pound weight on the growth curve at an age in whole days, with its random term.
double curveWeight(RandomSource& random, const GrowthCurve& curve, double age) {
    // At one day or younger the birth weight is returned as is, with no random draw, so that sheep
    // consumes one deviate fewer.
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
    // Up to weaning the noise has standard deviation 1, after weaning 2. Past 420 days the weight
    // is the mature weight plus noise.
    return static_cast<double>(roundHalfEven(weight));
}

bool onFarm(const std::string& status) { return status == "L" || status == "A"; }

}  // namespace

double Interpolate(double x, double x0, double x1, double y0, double y1) {
    // With x=240, x0=120, x1=365, y0=60 and y1=100, the result is 60 + 40/245*120, about 79.6.
    if (x1 - x0 > 0.001) return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
    return (y0 + y1) / 2;
}

std::int64_t drawCurrentWeight(RandomSource& random, const GrowthCurve& curve, double ageInDays) {
    const double weight = curveWeight(random, curve, static_cast<double>(roundHalfEven(ageInDays)));
    // For a curve weight of 80 and a deviate of 1.5, the sum is 80 + 1.2 = 81.2, which rounds to
    // 81.
    return roundHalfEven(weight + random.NormalDeviate() * 0.01 * weight);
}

std::int64_t drawCurrentWeight(RandomSource& random, const WeighingFields& row, int today) {
    const double birthdate = row.birthdate.toDouble();
    // Status "L" or "A" counts as on the farm and ages to today less the offset. Any other status
    // ages to the exit date.
    const double age = onFarm(row.status.toText()) ? today - birthdate - kOnFarmAgeOffset
                                                   : row.exitDate.toDouble() - birthdate;
    const GrowthCurve curve{row.pheBirthWeight.toDouble(), row.pheWeaningWeight.toDouble(),
                            row.pheYearlingWeight.toDouble(), row.pheMatureWeight.toDouble()};
    return drawCurrentWeight(random, curve, age);
}

}  // namespace tarnwick
