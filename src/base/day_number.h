#pragma once
#include <string>

// Dates are whole day numbers: days since 30 December 1899 (1 January 2000 is 36526).
namespace tarnwick {

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const CalendarDate&) const = default;
};

int dayNumber(int year, int month, int day);
int dayNumber(const CalendarDate& date);
CalendarDate calendarDate(int dayNumber);

// "mm/dd/yyyy"
std::string formatDate(int dayNumber);

// Today on the local clock.
int todayDayNumber();

}  // namespace tarnwick
