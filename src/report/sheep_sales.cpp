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

// Fleece pounds of the adults of one table born before the year, added sheep by sheep with the
// total rounded after each.
void addFleece(Session& session, const std::vector<Value>& fleeceWeights, std::int64_t& pounds) {
    for (const Value& fleeceWeight : fleeceWeights) {
        const double fleece = fleeceWeight.toDouble() + 0.3 * session.random.NormalDeviate();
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
    const TableTally& rams = census.rams.soldInYear;
    const TableTally& ewes = census.ewes.soldInYear;

    out.line("Sheep Sales ****************************");
    out.line();
    out.line("Category    ! Number ! Market !  Value  !  Value  !  Total  !");
    out.line("            !        ! wt, lb !  $/lb   !per head !  value  !");
    SheepValueTable table(out, options);
    out.line();
    out.line("--Cull Adult Sheep");
    table.adultRow("Rams         ", rams.adults, "CullRamPrice");
    table.adultRow("Ewes         ", ewes.adults, "CullEwePrice");
    out.line();
    out.line("--Ram Lambs Sold");
    table.lambRows(rams.lambs);
    out.line();
    out.line("--Ewe Lambs Sold");
    table.lambRows(ewes.lambs);
    out.line();
    out.line("--Sheep Sales Total    " + std::string(27, ' ') + MoneyText(static_cast<double>(table.total()), 10));
    out.line();
    SheepSalesResult result;
    result.sheepSalesIncome = table.total();
    result.woolIncome = writeWool(session, out, options, census);
    out.endSection();
    return result;
}

}  // namespace tarnwick
