/*
 * Checks the sheep inventory and sheep sales report sections against their whole expected text.
 * Each test fills the fixture's session with rams and ewes, dated relative to d, and runs a writer
 * through a helper that collects the output lines. It then compares both the printed lines and the
 * dollar value or SheepSalesResult the writer returns. The cases cover the breeding and lamb
 * weight classes, which exits count as sales inside the 366-day window, which animals yield wool
 * and how wool income is rounded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/sheep_inventory.h"
#include "report/sheep_sales.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;
using testing::Sheep;

// Each helper runs a writer into a fresh ReportLines and returns its text. The writer's return
// value comes back through an out-parameter, so one call lets a test check both the text and the
// value.
class SheepSectionsTest : public ReportTest {
protected:
    // The value set here is WriteSheepInventory's grand total, and InventoryOfAFlock checks it
    // against the sum of the class totals.
    std::vector<std::string> inventory(Dollars& value) {
        ReportLines out;
        value = WriteSheepInventory(session, out);
        return linesOf(out);
    }
    std::vector<std::string> sales(SheepSalesResult& result) {
        ReportLines out;
        result = WriteSheepSales(session, out);
        return linesOf(out);
    }
    // Handed out in increasing order by tests that add many animals, so every sheep added through
    // it gets a distinct id.
    int nextId = 1;
};

// The 12 rams weigh 2220 lb, an average of 185 lb. At $2.00 a pound that is $370 a head and $4440
// for all 12. The lambs weigh 187 lb in all, an average of 62.3, printed as 62. Their total of
// $206 is 187 × 1.10 = 205.7 rounded, not the rounded $69 a head times 3, which would be 207.
TEST_F(SheepSectionsTest, InventoryOfAFlock) {
    // 12 adult rams of 2220 pounds together.
    for (int i = 0; i < 12; ++i) addRam({.id = nextId++, .birth = d - 800, .weight = i < 6 ? 180 : 190});
    // Ram lambs of 52, 60 and 75 pounds are one intermediate class; 50, 80 and 120 are class bounds.
    for (int weight : {52, 60, 75}) addRam({.id = nextId++, .status = "L", .birth = d - 100, .weight = weight});
    // The 49 lb lamb falls below 50 into Hot House at a flat $65. The 50, 80 and 120 lb lambs each
    // land in the class that starts at that weight: $55, $80 and $108.
    for (int weight : {49, 50, 80, 120})
        addEwe({.id = nextId++, .status = "L", .birth = d - 100, .weight = weight});
    // The Breeding Sheep line shows 0 ewes, so this adult is left out of the count as well as the
    // value.
    addEwe({.id = nextId++, .status = "D", .birth = d - 900, .exit = d - 30, .weight = 150});  // gone: not valued
    Dollars value = 0;
    const auto lines = inventory(value);

    // Empty classes still print, showing their $/lb price with --- per head. Hot House prints ---
    // under $/lb because it is priced only per head.
    const std::vector<std::string> expected = {
        "Sheep Inventory ****************************",
        "",
        "Category    ! Number ! Final  !  Value  !  Value  !  Total  !",
        "            !        ! wt, lb !  $/lb   !per head !  value  !",
        "",
        "--Breeding Sheep",
        "Rams               12      185     $2.00      $370     $4440",
        "Ewes                0              $0.50       ---        $0",
        "",
        "--Ram Lambs",
        "Hot House           0                ---       $65        $0",
        "Intermediate        3       62     $1.10       $69      $206",
        "Heavyweight         0              $1.00       ---        $0",
        "Hotel               0              $0.90       ---        $0",
        "",
        "--Ewe Lambs",
        "Hot House           1       49       ---       $65       $65",
        "Intermediate        1       50     $1.10       $55       $55",
        "Heavyweight         1       80     $1.00       $80       $80",
        "Hotel               1      120     $0.90      $108      $108",
        "",
        "--Sheep Inventory Total                                $4954",
        "",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);
    // This is $4954, the same figure as the printed total line; classes with no animals add $0.
    EXPECT_EQ(value, 4440 + 206 + 65 + 55 + 80 + 108);
}

// The sales figures below are $48 for the culled ram, $30 for the culled ewe, $65 for the ram lamb
// and $117 for the ewe lamb, $260 in all.
TEST_F(SheepSectionsTest, SalesCountCulledAdultsAndSoldLambsOfTheLast366Days) {
    addEwe({.id = 1, .status = "S", .birth = d - 600, .exit = d - 400, .weight = 130});  // too long ago
    // This is the one ewe lamb sold, 130 lb in Hotel at $0.90 = $117. So an exit exactly 366 days
    // back is still inside the window, and status S counts her among lambs sold even though she
    // was born 500 days ago.
    addEwe({.id = 2, .status = "S", .birth = d - 500, .exit = d - 366, .weight = 130});  // exactly 366 days
    // Culled at 151 lb × $0.20 = $30.20, which prints as $30.
    addEwe({.id = 3, .status = "C", .birth = d - 900, .exit = d - 10, .weight = 151});
    addEwe({.id = 4, .status = "D", .birth = d - 900, .exit = d - 10, .weight = 151});   // deaths are no sale
    // At 45 lb this ram lamb falls in Hot House, so he earns the flat $65 whatever his weight.
    addRam({.id = 5, .status = "S", .birth = d - 90, .exit = d - 20, .weight = 45});
    // Culled at 240 lb × $0.20 = $48.
    addRam({.id = 6, .status = "C", .birth = d - 900, .exit = d - 20, .weight = 240});
    addRam({.id = 7, .status = "A", .birth = d - 300, .weight = 200});  // no wool: too young
    SheepSalesResult result;
    const auto lines = sales(result);

    // The wool line has its own Pounds and Amount header. It still prints, with 0 pounds and $0,
    // when no animal qualifies.
    const std::vector<std::string> expected = {
        "Sheep Sales ****************************",
        "",
        "Category    ! Number ! Market !  Value  !  Value  !  Total  !",
        "            !        ! wt, lb !  $/lb   !per head !  value  !",
        "",
        "--Cull Adult Sheep",
        "Rams                1      240     $0.20       $48       $48",
        "Ewes                1      151     $0.20       $30       $30",
        "",
        "--Ram Lambs Sold",
        "Hot House           1       45       ---       $65       $65",
        "Intermediate        0              $1.10       ---        $0",
        "Heavyweight         0              $1.00       ---        $0",
        "Hotel               0              $0.90       ---        $0",
        "",
        "--Ewe Lambs Sold",
        "Hot House           0                ---       $65        $0",
        "Intermediate        0              $1.10       ---        $0",
        "Heavyweight         0              $1.00       ---        $0",
        "Hotel               1      130     $0.90      $117      $117",
        "",
        "--Sheep Sales Total                                     $260",
        "",
        sp(40) + "! Pounds  ! Amount  !",
        "--Wool Sales Total" + sp(22) + sp(9) + "0" + sp(8) + "$0",
        "",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(result.sheepSalesIncome, 48 + 30 + 65 + 117);  // 30.2 for the ewe rounds to 30
    EXPECT_EQ(result.woolIncome, 0);
}

// Of the five fleeces, only ids 4 and 5 count: 12 + 9 = 21 pounds. At 30 cents a pound that is the
// $6.30 shown as $6.
TEST_F(SheepSectionsTest, WoolComesFromAdultsBornBeforeTheYear) {
    addEwe({.id = 1, .birth = d - 366, .fleece = 50});  // born exactly 366 days ago: no wool
    addEwe({.id = 2, .fleece = 50});  // no birth date: skipped
    // Born 400 days ago, yet status L keeps this lamb's 50 pounds out of the wool total.
    addEwe({.id = 3, .status = "L", .birth = d - 400, .fleece = 50});
    // One day older than id 1, so at 367 days its 12 pounds count.
    addRam({.id = 4, .birth = d - 367, .fleece = 12});
    addEwe({.id = 5, .birth = d - 1000, .fleece = 9});
    quietWoolNoise(2);
    SheepSalesResult result;
    const auto wool = lineStartingWith(sales(result), "--Wool Sales Total");
    EXPECT_EQ(wool, "--Wool Sales Total" + sp(22) + sp(8) + "21" + sp(8) + "$6");  // 6.3 dollars
    EXPECT_EQ(result.woolIncome, 6);
}

// The wool income here comes to exactly half a dollar, and it is rounded down to the even 10
// rather than up.
TEST_F(SheepSectionsTest, WoolIncomeRoundsHalfToEven) {
    addRam({.id = 1, .birth = d - 1000, .fleece = 9});
    addEwe({.id = 2, .birth = d - 1000, .fleece = 9});
    addEwe({.id = 3, .birth = d - 1000, .fleece = 9});
    // Weighing 8 rather than 9 brings the total to 35 pounds, which lands on an exact half at 30
    // cents a pound.
    addEwe({.id = 4, .birth = d - 1000, .fleece = 8});
    quietWoolNoise(4);
    SheepSalesResult result;
    sales(result);
    EXPECT_EQ(result.woolIncome, 10);  // 35 pounds at 30 cents: 10.5
}

}  // namespace
}  // namespace tarnwick
