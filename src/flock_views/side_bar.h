#pragma once
#include <string>

namespace tarnwick {

class Database;

// The figures of the main window's side bar: the simulation date and the head counts.
struct SideBarFigures {
    std::string date;  // mm/dd/yyyy
    int farmYear = 1;  // 1 in the project's first calendar year, 2 in the next, ...
    int rams = 0;
    int ewes = 0;
    int ramLambs = 0;
    int eweLambs = 0;
    int ewesNotLambedInPastYear = 0;  // adults over 438 days old that never lambed or not within 365 days
};

// Counts the flock of the open project on day curDate, for a project that started on
// startDate. Throws DbError.
SideBarFigures sideBarFigures(Database& db, int curDate, int startDate);

}  // namespace tarnwick
