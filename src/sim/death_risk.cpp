/*
 * Gives adult sheep their chance of dying in one period, which grows with age, and draws the day
 * within the period on which a death falls.
 */
#include "sim/death_risk.h"

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "genetics/growth.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr double kDaysPerYear = 365.25;
constexpr double kAgeingStarts = 8 * kDaysPerYear;  // 2922 days
constexpr double kAgeingEnds = 15 * kDaysPerYear;   // 5478.75 days
constexpr double kOldAgeDeathChance = 0.95;

}  // namespace

double adultDeathChance(double ageInDays, double youngChance) {
    if (ageInDays < kAgeingStarts) return youngChance;
    if (ageInDays > kAgeingEnds) return kOldAgeDeathChance;
    // A straight line between the two ages; at 11.5 years (4200.375 days) a ewe's 0.01 becomes
    // halfway to 0.95, that is 0.48.
    return Interpolate(ageInDays, kAgeingStarts, kAgeingEnds, youngChance, kOldAgeDeathChance);
}

int dayOfDeathInPeriod(Session& session) { return dayOfDeathInPeriod(session.random, session.state.curDate); }

int dayOfDeathInPeriod(RandomSource& random, int today) {
    // A uniform draw u moves the day back by up to kOrbaPeriodDays, rounded half to even, so the
    // result ends at today.
    return static_cast<int>(roundHalfEven(today - kOrbaPeriodDays * random.uniform()));
}

}  // namespace tarnwick
