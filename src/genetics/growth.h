#pragma once
#include <cstdint>

namespace tarnwick {

class RandomSource;
class Value;

// The straight line through (x0, y0) and (x1, y1) at x, extrapolated beyond the points and
// never clamped; the mean of y0 and y1 when the points are 0.001 or less apart in x.
double Interpolate(double x, double x0, double x1, double y0, double y1);

// A sheep on the farm is weighed as if this many days younger than it is.
inline constexpr double kOnFarmAgeOffset = 3;

// A sheep's weights at birth, weaning, yearling and mature age: its growth curve.
struct GrowthCurve {
    double birth, weaning, yearling, mature;
};

// The fields of a sheep's row that weighing reads, as stored.
struct WeighingFields {
    const Value& status;
    const Value& birthdate;
    const Value& exitDate;
    const Value& pheBirthWeight;
    const Value& pheWeaningWeight;
    const Value& pheYearlingWeight;
    const Value& pheMatureWeight;
};

// The currentWeight of a sheep of the given age in days on its growth curve, with the random
// terms of the curve and the day-to-day variation drawn from random.
std::int64_t drawCurrentWeight(RandomSource& random, const GrowthCurve& curve, double ageInDays);

// The same for a sheep's row on the given day: a sheep on the farm is weighed three days
// younger than it is, one that has left at its exit age. Throws DbError for a field that is
// not a number where one is needed.
std::int64_t drawCurrentWeight(RandomSource& random, const WeighingFields& row, int today);

}  // namespace tarnwick
