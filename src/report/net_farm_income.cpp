/*
 * Writes the closing money sections of the report, each line a label, a whole-dollar amount and,
 * when there are adult ewes, the amount per ewe in dollars and cents. bottomLine is passed through
 * the three writers in turn: net farm income from the receipts, then less the unpaid family
 * labour, then less a return on equity, each subtraction using the rounded charge.
 */
#include "report/net_farm_income.h"

#include <string>
#include <string_view>

#include "base/numbers.h"
#include "report/farm_options_row.h"
#include "report/layout.h"
#include "report/report_lines.h"
#include "session/session.h"

namespace tarnwick {
namespace {

void columnHeader(ReportLines& out) { out.line(std::string(20, ' ') + "!  Amount   !  Per Ewe  !"); }

void figureLine(ReportLines& out, std::string_view label, double amount, int adultEwes) {
    // With no adult ewes the per-ewe column shows dashes instead of dividing by zero.
    const std::string perEwe = adultEwes == 0 ? "        ---" : MoneyText(amount / adultEwes, 12, true);
    out.line(PadText(label, 20) + MoneyText(amount, 12) + perEwe);
}

void figureLine(ReportLines& out, std::string_view label, Dollars amount, int adultEwes) {
    figureLine(out, label, static_cast<double>(amount), adultEwes);
}

}  // namespace

void WriteNetFarmIncome(ReportLines& out, const SheepSalesResult& sales, Dollars hayIncome, Dollars& bottomLine,
                        Dollars cashExpenses, Dollars depreciation, int adultEwes) {
    // The incoming bottomLine is kept as the receipts before it is replaced by the net farm income
    // below.
    const Dollars receipts = bottomLine;
    out.line("Net Farm Income ************************************");
    out.line();
    columnHeader(out);
    figureLine(out, "Sheep Sales", sales.sheepSalesIncome, adultEwes);
    figureLine(out, "Wool Sales", sales.woolIncome, adultEwes);
    figureLine(out, "Hay Sales", hayIncome, adultEwes);
    figureLine(out, "Total Cash Receipts", receipts, adultEwes);
    out.line();
    figureLine(out, "Total Cash Expenses", cashExpenses, adultEwes);
    out.line();
    figureLine(out, "--Net Cash Income", checkedDifference(receipts, cashExpenses), adultEwes);
    out.line();
    figureLine(out, "Depreciation", depreciation, adultEwes);
    out.line();
    // Receipts less both cash expenses and depreciation: 50000 less 30000 and 4000 gives 16000.
    bottomLine = checkedDifference(receipts, checkedSum(cashExpenses, depreciation));
    figureLine(out, "--Net Farm Income", bottomLine, adultEwes);
    out.endSection();
}

void WriteROLCM(Session& session, ReportLines& out, Dollars& bottomLine, int adultEwes) {
    const Recordset options =
        farmOptionsRow(session.projectDb, "SELECT FamilyLaborHours, FamilyLaborRate FROM FarmOptionsGeneral");
    // Rate times hours over 100: a rate of 12.5 and 400 hours give 50.
    const double familyLabor = options["FamilyLaborRate"].toDouble() * options["FamilyLaborHours"].toDouble() / 100;
    // The charge is rounded before it is subtracted, while the line below prints familyLabor
    // itself.
    bottomLine = checkedDifference(bottomLine, roundHalfEven(familyLabor));
    out.line("Return to unpaid operator's labor, **************************");
    out.line("capital & management (ROLCM)       **************************");
    out.line();
    columnHeader(out);
    figureLine(out, "Unpaid Family Labor", familyLabor, adultEwes);
    out.line();
    figureLine(out, "ROLCM", bottomLine, adultEwes);
    out.endSection();
}

void WriteROLM(Session& session, ReportLines& out, Dollars& bottomLine, Dollars equity, int adultEwes) {
    const Recordset options = farmOptionsRow(session.projectDb, "SELECT PercentageEquityReturn FROM FarmOptionsGeneral");
    // A percentage of 5 on an equity of 80000 gives 4000 to subtract.
    const double equityReturn = options["PercentageEquityReturn"].toDouble() * static_cast<double>(equity) / 100;
    bottomLine = checkedDifference(bottomLine, roundHalfEven(equityReturn));
    out.line("Return to operator's        ********************************");
    out.line("labor & management (ROLM)   ********************************");
    out.line();
    columnHeader(out);
    out.line(PadText("Possible Return", 20));
    figureLine(out, "  on Equity", equityReturn, adultEwes);
    out.line();
    figureLine(out, "ROLM", bottomLine, adultEwes);
    out.endSection();
}

}  // namespace tarnwick
