/*
 * Checks the lambing calendar's date arithmetic: day of year, the five Orba periods and the first
 * day of the next period. The cases place the period boundaries by day of year rather than by
 * calendar date. In a leap year, each boundary after February therefore falls one calendar day
 * earlier. For example, 15 March 2001 and 14 March 2000 are both day 74. Both period tests also
 * require that no message reaches the scripted UI.
 */
#include <gtest/gtest.h>

#include "base/day_number.h"
#include "calendar/lambing_calendar.h"
#include "support/scripted_ui.h"

namespace tarnwick {
namespace {

TEST(LambingCalendar, DayOfYearCountsFromTheFirstOfJanuary) {
    EXPECT_EQ(DayOfYear(dayNumber(2001, 1, 1)), 1);
    // 31 + 28 + 15 = 74 in a common year; the leap-year case below reaches 74 a day sooner, 31 +
    // 29 + 14.
    EXPECT_EQ(DayOfYear(dayNumber(2001, 3, 15)), 74);
    EXPECT_EQ(DayOfYear(dayNumber(2000, 3, 14)), 74);
    EXPECT_EQ(DayOfYear(dayNumber(2001, 12, 31)), 365);
    EXPECT_EQ(DayOfYear(dayNumber(2000, 12, 31)), 366);
}

TEST(LambingCalendar, OrbaPeriodsOfCommonAndLeapYears) {
    struct Case {
        CalendarDate date;
        int period;
    };
    testing::ScriptedUi ui;
    // The cases put the starts of periods 2, 3 and 5 at days 74, 147 and 293. 1900 is a common
    // year and 1899-12-30 is day 364, so both still fall in period 5.
    for (const Case& c : {Case{{2001, 1, 1}, 1}, Case{{2001, 3, 14}, 1}, Case{{2001, 3, 15}, 2},
                          Case{{2000, 3, 14}, 2}, Case{{2000, 3, 13}, 1}, Case{{2001, 5, 26}, 2},
                          Case{{2001, 5, 27}, 3}, Case{{2000, 5, 26}, 3}, Case{{2001, 8, 8}, 4},
                          Case{{2000, 8, 7}, 4}, Case{{2001, 10, 19}, 4}, Case{{2001, 10, 20}, 5},
                          Case{{2000, 10, 19}, 5}, Case{{2001, 12, 31}, 5}, Case{{2000, 12, 31}, 5},
                          Case{{1900, 12, 31}, 5}, Case{{1899, 12, 30}, 5}})
        EXPECT_EQ(OrbaPeriod(ui, dayNumber(c.date)), c.period)
            << c.date.month << "/" << c.date.day << "/" << c.date.year;
    EXPECT_TRUE(ui.messages.empty());
}

TEST(LambingCalendar, NextOrbaPeriodIsTheFirstDayOfTheFollowingPeriod) {
    struct Case {
        CalendarDate date, next;
    };
    testing::ScriptedUi ui;
    // After period 5 the next period starts on 1 January of the following year, as in the 20
    // October 2001 and 31 December 2000 cases.
    for (const Case& c : {Case{{2001, 1, 1}, {2001, 3, 15}}, Case{{2001, 3, 14}, {2001, 3, 15}},
                          Case{{2001, 3, 15}, {2001, 5, 27}}, Case{{2001, 10, 19}, {2001, 10, 20}},
                          Case{{2001, 10, 20}, {2002, 1, 1}}, Case{{2000, 1, 1}, {2000, 3, 14}},
                          Case{{2000, 8, 7}, {2000, 10, 19}}, Case{{2000, 12, 31}, {2001, 1, 1}}})
        EXPECT_EQ(nextOrbaPeriod(ui, dayNumber(c.date)), dayNumber(c.next))
            << c.date.month << "/" << c.date.day << "/" << c.date.year;
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tarnwick
