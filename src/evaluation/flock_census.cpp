#include "evaluation/flock_census.h"

#include <algorithm>
#include <limits>

#include "calendar/period_date.h"
#include "db/database.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

// Adds 1 to the counts of the days from first to last (positions, last excluded).
void countSpan(std::vector<int>& changes, std::size_t first, std::size_t last) {
    if (first >= last) return;
    ++changes[first];
    --changes[last];
}

// The position of the first day on or after day.
std::size_t firstFrom(std::span<const int> days, int day) {
    return static_cast<std::size_t>(std::lower_bound(days.begin(), days.end(), day) - days.begin());
}

}  // namespace

std::vector<int> periodDates(int startDate, int today) {
    std::vector<int> dates;
    if (startDate <= 0 || startDate > today) return {today};
    for (int date = startDate; date <= today; date = nextPeriodDate(date)) dates.push_back(date);
    if (dates.back() != today) dates.push_back(today);  // a date moved by other means
    return dates;
}

std::vector<CensusPoint> flockCensus(std::span<const HeldSheep> sheep,
                                     const std::unordered_map<std::int32_t, int>& purchaseDays,
                                     std::span<const int> days) {
    // Running sums over the days: each sheep is counted over the span of days it was a lamb
    // and the span it was an adult, so the work is one binary search per sheep.
    std::vector<int> rams(days.size() + 1), ewes(days.size() + 1), lambs(days.size() + 1);
    for (const HeldSheep& one : sheep) {
        const auto bought = purchaseDays.find(one.id);
        const int arrival = bought != purchaseDays.end() ? bought->second : one.birthdate;
        const int departure = one.exitDate.value_or(std::numeric_limits<int>::max());
        const std::size_t first = firstFrom(days, arrival);
        // Days on or after the exit day no longer count the sheep.
        const std::size_t end = departure == std::numeric_limits<int>::max() ? days.size() : firstFrom(days, departure);
        const std::size_t adultFrom = std::clamp(firstFrom(days, one.birthdate + kLambDays + 1), first, end);
        countSpan(lambs, first, std::max(first, adultFrom));
        countSpan(one.sex == kSexRam ? rams : ewes, adultFrom, end);
    }
    std::vector<CensusPoint> census;
    census.reserve(days.size());
    int ramCount = 0, eweCount = 0, lambCount = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        ramCount += rams[i];
        eweCount += ewes[i];
        lambCount += lambs[i];
        census.push_back({days[i], ramCount, eweCount, lambCount});
    }
    return census;
}

std::unordered_map<std::int32_t, int> readPurchaseDays(Database& db) {
    std::unordered_map<std::int32_t, int> days;
    for (Recordset rows = db.OpenRecordset("SELECT SheepID, PurchaseDate FROM SheepPurchases"); !rows.eof();
         rows.MoveNext())
        if (!rows["SheepID"].isNull() && !rows["PurchaseDate"].isNull())
            days[rows["SheepID"].toInt()] = rows["PurchaseDate"].toInt();
    return days;
}

}  // namespace tarnwick
