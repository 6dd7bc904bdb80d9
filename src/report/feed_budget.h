#pragma once
#include <cstdint>
#include <optional>

namespace tarnwick {

class Database;
class Recordset;
class Session;
class Ui;
struct SheepCensus;

inline constexpr double kPoundsPerTon = 2000;
// Evaluated once in double precision, before they multiply.
inline constexpr double kTwoThirds = 2.0 / 3;
inline constexpr double kOneThird = 1.0 / 3;

// What the pastures yield in a year, in tons of digestible dry matter (DDM), and the
// acre-weighted DDM fractions of pasture and hay.
struct PastureYield {
    std::int64_t acres = 0;
    std::int64_t pastureTons = 0;
    std::int64_t hayTons = 0;
    double pastureRate = 0;  // 0 when the pastures have no acres
    double hayRate = 0;
};

// Sums the rows of "SELECT * FROM FarmOptionsPasture".
PastureYield pastureYield(Recordset& pastures);

// Tons of DDM available in a year: two thirds of the grazing yield and one third of the hay
// yield with the purchased hay.
std::int64_t availableTons(const PastureYield& yield, std::int64_t hayPurchased);

// How many adult sheep the farm feeds for a year on its pastures and the hay it buys, as the
// feed section counts what they eat; none without farm options, pastures or a daily ration.
std::optional<std::int64_t> adultSheepTheFarmFeeds(Database& db);

// Lambings of adult ewes in the 365 days before the report date; a ewe that lambed twice in
// that time counts twice.
std::int64_t lambingsInYear(Session& session);

// Pounds the lambs born in the 584 to 73 days before the report date grew after weaning,
// counted within the last 365 days.
double lambGainInYear(Session& session);
double lambGainInYear(Ui& ui, const SheepCensus& census);

// num / den, or 0 where the pastures leave den at 0 and the budget has no meaning.
double ratioOrZero(double num, double den);

}  // namespace tarnwick
