/*
 * Builds the annual report text section by section and writes it to the report file. composeReport
 * runs every section in a fixed order on one ReportLines and collects what each section returns
 * into ReportValues, so later sections such as financing, depreciation and net income get the
 * figures of earlier ones. composeAnnualReport turns a NumberOverflow from the checked sums and
 * products into a DbError, so WriteAnnualReport has only one kind of failure to catch.
 * WriteAnnualReport removes the old file first, then converts the stored text to the shown form
 * before writing it.
 */
#include "report/annual_report.h"

#include <filesystem>
#include <system_error>

#include "base/day_number.h"
#include "base/numbers.h"
#include "report/capital_inventory.h"
#include "report/cost_sections.h"
#include "report/farm_options_row.h"
#include "report/feed.h"
#include "report/flock_statistics.h"
#include "report/net_farm_income.h"
#include "report/report_lines.h"
#include "report/sheep_census.h"
#include "report/sheep_inventory.h"
#include "report/sheep_sales.h"
#include "report/shown_report.h"
#include "report/text_file.h"
#include "session/session.h"

namespace tarnwick {

// farmOptionsRow gives the single FarmOptionsGeneral row. The three empty lines after the farm
// name set the header apart from the first section.
void WriteReportHeader(Session& session, ReportLines& out) {
    const Recordset farm = farmOptionsRow(session.projectDb, "SELECT FarmName FROM FarmOptionsGeneral");
    const std::string stars(57, '*');
    out.line(stars);
    out.line("Tarnwick Annual Report       " + formatDate(session.state.curDate));
    out.line(stars);
    out.line();
    out.line(farm["FarmName"].toText());
    out.emptyLines(3);
}

namespace {

// The census is taken once and shared by the sheep sections and feed. Financing must come after
// all four inventory sections, because it is handed their values.
AnnualReport composeReport(Session& session, const HeldSheepTables* held) {
    ReportLines out;
    ReportValues v;
    SheepCensus census = takeSheepCensus(session, held);
    v.adultEwes = census.ewes.onFarm.adults.count;
    WriteReportHeader(session, out);
    WriteFlockStatistics(out, census);
    v.sheepInventoryValue = WriteSheepInventory(session, out, census);
    v.sales = WriteSheepSales(session, out, census);
    v.farm = WriteFarmInventory(session, out);
    v.equipmentInventoryValue = WriteEquipmentInventory(session, out);
    v.buildingInventoryValue = WriteBuildingInventory(session, out);
    v.feed = WriteFeed(session, out, census);
    v.financing = WriteFinancing(session, out, v.farm.farmInventoryValue, v.sheepInventoryValue,
                                 v.buildingInventoryValue, v.equipmentInventoryValue);
    v.miscellaneousCosts = WriteMiscellaneousExpenses(session, out, v.adultEwes);
    v.depreciation = WriteDepreciation(session, out, v.buildingInventoryValue, v.equipmentInventoryValue);

    // Cash receipts are hay income, sheep sales and wool income. Cash expenses start from land
    // taxes and add hay, grain, interest and miscellaneous costs. Depreciation is not added here;
    // it is passed to net farm income on its own.
    v.cashReceipts = checkedSum(checkedSum(v.feed.hayIncome, v.sales.sheepSalesIncome), v.sales.woolIncome);
    v.cashExpenses = v.farm.landTaxes;
    for (const Dollars expense : {v.feed.hayExpense, v.feed.grainExpense, v.financing.totalInterest, v.miscellaneousCosts})
        v.cashExpenses = checkedSum(v.cashExpenses, expense);
    // bottomLine starts as the cash receipts and is passed by reference to the three writers in
    // turn. The figure each call leaves is recorded as that section's value and handed to the next
    // writer, so the order of these calls matters.
    Dollars bottomLine = v.cashReceipts;
    WriteNetFarmIncome(out, v.sales, v.feed.hayIncome, bottomLine, v.cashExpenses, v.depreciation, v.adultEwes);
    v.netFarmIncome = bottomLine;
    WriteROLCM(session, out, bottomLine, v.adultEwes);
    v.rolcm = bottomLine;
    WriteROLM(session, out, bottomLine, v.financing.equity, v.adultEwes);
    v.rolm = bottomLine;
    // When the caller supplied a spent slot, the census is moved out into it after its last use
    // here.
    if (held && held->spent) *held->spent = std::move(census);
    return {out.text(), v};
}

}  // namespace

// The overflow's message is kept as the DbError's text.
AnnualReport composeAnnualReport(Session& session, const HeldSheepTables* held) {
    try {
        return composeReport(session, held);
    } catch (const NumberOverflow& overflow) {
        throw DbError(overflow.what());
    }
}

ReportRun WriteAnnualReport(Session& session, const HeldSheepTables* held) {
    const std::string& path = session.paths.annualReportPath;
    ReportRun run;
    std::error_code ignored;
    // The error_code overload reports a missing file without throwing, so a first run with no old
    // report goes ahead.
    std::filesystem::remove(path, ignored);
    try {
        run.storedText = composeAnnualReport(session, held).text;
    } catch (const DbError& error) {
        run.errorDescription = error.description();
        return run;
    }
    // storedText keeps the form the archive stores, while text is the shownReport conversion into
    // the session's units and conventions.
    run.text = shownReport(run.storedText, session.units(), session.conventions);
    // writeTextFile sets errorDescription when it fails, and its result becomes written.
    run.written = writeTextFile(path, run.text, run.errorDescription);
    return run;
}

}  // namespace tarnwick
