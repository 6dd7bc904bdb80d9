#include "flock_views/side_bar.h"

#include "base/day_number.h"
#include "db/database.h"

namespace tarnwick {
namespace {

int countRows(Database& db, const std::string& from) {
    return db.scalar("SELECT Count(*) " + from).toInt();
}

}  // namespace

SideBarFigures sideBarFigures(Database& db, int curDate, int startDate) {
    const std::string today = std::to_string(curDate);
    SideBarFigures figures;
    figures.date = formatDate(curDate);
    // Every project starts on 1 January and every period run keeps the years aligned.
    figures.farmYear = calendarDate(curDate).year - calendarDate(startDate).year + 1;
    figures.ewesNotLambedInPastYear =
        countRows(db, "FROM Ewes WHERE ((Status = \"A\") AND (" + today + " - Birthdate > (219 + 219)) AND ((IsNull(LastLambed)) OR (" +
                          today + " - LastLambed > 365)))");
    figures.rams = countRows(db, "FROM Rams WHERE Status = \"A\"");
    figures.ewes = countRows(db, "FROM Ewes WHERE Status = \"A\"");
    figures.ramLambs = countRows(db, "FROM Rams WHERE Status = \"L\"");
    figures.eweLambs = countRows(db, "FROM Ewes WHERE Status = \"L\"");
    return figures;
}

}  // namespace tarnwick
