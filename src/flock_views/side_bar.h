#pragma once
#include <optional>
#include <string>

#include "base/conventions.h"

namespace tarnwick {

class Database;

// The figures of the main window's side bar: the simulation date and the head counts.
struct SideBarFigures {
    std::string date;  // in the date order of the conventions given
    int farmYear = 1;  // 1 in the project's first calendar year, 2 in the next, ...
    int rams = 0;
    int ewes = 0;
    int ramLambs = 0;
    int eweLambs = 0;
    int ewesNotLambedInPastYear = 0;  // adults over 438 days old that never lambed or not within 365 days
    std::optional<int> adultsFed;     // the adult sheep the pastures and bought hay feed, when known

    bool outgrewFeed() const { return adultsFed && rams + ewes > *adultsFed; }
    // "Feed for 120 adults", or when the flock is past it "506 adults more than the feed".
    std::string feedText() const;
    // The warning given once when the flock grows past what the farm feeds.
    std::string outgrewFeedWarning() const;
};

// Counts the flock of the open project on day curDate, for a project that started on
// startDate. Throws DbError.
SideBarFigures sideBarFigures(Database& db, int curDate, int startDate, const Conventions& conventions = {});

}  // namespace tarnwick
