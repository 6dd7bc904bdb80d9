#include "flock_views/side_bar.h"

#include <algorithm>
#include <limits>

#include "base/day_number.h"
#include "db/database.h"
#include "report/feed_budget.h"

namespace tarnwick {
namespace {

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
    figures.ewesNotLambedInPastYear =
        countRows(db, "FROM Ewes WHERE ((Status = \"A\") AND (" + today + " - Birthdate > (219 + 219)) AND ((IsNull(LastLambed)) OR (" +
                          today + " - LastLambed > 365)))");
    figures.rams = countRows(db, "FROM Rams WHERE Status = \"A\"");
    figures.ewes = countRows(db, "FROM Ewes WHERE Status = \"A\"");
    figures.ramLambs = countRows(db, "FROM Rams WHERE Status = \"L\"");
    figures.eweLambs = countRows(db, "FROM Ewes WHERE Status = \"L\"");
    if (const std::optional<std::int64_t> fed = adultSheepTheFarmFeeds(db))
        figures.adultsFed = static_cast<int>(std::min<std::int64_t>(*fed, std::numeric_limits<int>::max()));
    return figures;
}

std::string SideBarFigures::feedText() const {
    const auto adults = [](int count) { return std::to_string(count) + (count == 1 ? " adult" : " adults"); };
    if (!adultsFed) return {};
    if (outgrewFeed()) return adults(rams + ewes - *adultsFed) + " more than the feed";
    return "Feed for " + adults(*adultsFed);
}

std::string SideBarFigures::outgrewFeedWarning() const {
    return "The flock has grown past what the farm can feed: " + std::to_string(rams + ewes) +
           " adult sheep, and the pastures with the hay bought feed " + std::to_string(adultsFed.value_or(0)) +
           ".\n\nThe feed the pastures lack is bought as hay, and the net farm income falls every year the "
           "flock stays this large. See \"Culling: keeping the flock to the farm\" in the guide (Help, F1).";
}

}  // namespace tarnwick
