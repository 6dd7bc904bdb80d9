/*
 * Builds the yearly feed section of the report from the farm options, the pastures and a sheep
 * census, and writes its lines. WriteFeed prices the grain fed to ewes around lambing and to
 * growing lambs. It then weighs the digestible dry matter from pastures, bought hay and ewe grain
 * against what the adult flock needs. tradeHay turns that balance into hay bought or sold and
 * fills the hay amounts of the FeedResult, and writeFeedLines prints the table from the same
 * figures.
 */
#include "report/feed.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/translatable.h"
#include "base/numbers.h"
#include "report/feed_budget.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "session/session.h"

namespace tarnwick {
namespace {


// Pounds of grain mix fed in the year, kept unrounded so the printed tons and amounts come
// straight from them.
struct GrainPounds {
    double gestation = 0;
    double lactation = 0;
    double lambs = 0;
};

// Whole tons shown in the hay rows; the money for them is kept in FeedResult.
struct HayTrade {
    std::int64_t tonsBoughtShown = 0;
    std::int64_t tonsSoldShown = 0;
};

void reportMissingOptions(Session& session, const char* message) {
    session.ui.message(coreMessage(message), Icon::Error);
}

// Settles the DDM balance (pounds) by selling the surplus as hay or buying the shortage.
HayTrade tradeHay(const Recordset& options, const PastureYield& yield, std::int64_t balance, FeedResult& result) {
    const std::int64_t hayPurchased = options["HayPurchased"].toInt64();
    const double purchasedHayPrice = options["PricePurchasedHay"].toDouble();
    HayTrade trade;
    // A surplus in pounds is split: a third stays as it is and two thirds are scaled by hayRate /
    // pastureRate. The sum is turned into tons, then divided by hayRate. For balance 6000, hayRate
    // 0.5 and pastureRate 0.5: a = 2000, b = 4000, c = 3 tons and tonsSold = 6.0.
    if (balance > 0) {
        const double surplus = static_cast<double>(balance);
        const auto a = roundHalfEven(surplus * kOneThird);
        const auto b = roundHalfEven(surplus * kTwoThirds * ratioOrZero(yield.hayRate, yield.pastureRate));
        const auto c = roundHalfEven(static_cast<double>(checkedSum(a, b)) / kPoundsPerTon);
        const double tonsSold = roundToDecimals(ratioOrZero(static_cast<double>(c), yield.hayRate), 1);
        // The hay bought in the options is still paid for when there is a surplus. Sales are
        // priced on the one-decimal tons, while the row shows them rounded.
        result.hayExpense = roundHalfEven(purchasedHayPrice * static_cast<double>(hayPurchased));
        result.hayIncome = roundHalfEven(options["PriceSoldHay"].toDouble() * tonsSold);
        trade.tonsBoughtShown = hayPurchased;
        trade.tonsSoldShown = roundHalfEven(tonsSold);
    } else {
        // A zero or negative balance buys the shortage: the pounds are divided by hayRate and by
        // 2000, made positive and rounded. For -3000 and hayRate 0.5 that is 3 tons, added to
        // HayPurchased. hayIncome is not set here, and with hayRate 0 no tons are added.
        const auto tonsNeeded =
            roundHalfEven(std::fabs(ratioOrZero(static_cast<double>(balance), yield.hayRate) / kPoundsPerTon));
        result.hayExpense = roundHalfEven(purchasedHayPrice * static_cast<double>(checkedSum(hayPurchased, tonsNeeded)));
        trade.tonsBoughtShown = checkedSum(hayPurchased, tonsNeeded);
    }
    return trade;
}

// Tons and amount come from the unrounded pounds, so the three grain amounts may not add up
// exactly to the rounded grainExpense in the total.
void grainLine(ReportLines& out, std::string_view label, double pounds, double pricePerTon) {
    out.line(PadText(label, 40) + PadDecimal(pounds / kPoundsPerTon, 10, 1) +
             MoneyText(pricePerTon * pounds / kPoundsPerTon, 10));
}

void writeFeedLines(ReportLines& out, const GrainPounds& grain, double grainPrice, const HayTrade& trade,
                    const FeedResult& result) {
    out.line("Feed ******************************************");
    out.line();
    out.line(std::string(40, ' ') + "!  Tons   ! Amount  !");
    grainLine(out, "Grain Purchased (Gestation):", grain.gestation, grainPrice);
    grainLine(out, "Grain Purchased (Lactation):", grain.lactation, grainPrice);
    grainLine(out, "Grain Purchased (Growing Lambs):", grain.lambs, grainPrice);
    out.line(PadText("Tons of Hay Purchased:", 40) + PadNumber(trade.tonsBoughtShown, 10) +
             MoneyText(static_cast<double>(result.hayExpense), 10));
    out.line(PadText("Tons of Hay Sold:", 40) + PadNumber(trade.tonsSoldShown, 10) +
             MoneyText(static_cast<double>(result.hayIncome), 10));
    out.line();
    out.line(PadText("--Total Feed Expense:", 50) +
             MoneyText(static_cast<double>(checkedSum(result.grainExpense, result.hayExpense)), 10));
    out.line(PadText("--Total Feed Income:", 50) + MoneyText(static_cast<double>(result.hayIncome), 10));
    out.endSection();
}

// Widened to 64 bits before adding, so the two int counts cannot overflow in the sum.
std::int64_t adultSheep(const SheepCensus& census) {
    return static_cast<std::int64_t>(census.rams.onFarm.adults.count) + census.ewes.onFarm.adults.count;
}

}  // namespace

FeedResult WriteFeed(Session& session, ReportLines& out) {
    return WriteFeed(session, out, takeSheepCensus(session));
}

FeedResult WriteFeed(Session& session, ReportLines& out, const SheepCensus& census) {
    Database& db = session.projectDb;
    const Recordset options = db.OpenRecordset("SELECT * FROM FarmOptionsGeneral");
    Recordset pastures = db.OpenRecordset("SELECT * FROM FarmOptionsPasture");
    FeedResult result;
    // Both checks come before any line is written, so a missing table leaves the section out and
    // returns a default FeedResult.
    if (options.eof()) {
        reportMissingOptions(
            session, QT_TRANSLATE_NOOP("Core", "ERROR: there is no record in the FarmOptionsGeneral\rtable.\r\r"));
        return result;
    }
    if (pastures.eof()) {
        reportMissingOptions(
            session,
            QT_TRANSLATE_NOOP("Core", "ERROR: There are no pasture records in the FarmOptionPasture\rtable.\r\r"));
        return result;
    }

    const PastureYield yield = pastureYield(pastures);
    const std::int64_t tonsAvailable = availableTons(yield, options["HayPurchased"].toInt64());
    const double lambings = static_cast<double>(census.ewes.lambingsInYear);
    GrainPounds grain;
    // Days fed times daily pounds per ewe times lambings in the year, so a ewe that lambed twice
    // is fed twice.
    grain.gestation =
        options["DaysGrainMixFedBreeding"].toDouble() * options["EweGrainMixBreeding"].toDouble() * lambings;
    grain.lactation =
        options["DaysGrainMixFedLactating"].toDouble() * options["EweGrainMixLactating"].toDouble() * lambings;
    grain.lambs = options["GrainMixPerPoundGain"].toDouble() / 10 * lambGainInYear(session.ui, census);

    const double grainPrice = options["PricePurchasedGrain"].toDouble();
    result.grainExpense = roundHalfEven(grainPrice * (grain.gestation + grain.lactation + grain.lambs) / kPoundsPerTon);

    // The grain for lambs goes into their growth and adds no DDM to the budget.
    const auto available = roundHalfEven(static_cast<double>(tonsAvailable) * kPoundsPerTon +
                                         options["GrainDDM"].toDouble() / 100 * (grain.gestation + grain.lactation));
    // Need in pounds for every adult ram and ewe on the farm: for 100 adults and DailyDDM 40 it is
    // 100 × 4 × 365 = 146000.
    const auto needed =
        roundHalfEven(static_cast<double>(adultSheep(census)) * options["DailyDDM"].toDouble() / 10 * 365);
    const HayTrade trade = tradeHay(options, yield, available - needed, result);
    writeFeedLines(out, grain, grainPrice, trade, result);
    return result;
}

}  // namespace tarnwick
