#include <gtest/gtest.h>

#include "base/day_number.h"
#include "evaluation/flock_census.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

HeldSheep sheep(std::int32_t id, int sex, int birth, std::optional<int> exit = std::nullopt) {
    HeldSheep record;
    record.id = id;
    record.sex = sex;
    record.birthdate = birth;
    record.exitDate = exit;
    record.status = exit ? 'D' : 'A';
    return record;
}

TEST(FlockCensus, CountsFromArrivalUntilTheExitDay) {
    const std::vector<HeldSheep> flock = {
        sheep(1, kSexRam, 0),             // a lamb up to 219 days old, then a ram
        sheep(2, kSexEwe, 50, 300),       // leaves on a census day: not counted that day
        sheep(3, kSexEwe, -2000),         // bought on day 250
        sheep(4, kSexRam, 80, 301),       // an adult at exactly 220 days
        sheep(5, kSexEwe, 200),           // born on a census day: counted that day
    };
    const std::unordered_map<std::int32_t, int> bought = {{3, 250}};
    const std::vector<int> days = {100, 200, 300, 400};
    const std::vector<CensusPoint> census = flockCensus(flock, bought, days);
    ASSERT_EQ(census.size(), days.size());
    const std::vector<std::array<int, 3>> expected = {{0, 0, 3}, {0, 0, 4}, {2, 1, 1}, {1, 1, 1}};
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(census[i].day, days[i]);
        EXPECT_EQ((std::array<int, 3>{census[i].rams, census[i].ewes, census[i].lambs}), expected[i]) << days[i];
    }
}

TEST(FlockCensus, PeriodDatesFollowThePeriodRuns) {
    const int start = dayNumber(2001, 1, 1);
    const std::vector<int> year = periodDates(start, dayNumber(2002, 1, 1));
    ASSERT_EQ(year.size(), 6u);
    EXPECT_EQ(year[1], dayNumber(2001, 3, 15));
    EXPECT_EQ(year.back(), dayNumber(2002, 1, 1));
    // A date moved by other means still ends the list; a start after today gives today alone.
    EXPECT_EQ(periodDates(start, start + 100).back(), start + 100);
    EXPECT_EQ(periodDates(start + 10, start), std::vector<int>{start});
    EXPECT_EQ(periodDates(0, start), std::vector<int>{start});
}

}  // namespace
}  // namespace tarnwick
