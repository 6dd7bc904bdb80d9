#include "report/sheep_sales.h"

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "report/sheep_classes.h"
#include "session/session.h"

namespace tarnwick {
namespace {

// Fleece pounds of the adults of one table born before bornBefore, added sheep by sheep with
// the total rounded after each.
void addFleece(Session& session, std::string_view table, int bornBefore, std::int64_t& pounds) {
    Recordset fleeces = session.projectDb.OpenRecordset(
        "SELECT pheFleeceWeight FROM " + std::string(table) + " WHERE ((Status = \"A\") AND (? - Birthdate > 0))",
        {bornBefore});
    for (; !fleeces.eof(); fleeces.MoveNext()) {
        const double fleece = fleeces.field(0).toDouble() + 0.3 * session.random.NormalDeviate();
        pounds = roundHalfEven(static_cast<double>(pounds) + fleece);
    }
}

Dollars writeWool(Session& session, ReportLines& out, const Recordset& options, int bornBefore) {
    std::int64_t pounds = 0;
    addFleece(session, "Rams", bornBefore, pounds);
    addFleece(session, "Ewes", bornBefore, pounds);
    const Dollars woolIncome =
        roundHalfEven(static_cast<double>(pounds) * options["PriceFleece"].toDouble() / 100);
    out.line(std::string(40, ' ') + "! Pounds  ! Amount  !");
    out.line(PadText("--Wool Sales Total", 40) + PadNumber(pounds, 10) +
             MoneyText(static_cast<double>(woolIncome), 10));
    return woolIncome;
}

}  // namespace

SheepSalesResult WriteSheepSales(Session& session, ReportLines& out) {
    Database& db = session.projectDb;
    const int yearStart = session.state.curDate - 366;
    const Recordset options = farmOptionsRow(db, "SELECT * FROM FarmOptionsGeneral");
    const TableTally rams = tallySheep(db, "Rams", SheepListing::SoldInYear, yearStart);
    const TableTally ewes = tallySheep(db, "Ewes", SheepListing::SoldInYear, yearStart);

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
    result.woolIncome = writeWool(session, out, options, yearStart);
    out.endSection();
    return result;
}

}  // namespace tarnwick
