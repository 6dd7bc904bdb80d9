/*
 * Checks that netFarmIncomeOfReport reads back the figure the report writes and rejects texts
 * without a readable one, and that readArchivedIncomes returns the dated archive rows in date
 * order.
 */
#include <gtest/gtest.h>

#include "report/annual_report.h"
#include "report/archived_incomes.h"
#include "report/net_farm_income.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using ArchivedIncomesTest = testing::ReportTest;

TEST_F(ArchivedIncomesTest, TheFigureReadBackIsTheOneTheReportWrote) {
    // The expenses of 2000000 exceed every receipt, so some bottom lines come out below zero; what
    // bottomLine holds after the call is the figure the parsed text must equal.
    for (const Dollars receipts : {Dollars{0}, Dollars{1}, Dollars{15000}, Dollars{1234567}}) {
        for (const Dollars expenses : {Dollars{0}, Dollars{9000}, Dollars{2000000}}) {
            ReportLines out;
            Dollars bottomLine = receipts;
            WriteNetFarmIncome(out, {receipts, 0}, 0, bottomLine, expenses, 500, 10);
            EXPECT_EQ(netFarmIncomeOfReport(out.text()), bottomLine) << receipts << " " << expenses;
        }
    }
    const AnnualReport whole = composeAnnualReport(session);
    EXPECT_EQ(netFarmIncomeOfReport(whole.text), whole.values.netFarmIncome);
}

// Each text lacks the leading dashes, a dollar amount, or has a non-digit or a doubled sign in the
// amount.
TEST_F(ArchivedIncomesTest, TextsWithoutAReadableFigure) {
    for (const char* text : {"", "Net Farm Income ****", "--Net Farm Income", "--Net Farm Income        $12x4",
                             "--Net Farm Income       --$5"})
        EXPECT_FALSE(netFarmIncomeOfReport(text)) << text;
}

TEST_F(ArchivedIncomesTest, ReportsAreReadInDateOrder) {
    const std::string line = "--Net Farm Income          -$42";
    execute("INSERT INTO ReportArchive VALUES (1, 37300, '" + line + "')");
    execute("INSERT INTO ReportArchive VALUES (2, 37100, 'text changed by hand')");
    execute("INSERT INTO ReportArchive VALUES (3, NULL, 'no date')");
    // Row 3 has a null date and is dropped; row 2 sorts first by its earlier date even though its
    // id is higher, and its edited text gives no dollars.
    const std::vector<ArchivedIncome> incomes = readArchivedIncomes(session.projectDb);
    ASSERT_EQ(incomes.size(), 2u);
    EXPECT_EQ(incomes[0].reportDate, 37100);
    EXPECT_FALSE(incomes[0].dollars);
    EXPECT_EQ(incomes[1].reportDate, 37300);
    EXPECT_EQ(incomes[1].dollars, -42);
}

}  // namespace
}  // namespace tarnwick
