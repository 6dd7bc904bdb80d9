/*
 * Steps a date one Orba period forward, moving the result by a day to keep period starts on 1
 * January.
 */
#include "calendar/period_date.h"

#include "base/day_number.h"
#include "calendar/lambing_calendar.h"

namespace tarnwick {

int nextPeriodDate(int date) {
    const int stepped = date + kOrbaPeriodDays;
    const CalendarDate calendar = calendarDate(stepped);
    // For example, day 293 of a leap year plus 73 lands on day 366, 31 December.
    if (calendar.month == 12 && calendar.day == 31) return stepped + 1;
    if (calendar.month == 1 && calendar.day == 2) return stepped - 1;
    return stepped;
}

}  // namespace tarnwick
