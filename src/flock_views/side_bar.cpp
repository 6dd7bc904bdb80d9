/*
 * Gathers the side bar's figures from the project database, one Count(*) query per head count, and
 * builds the feed line and the outgrown-feed warning from them. Dates are day numbers, so today's
 * number is spliced into the SQL as text and compared with Birthdate and LastLambed directly.
 * Adults (status "A") and lambs (status "L") are counted apart, and feedText and
 * outgrewFeedWarning use only rams plus ewes.
 */
#include "flock_views/side_bar.h"

#include <algorithm>
#include <limits>

#include "base/translatable.h"
#include "base/day_number.h"
#include "db/database.h"
#include "report/feed_budget.h"

namespace tarnwick {
namespace {

// Prefixes "SELECT Count(*) " to the FROM clause given; a failing query is not caught here, so it
// leaves sideBarFigures.
int countRows(Database& db, const std::string& from) {
    return db.scalar("SELECT Count(*) " + from).toInt();
}

}  // namespace

SideBarFigures sideBarFigures(Database& db, int curDate, int startDate, const Conventions& conventions) {
    const std::string today = std::to_string(curDate);
    SideBarFigures figures;
    figures.date = conventions.date(curDate);
    // Every project starts on 1 January and every period run keeps the years aligned.
    figures.farmYear = calendarDate(curDate).year - calendarDate(startDate).year + 1;
    // Only adult ewes older than 219 + 219 = 438 days are counted, and only when LastLambed is
    // null or more than 365 days back; a ewe that lambed exactly 365 days ago is not counted.
    figures.ewesNotLambedInPastYear =
        countRows(db, "FROM Ewes WHERE ((Status = \"A\") AND (" + today + " - Birthdate > (219 + 219)) AND ((IsNull(LastLambed)) OR (" +
                          today + " - LastLambed > 365)))");
    // Sheep with any status other than "A" or "L" fall outside all four counts.
    figures.rams = countRows(db, "FROM Rams WHERE Status = \"A\"");
    figures.ewes = countRows(db, "FROM Ewes WHERE Status = \"A\"");
    figures.ramLambs = countRows(db, "FROM Rams WHERE Status = \"L\"");
    figures.eweLambs = countRows(db, "FROM Ewes WHERE Status = \"L\"");
    // When the feed figure is unknown, adultsFed stays empty and feedText gives the empty text; a
    // figure beyond the int range is clamped to its maximum rather than wrapped.
    if (const std::optional<std::int64_t> fed = adultSheepTheFarmFeeds(db))
        figures.adultsFed = static_cast<int>(std::min<std::int64_t>(*fed, std::numeric_limits<int>::max()));
    return figures;
}

std::string SideBarFigures::feedText() const {
    if (!adultsFed) return {};
    // Lambs do not count against the feed. Example: 400 rams and ewes with feed for 120 give over
    // = 280, "280 adults more than the feed".
    if (outgrewFeed()) {
        const int over = rams + ewes - *adultsFed;
        return coreMessage(over == 1 ? QT_TRANSLATE_NOOP("Core", "%1 adult more than the feed")
                                     : QT_TRANSLATE_NOOP("Core", "%1 adults more than the feed"),
                           {std::to_string(over)});
    }
    // The singular form is used only when the feed covers exactly one adult.
    return coreMessage(*adultsFed == 1 ? QT_TRANSLATE_NOOP("Core", "Feed for %1 adult") : QT_TRANSLATE_NOOP("Core", "Feed for %1 adults"),
                       {std::to_string(*adultsFed)});
}

std::string SideBarFigures::outgrewFeedWarning() const {
    // With no feed figure known, %2 reads 0.
    return coreMessage(QT_TRANSLATE_NOOP("Core", "The flock has grown past what the farm can feed: %1 adult sheep, and the "
                                          "pastures with the hay bought feed %2.\n\nThe feed the pastures lack is "
                                          "bought as hay, and the net farm income falls every year the flock stays "
                                          "this large. See \"Culling: keeping the flock to the farm\" in the guide "
                                          "(Help, F1)."),
                       {std::to_string(rams + ewes), std::to_string(adultsFed.value_or(0))});
}

}  // namespace tarnwick
