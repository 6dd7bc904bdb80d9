/*
 * Converts day numbers to and from calendar dates by adding or subtracting whole days on
 * std::chrono's sys_days, so negative numbers give dates before the epoch.
 */
#include "base/day_number.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tarnwick {
namespace {
using namespace std::chrono;
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};
}  // namespace

int dayNumber(int y, int m, int d) {
    const sys_days date{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    return static_cast<int>((date - kEpoch).count());
}

int dayNumber(const CalendarDate& date) { return dayNumber(date.year, date.month, date.day); }

CalendarDate calendarDate(int number) {
    const year_month_day ymd{kEpoch + days{number}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string formatDate(int number) {
    const CalendarDate d = calendarDate(number);
    char text[16];
    // Zero-padded fields: day 36526 gives "01/01/2000".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
    return text;
}

int todayDayNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r converts in the local time zone without localtime's shared static result;
    // tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&now, &local);
    return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace tarnwick
