#pragma once

namespace tarnwick {

class RandomSource;
class Session;

// The chance of death in one period of young adults (under 8 years).
inline constexpr double kYoungRamDeathChance = 0.0025;
inline constexpr double kYoungEweDeathChance = 0.01;

// An adult's chance of dying in one period at an age in days: the young chance up to 8
// years, rising in a straight line to 0.95 at 15 years, and 0.95 beyond.
double adultDeathChance(double ageInDays, double youngChance);

// A day of death spread evenly over the 73 days before the current date (today).
int dayOfDeathInPeriod(Session& session);
int dayOfDeathInPeriod(RandomSource& random, int today);

}  // namespace tarnwick
