#pragma once
#include <optional>
#include <vector>

#include "genetics/sheep_creation.h"

namespace tarnwick {

class HeldFlock;
class RandomSource;
class Session;

// The lamb stages of a period run: ram lambs (sex 1) or ewe lambs (sex 2) may die, are
// weighed together with the young sheep of that sex that left during the period just
// simulated, get their sixty-day and weaning weights once, in the first run after 15 days of
// age, and become adults in the run in which they pass 219 days. Any other sex is reported
// and does nothing.
void ProcessLambs(Session& session, int sex);
// The same on the flock of a period run whose births stage kept its lambs of this sex in memory,
// in the order of their birth (sex 1 or 2): they die, are weighed and weaned after the lambs of the table, and are
// then stored.
void ProcessLambs(Session& session, HeldFlock& flock, int sex, std::vector<NewSheepRecord>& newborns);

// The death test of one lamb in the period just simulated, with risks by age and by whether
// it was a single: the day it dies, at birth or later in its birth period, or in a later
// period, if it does.
std::optional<int> lambDeathDay(RandomSource& random, int today, int litterSize, int birthdate);

// A lamb's weight at 60 days of age on the straight line from its birth weight to its weight
// at the given age in days.
double sixtyDayWeight(double age, double birthWeight, double currentWeight);

}  // namespace tarnwick
