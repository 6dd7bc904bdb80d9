/*
 * Checks the Net Farm Income, ROLCM and ROLM sections by comparing the written lines with rows of
 * label, amount and per-ewe amount. It also checks the bottom-line variable passed by reference.
 * WriteNetFarmIncome sets it to net farm income, then WriteROLCM and WriteROLM each subtract their
 * deduction from it. The tests call them in that order on the same variable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/net_farm_income.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;

// Builds one figure row: the label padded to 20, the amount right-aligned in 12 and the per-ewe
// amount right-aligned in 12, 44 characters in all.
std::string figure(const std::string& label, const std::string& amount, const std::string& perEwe) {
    return label + sp(20 - static_cast<int>(label.size())) + sp(12 - static_cast<int>(amount.size())) + amount +
           sp(12 - static_cast<int>(perEwe.size())) + perEwe;
}
const std::string kHeader = sp(20) + "!  Amount   !  Per Ewe  !";

using NetFarmIncomeTest = ReportTest;

TEST_F(NetFarmIncomeTest, NetCashAndNetFarmIncomePerEwe) {
    ReportLines out;
    Dollars bottomLine = 12000;
    // With 100 ewes each per-ewe figure is the amount over 100. Receipts are 7000 + 1000 + 4000 =
    // 12000, net cash is 12000 - 9000 = 3000, and after 1000 of depreciation net farm income is
    // 2000, which replaces the bottom line.
    WriteNetFarmIncome(out, {7000, 1000}, 4000, bottomLine, 9000, 1000, 100);

    const std::vector<std::string> expected = {
        "Net Farm Income ************************************",
        "",
        kHeader,
        figure("Sheep Sales", "$7000", "$70.00"),
        figure("Wool Sales", "$1000", "$10.00"),
        figure("Hay Sales", "$4000", "$40.00"),
        figure("Total Cash Receipts", "$12000", "$120.00"),
        "",
        figure("Total Cash Expenses", "$9000", "$90.00"),
        "",
        figure("--Net Cash Income", "$3000", "$30.00"),
        "",
        figure("Depreciation", "$1000", "$10.00"),
        "",
        figure("--Net Farm Income", "$2000", "$20.00"),
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);
    EXPECT_EQ(bottomLine, 2000);
}

TEST_F(NetFarmIncomeTest, ReturnsAfterFamilyLaborAndEquity) {
    ReportLines out;
    Dollars bottomLine = 2000;
    // ROLCM subtracts the unpaid family labor from the bottom line, so 2000 - 1750 leaves 250, and
    // over 3 ewes that is $83.33.
    WriteROLCM(session, out, bottomLine, 3);
    EXPECT_EQ(bottomLine, 250);  // 250 hours at 7 dollars: 1750
    WriteROLM(session, out, bottomLine, 50005, 3);
    EXPECT_EQ(bottomLine, 250 - 5000);  // 5000.5 rounds to the even 5000

    // The equity row shows the rounded $5000, but its per-ewe figure is worked from the unrounded
    // 5000.5. ROLM per ewe, -4750 / 3 = -1583.33, comes from the rounded bottom line.
    const std::vector<std::string> expected = {
        "Return to unpaid operator's labor, **************************",
        "capital & management (ROLCM)       **************************",
        "",
        kHeader,
        figure("Unpaid Family Labor", "$1750", "$583.33"),
        "",
        figure("ROLCM", "$250", "$83.33"),
        "",
        "",
        "",
        "Return to operator's        ********************************",
        "labor & management (ROLM)   ********************************",
        "",
        kHeader,
        "Possible Return     ",
        figure("  on Equity", "$5000", "$1666.83"),  // 5000.5 / 3 = 1666.8333
        "",
        figure("ROLM", "-$4750", "-$1583.33"),
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);
}

// With no ewes nothing is divided, and every per-ewe cell holds dashes instead of a dollar figure.
TEST_F(NetFarmIncomeTest, WithoutAdultEwesThePerEweFiguresAreDashes) {
    ReportLines out;
    Dollars bottomLine = 2000;
    WriteNetFarmIncome(out, {2000, 0}, 0, bottomLine, 0, 0, 0);
    WriteROLCM(session, out, bottomLine, 0);
    WriteROLM(session, out, bottomLine, 0, 0);
    int figureLines = 0;
    for (const auto& line : linesOf(out)) {
        // A dashed row is 43 characters, 20 + 12 + 11, one shorter than a row with a per-ewe
        // amount, so the length picks these rows out.
        if (line.size() != 43) continue;
        ++figureLines;
        EXPECT_EQ(line.substr(32), sp(8) + "---") << line;
    }
    // There are eight figure rows in Net Farm Income and two each in ROLCM and ROLM. The 20-wide
    // "Possible Return" line is not counted.
    EXPECT_EQ(figureLines, 8 + 2 + 2);
    EXPECT_EQ(lineStartingWith(linesOf(out), "Sheep Sales"), "Sheep Sales" + sp(9) + sp(7) + "$2000" + sp(8) + "---");
}

TEST_F(NetFarmIncomeTest, PerEweFiguresAreRoundedToCents) {
    ReportLines out;
    Dollars bottomLine = 2000;
    // 2000 over 3 ewes is 666.666…, printed to the cent as $666.67.
    WriteNetFarmIncome(out, {2000, 0}, 0, bottomLine, 0, 0, 3);
    EXPECT_EQ(lineStartingWith(linesOf(out), "Total Cash Receipts"), figure("Total Cash Receipts", "$2000", "$666.67"));
}

}  // namespace
}  // namespace tarnwick
