/*
 * Places day numbers in the five Orba periods of their year and finds where the next period
 * starts. orbaPeriodOf works from the day of the year; OrbaPeriod adds an error message through
 * the Ui, and nextOrbaPeriod relies on it. The Session overloads only pass on session.ui.
 */
#include "calendar/lambing_calendar.h"

#include "base/translatable.h"
#include "base/day_number.h"
#include "base/ui.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kPeriodsPerYear = 5;

int firstDayOfYear(int year) { return dayNumber(year, 1, 1); }

}  // namespace

int DayOfYear(int date) { return date - firstDayOfYear(calendarDate(date).year) + 1; }

int orbaPeriodOf(int date) {
    // Day 73 gives 72 / 73 + 1 = 1, day 74 gives 2, and day 365 gives 364 / 73 + 1 = 5.
    const int period = (DayOfYear(date) - 1) / kOrbaPeriodDays + 1;
    // Day 366 of a leap year would start a sixth period; the fifth runs to the year's end.
    return period > kPeriodsPerYear ? kPeriodsPerYear : period;
}

int OrbaPeriod(Ui& ui, int date) {
    const int period = orbaPeriodOf(date);
    if (period < 1) ui.message(QT_TRANSLATE_NOOP("Core", "ERROR: Error in retrieving Orba Period."), Icon::Error);
    return period;
}

int OrbaPeriod(Session& session, int date) { return OrbaPeriod(session.ui, date); }

int nextOrbaPeriod(Ui& ui, int date) {
    const int year = calendarDate(date).year;
    const int newYearsDay = firstDayOfYear(year);
    if (calendarDate(newYearsDay).day != 1)
        ui.message(QT_TRANSLATE_NOOP("Core", "ERROR in nextOrbaPeriod function"), Icon::Error);
    const int period = OrbaPeriod(ui, date);
    // The fifth period runs to 31 December, so newYearsDay + 5 * 73 would be day 366, which in a
    // leap year is still 31 December.
    if (period == kPeriodsPerYear) return firstDayOfYear(year + 1);
    return newYearsDay + period * kOrbaPeriodDays;
}

int nextOrbaPeriod(Session& session, int date) { return nextOrbaPeriod(session.ui, date); }

}  // namespace tarnwick
