#pragma once
#include <string>

#include "base/conventions.h"
#include "base/units.h"

class QSettings;

// The person's own choices, kept in their settings file rather than in a project: the units a
// new project starts with, and how dates and amounts are written.
namespace tarnwick {

// The order of a date's day and month: the system's, or one the person fixed.
enum class DateOrderChoice { System, MonthFirst, DayFirst };

struct UserSettings {
    UnitSystem newProjectUnits = UnitSystem::Imperial;
    DateOrderChoice dateOrder = DateOrderChoice::MonthFirst;
    std::string currency = "$";
    char decimalPoint = '.';
    char thousandsSeparator = ',';  // '\0' for none

    // The conventions these choices give, the system's date order looked up now.
    Conventions conventions() const;
};

// The date order of the system's short date form (day first when its day comes before its month).
DateOrder systemDateOrder();

// Reads the choices from settings; a missing or unreadable entry keeps its default.
UserSettings loadUserSettings(QSettings& settings);
void saveUserSettings(QSettings& settings, const UserSettings& choices);

// The settings file of the person running the program.
QSettings& programSettings();

}  // namespace tarnwick
