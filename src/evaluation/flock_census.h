#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "evaluation/flock_records.h"

// How many rams, ewes and lambs the farm had at each period's end, told from the sheep's
// birth, purchase and exit dates alone.
namespace tarnwick {

class Database;

inline constexpr int kLambDays = 219;  // a sheep is a lamb until it is more than this old

struct CensusPoint {
    int day = 0;
    int rams = 0;   // adult rams
    int ewes = 0;   // adult ewes
    int lambs = 0;  // ram and ewe lambs
};

// The days the period runs of a project ended on: its start date, then one period run later
// each time, up to today. Just today when the start date is missing or after it.
std::vector<int> periodDates(int startDate, int today);

// The flock on each day, after the person's sales and purchases of that day: a sheep counts
// from the day it came to the farm (its purchase day when it was bought, else its birth)
// while it has not left by that day. days must be in increasing order.
std::vector<CensusPoint> flockCensus(std::span<const HeldSheep> sheep,
                                     const std::unordered_map<std::int32_t, int>& purchaseDays,
                                     std::span<const int> days);

// The purchase day of every sheep bought. Database failures throw DbError.
std::unordered_map<std::int32_t, int> readPurchaseDays(Database& db);

}  // namespace tarnwick
