/*
 * Works out the inputs of the feed budget. These are the pastures' yearly DDM yield, the tons
 * available with bought hay, how many adult sheep that supports, and the pounds lambs gained after
 * weaning in the year before the report date. Lamb gain is summed over both growing-lamb lists of
 * a sheep census. Each lamb is read into a Lamb and measured from its weaning day to the end of
 * its growth or of the report window.
 */
#include "report/feed_budget.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "calendar/lambing_calendar.h"
#include "genetics/growth.h"
#include "report/sheep_census.h"
#include "session/session.h"

namespace tarnwick {
namespace {

constexpr int kGrowthEndAge = 219;  // a lamb still on the farm is counted to this age
constexpr double kWeaningAge = 120;
constexpr double kYearlingAge = 365;

struct Lamb {
    int birthdate;
    std::optional<int> exitDate;
    double currentWeight;
    double weaningWeight;  // TrueWeaningWeight, or currentWeight before weaning
    double pheWeaningWeight;
    double pheYearlingWeight;
};

Lamb readLamb(const GrowingLamb& row) {
    Lamb lamb;
    lamb.birthdate = row.birthdate.toInt();
    if (!row.exitDate.isNull()) lamb.exitDate = row.exitDate.toInt();
    lamb.currentWeight = row.currentWeight.toDouble();
    lamb.weaningWeight = row.trueWeaningWeight.isNull() ? lamb.currentWeight : row.trueWeaningWeight.toDouble();
    lamb.pheWeaningWeight = row.pheWeaningWeight.toDouble();
    lamb.pheYearlingWeight = row.pheYearlingWeight.toDouble();
    return lamb;
}

// The lamb's weight on day, a day after weaning, read off its growth line.
double weightOnDay(const Lamb& lamb, int weaningDay, int day) {
    // Before the lamb is 120 days old the points are weaningWeight on weaningDay and
    // pheWeaningWeight at 120 days. From then on they are pheWeaningWeight and pheYearlingWeight
    // at 365 days.
    const double weaningAgeDay = lamb.birthdate + kWeaningAge;
    if (day < weaningAgeDay)
        return Interpolate(day, weaningDay, weaningAgeDay, lamb.weaningWeight, lamb.pheWeaningWeight);
    return Interpolate(day, weaningAgeDay, lamb.birthdate + kYearlingAge, lamb.pheWeaningWeight,
                       lamb.pheYearlingWeight);
}

double gainOfLamb(Ui& ui, const Lamb& lamb, int reportDate) {
    const int yearStart = reportDate - 365;
    const int endDay = lamb.exitDate ? *lamb.exitDate : lamb.birthdate + kGrowthEndAge;
    const int weaningDay = nextOrbaPeriod(ui, lamb.birthdate + 15);
    // A lamb whose end day falls on or before its weaning day, or on or before the first day of
    // the year, adds nothing.
    if (endDay <= weaningDay || endDay <= yearStart) return 0;

    // A lamb that left ends at its current weight; one still on the farm ends at the expected
    // weight for 219 days of age.
    const double endWeight =
        lamb.exitDate ? lamb.currentWeight
                      : Interpolate(kGrowthEndAge, kWeaningAge, kYearlingAge, lamb.pheWeaningWeight,
                                    lamb.pheYearlingWeight);
    // Weaned before the year began: only the growth from the year's first day counts.
    if (weaningDay < yearStart) return endWeight - weightOnDay(lamb, weaningDay, yearStart);
    // Still growing after the report date: the gain up to its current weight.
    if (endDay > reportDate) return lamb.currentWeight - lamb.weaningWeight;
    // Weaned and ended within the year: the whole gain after weaning. A lamb born on day 1000 with
    // no exit ends on day 1219; with report date 1300 it lands here if weaned between days 935 and
    // 1219.
    return endWeight - lamb.weaningWeight;
}

double gainInTable(Ui& ui, const std::vector<GrowingLamb>& lambs, int reportDate) {
    double gain = 0;
    for (const GrowingLamb& lamb : lambs) gain += gainOfLamb(ui, readLamb(lamb), reportDate);
    return gain;
}

}  // namespace

double ratioOrZero(double num, double den) { return den == 0 ? 0 : num / den; }

// Running totals are rounded after every row. One 10-acre pasture with PastureDDM 60, HayDDM 50
// and HayEquivilant 200 gives 12 pasture tons, 10 hay tons and rates 0.6 and 0.5. The recordset is
// left at its end.
PastureYield pastureYield(Recordset& pastures) {
    PastureYield yield;
    double pastureDdmAcres = 0;
    double hayDdmAcres = 0;
    for (; !pastures.eof(); pastures.MoveNext()) {
        const double size = pastures["PastureSize"].toDouble();
        const double pastureDdm = pastures["PastureDDM"].toDouble();
        const double hayDdm = pastures["HayDDM"].toDouble();
        const double hayEquivalent = pastures["HayEquivilant"].toDouble();
        yield.acres = roundHalfEven(static_cast<double>(yield.acres) + size);
        yield.pastureTons =
            roundHalfEven(static_cast<double>(yield.pastureTons) + pastureDdm / 100 * hayEquivalent / 100 * size);
        yield.hayTons = roundHalfEven(static_cast<double>(yield.hayTons) + hayDdm / 100 * hayEquivalent / 100 * size);
        pastureDdmAcres += pastureDdm / 100 * size;
        hayDdmAcres += hayDdm / 100 * size;
    }
    // Rates divide the unrounded DDM-acres by the rounded acres; no acres gives 0.
    yield.hayRate = ratioOrZero(hayDdmAcres, static_cast<double>(yield.acres));
    yield.pastureRate = ratioOrZero(pastureDdmAcres, static_cast<double>(yield.acres));
    return yield;
}

// Bought hay counts at the hay rate. With 12 pasture tons, 10 hay tons, hayRate 0.5 and 4 tons
// bought, hay = 12 and the result is 8 + 4 = 12 tons.
std::int64_t availableTons(const PastureYield& yield, std::int64_t hayPurchased) {
    const auto hay =
        roundHalfEven(static_cast<double>(yield.hayTons) + yield.hayRate * static_cast<double>(hayPurchased));
    return roundHalfEven(static_cast<double>(yield.pastureTons) * kTwoThirds + static_cast<double>(hay) * kOneThird);
}

// Unlike the feed section's supply, the DDM of ewe grain is not counted here.
std::optional<std::int64_t> adultSheepTheFarmFeeds(Database& db) {
    const Recordset options = db.OpenRecordset("SELECT HayPurchased, DailyDDM FROM FarmOptionsGeneral");
    Recordset pastures = db.OpenRecordset("SELECT * FROM FarmOptionsPasture");
    if (options.eof() || pastures.eof()) return std::nullopt;
    const double poundsPerSheep = options["DailyDDM"].toDouble() / 10 * 365;
    // Written as !(x > 0) so a zero, negative or NaN ration returns none instead of being divided
    // by.
    if (!(poundsPerSheep > 0)) return std::nullopt;
    const std::int64_t tons = availableTons(pastureYield(pastures), options["HayPurchased"].toInt64());
    // Truncated: 12 tons is 24000 pounds, which over 1460 per sheep is 16.4 and gives 16.
    return static_cast<std::int64_t>(static_cast<double>(tons) * kPoundsPerTon / poundsPerSheep);
}

std::int64_t lambingsInYear(Session& session) { return takeSheepCensus(session).ewes.lambingsInYear; }

double lambGainInYear(Session& session) { return lambGainInYear(session.ui, takeSheepCensus(session)); }

double lambGainInYear(Ui& ui, const SheepCensus& census) {
    const int d = census.days.reportDate;
    return gainInTable(ui, census.rams.growingLambs, d) + gainInTable(ui, census.ewes.growingLambs, d);
}

}  // namespace tarnwick
