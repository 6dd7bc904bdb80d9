/*
 * Checks the financing, miscellaneous expense and depreciation sections: their text, built here
 * with the fixture's sp and row padding helpers, and the interest, equity, cost and depreciation
 * totals the writers return. Several cases put amounts on half dollars to show where a sum is
 * rounded once and where each shown figure is rounded on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/cost_sections.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;
using testing::row;

class CostSectionsTest : public ReportTest {
protected:
    // Inserts a purchase for sheep 1 of the given sex, dated daysAgo days before d, at the given
    // weight; the tests insert several rows with this same id.
    void purchase(int sex, int daysAgo, int weight) {
        session.projectDb.Execute(
            "INSERT INTO SheepPurchases (SheepID, PurchaseSex, PurchaseDate, PurchaseWeight) VALUES (1, ?, ?, ?)",
            {sex, d - daysAgo, weight});
    }
};

TEST_F(CostSectionsTest, FinancingWithTheDefaultOptions) {
    ReportLines out;
    // The four figures are the land, sheep, building and equipment values: at the default 50%
    // financed, the 10001 of sheep gives 5000.5, and at 10% each amount yields a tenth as
    // interest.
    const FinancingResult result = WriteFinancing(session, out, 16000, 10001, 20000, 0);

    const std::vector<std::string> expected = {
        "Financing *************************************",
        "",
        sp(15) + "!   Land   !   Sheep  !Buildings !Equipment !",
        row("% Financed", 15, {{"50%", 11}, {"50%", 11}, {"50%", 11}, {"50%", 11}}),
        row("Amount", 15, {{"$8000", 11}, {"$5000", 11}, {"$10000", 11}, {"$0", 11}}),  // 5000.5 to 5000
        row("Interest Rate", 15, {{"10%", 11}, {"10%", 11}, {"10%", 11}, {"10%", 11}}),
        row("Interest", 15, {{"$800", 11}, {"$500", 11}, {"$1000", 11}, {"$0", 11}}),
        "",
        row("--Total Interest", 26, {{"$2300", 11}}),
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);
    EXPECT_EQ(result.totalInterest, 2300);
    EXPECT_EQ(result.equity, 23000);  // 8000 + 5000.5 + 10000 + 0, rounded once to the even 23000
}

TEST_F(CostSectionsTest, FinancingOfKindsWithTheirOwnRates) {
    // Land is left unfinanced and sheep fully financed; buildings keep 50% but at 15%, and
    // equipment takes 25% at 7%, so each column uses its own share and rate.
    execute("UPDATE FarmOptionsGeneral SET LandPercentageFinanced = 0, SheepPercentageFinanced = 100, "
            "BuildingInterestRate = 15, EquipmentPercentageFinanced = 25, EquipmentInterestRate = 7");
    ReportLines out;
    const FinancingResult result = WriteFinancing(session, out, 1000, 301, 999, 30);
    const auto lines = linesOf(out);
    EXPECT_EQ(lines[4], row("Amount", 15, {{"$0", 11}, {"$301", 11}, {"$500", 11}, {"$8", 11}}));
    // 30.1; 15% of the rounded 500; 7% of the rounded 8 is 0.56
    EXPECT_EQ(lines[6], row("Interest", 15, {{"$0", 11}, {"$30", 11}, {"$75", 11}, {"$1", 11}}));
    // The unrounded interests 0 + 30.1 + 75 + 0.56 = 105.66 are rounded once, to 106.
    EXPECT_EQ(result.totalInterest, 106);
    EXPECT_EQ(result.equity, 1522);  // 1000 + 0 + 499.5 + 22.5 = 1522
}

TEST_F(CostSectionsTest, MiscellaneousExpensesOfTheYear) {
    // As the expected rows show, sex 2 is counted under Ewes and sex 1 under Rams; the ewe bought
    // 364 days back still falls within the year.
    purchase(2, 364, 150);
    purchase(2, 100, 150);
    purchase(1, 365, 200);  // exactly a year ago: not counted
    purchase(1, 10, 180);
    // The name overruns the 40-character label column, so it is cut to 40 characters and its
    // amount is right-aligned after it.
    const std::string longName = "Dues to the county sheep breeders association";  // 45 characters
    session.projectDb.Execute("UPDATE UserExpenses SET UserExpenseName = ? WHERE UserExpenseID = 5", {longName});
    ReportLines out;
    const Dollars costs = WriteMiscellaneousExpenses(session, out, 0);

    const std::vector<std::string> expected = {
        "Miscellaneous Expenses ***************************",
        "",
        row("Purchased Sheep", 30, {}) + "! Number  ! Amount  !",
        row("Ewes", 30, {{"2", 10}, {"$150", 10}}),
        row("Rams", 30, {{"1", 10}, {"$360", 10}}),
        "",
        row("Annual Expense", 40, {}) + "! Amount  !",
        row("Gas, oil, fuel", 40, {{"$600", 10}}),
        row("Machinery repairs", 40, {{"$1500", 10}}),
        row("Trucking & marketing", 40, {{"$200", 10}}),
        row("Insurance", 40, {{"$200", 10}}),
        longName.substr(0, 40) + sp(6) + "$150",
        "",
        row("Veterinary Services", 40, {{"$0", 10}}),
        row("Veterinary Supplies", 40, {{"$0", 10}}),
        "",
        row("--Total Miscellaneous Costs", 40, {{"$3160", 10}}),
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);
    // The purchases plus the five annual expenses, 600 + 1500 + 200 + 200 + 150 = 2650, make the
    // $3160 total line.
    EXPECT_EQ(costs, 150 + 360 + 2650);
}

TEST_F(CostSectionsTest, VeterinaryCostsPerAdultEweAndNoUserExpenses) {
    execute("DELETE FROM UserExpenses");
    execute("UPDATE FarmOptionsGeneral SET VeterinaryServices = 333, VeterinarySupplies = 150");
    ReportLines out;
    // The third argument multiplies the per-ewe veterinary options: the stored 333 and 150 act as
    // 3.33 and 1.50 dollars a ewe.
    const Dollars costs = WriteMiscellaneousExpenses(session, out, 3);
    const auto lines = linesOf(out);
    // With no user expenses, the annual expense rows give way to one --No User Expenses line.
    EXPECT_EQ(lines[7], "--No User Expenses");
    EXPECT_EQ(lines[9], row("Veterinary Services", 40, {{"$10", 10}}));  // 9.99
    EXPECT_EQ(lines[10], row("Veterinary Supplies", 40, {{"$4", 10}}));  // 4.50 to the even 4
    EXPECT_EQ(costs, 14);  // 14.49
}

TEST_F(CostSectionsTest, DepreciationIsRoundedOnceInTotal) {
    ReportLines out;
    // 10% of the 20000 of buildings and of the 9500 of equipment gives 2000 and 950.
    EXPECT_EQ(WriteDepreciation(session, out, 20000, 9500), 2950);
    const std::vector<std::string> expected = {
        "Depreciation Costs *********************************",
        "",
        sp(25) + "!Buildings !Equipment !",
        row("% Depreciation", 25, {{"10%", 11}, {"10%", 11}}),
        row("Amount Depreciation", 25, {{"$2000", 11}, {"$950", 11}}),
        "",
        row("--Total Depreciation", 36, {{"$2950", 11}}),
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);

    // Here rounding the sum differs from adding the rounded figures, which would give 0.
    ReportLines halves;
    EXPECT_EQ(WriteDepreciation(session, halves, 5, 5), 1);  // 0.5 + 0.5, each shown as $0
    EXPECT_EQ(linesOf(halves)[4], row("Amount Depreciation", 25, {{"$0", 11}, {"$0", 11}}));
}

}  // namespace
}  // namespace tarnwick
