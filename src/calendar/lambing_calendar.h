#pragma once

// The accelerated lambing calendar: every year falls into five Orba periods of 73 days, the
// fifth running to 31 December. Dates are day numbers.
namespace tarnwick {

class Session;
class Ui;

inline constexpr int kOrbaPeriodDays = 73;

// The day's position in its year, 1 January being day 1.
int DayOfYear(int date);

// The Orba period, 1 to 5, that contains the date; OrbaPeriod reports a date it cannot place.
int orbaPeriodOf(int date);
int OrbaPeriod(Ui& ui, int date);
int OrbaPeriod(Session& session, int date);

// The first day of the Orba period after the one that contains the date.
int nextOrbaPeriod(Ui& ui, int date);
int nextOrbaPeriod(Session& session, int date);

}  // namespace tarnwick
