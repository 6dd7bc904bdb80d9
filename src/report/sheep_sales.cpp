/*
 * Writes the Sheep Sales section. The sheep culled or sold in the year are priced with the cull
 * and lamb prices, and a wool line follows with fleece pounds drawn around each adult's stored
 * fleece weight. Both incomes are returned for the later sections.
 */
#include "report/sheep_sales.h"

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "report/sheep_classes.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// The total's label is padded with four spaces to the 23 characters writeSheepValueSection lines
// up.
constexpr SheepValueSection kSales{"Sheep Sales", "Market", "--Cull Adult Sheep", "CullRamPrice", "CullEwePrice",
                                   "--Ram Lambs Sold", "--Ewe Lambs Sold", "--Sheep Sales Total    "};

// Fleece pounds of the adults of one table born before the year, added sheep by sheep with the
// total rounded after each.
void addFleece(Session& session, const std::vector<Value>& fleeceWeights, std::int64_t& pounds) {
    for (const Value& fleeceWeight : fleeceWeights) {
        // Each fleece draws one deviate from session.random, scaled by 0.3. Rams are drawn before
        // ewes, so that order decides which draw goes to which sheep.
        const double fleece = fleeceWeight.toDouble() + 0.3 * session.random.NormalDeviate();
        // Rounding after each sheep differs from rounding once: two fleeces of 7.6 give 8, then
        // 16, where 15.2 would round to 15.
        pounds = roundHalfEven(static_cast<double>(pounds) + fleece);
    }
}

Dollars writeWool(Session& session, ReportLines& out, const Recordset& options, const SheepCensus& census) {
    std::int64_t pounds = 0;
    addFleece(session, census.rams.fleeceWeights, pounds);
    addFleece(session, census.ewes.fleeceWeights, pounds);
    const Dollars woolIncome =
        roundHalfEven(static_cast<double>(pounds) * options["PriceFleece"].toDouble() / 100);
    out.line(std::string(40, ' ') + "! Pounds  ! Amount  !");
    out.line(PadText("--Wool Sales Total", 40) + PadNumber(pounds, 10) +
             MoneyText(static_cast<double>(woolIncome), 10));
    return woolIncome;
}

}  // namespace

SheepSalesResult WriteSheepSales(Session& session, ReportLines& out) {
    return WriteSheepSales(session, out, takeSheepCensus(session));
}

SheepSalesResult WriteSheepSales(Session& session, ReportLines& out, const SheepCensus& census) {
    const Recordset options = farmOptionsRow(session.projectDb, "SELECT * FROM FarmOptionsGeneral");
    SheepSalesResult result;
    result.sheepSalesIncome =
        writeSheepValueSection(out, options, kSales, census.rams.soldInYear, census.ewes.soldInYear);
    // Separates the sheep total line from the wool lines.
    out.line();
    result.woolIncome = writeWool(session, out, options, census);
    out.endSection();
    return result;
}

}  // namespace tarnwick
