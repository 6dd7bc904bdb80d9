/*
 * Checks the farm, equipment and building inventory sections line by line, together with the
 * totals and land taxes the writers return. Each test edits the fixture's option tables with SQL,
 * runs one writer into a fresh ReportLines, and compares linesOf of it with an expected vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/capital_inventory.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;

class CapitalInventoryTest : public ReportTest {
protected:
    // Runs WriteFarmInventory, stores its figures in the caller's struct and returns the written
    // lines, so a test can check both the text and the figures.
    std::vector<std::string> farm(FarmInventoryResult& result) {
        ReportLines out;
        result = WriteFarmInventory(session, out);
        return linesOf(out);
    }
};

TEST_F(CapitalInventoryTest, FourHundredAcresWithFencing) {
    // Every pasture gets 100 acres, so the four rows make 400; the tons column shows the stored
    // hay equivalent over 100, so 250 appears as 2.5 and 300 as 3.
    execute("UPDATE FarmOptionsPasture SET PastureSize = 100");
    execute("UPDATE FarmOptionsPasture SET HayEquivilant = 250 WHERE PastureID = 1");
    execute("UPDATE FarmOptionsPasture SET HayEquivilant = 300 WHERE PastureID = 2");
    FarmInventoryResult result;
    const auto lines = farm(result);

    const std::vector<std::string> expected = {
        "Farm (Pasture and Fencing) ****************************",
        "",
        "Pasture   ! Pasture   ! Tons of   !  DDM in   !  DDM in   !",
        "          !  size     !   hay     !  pasture  !   hay     !",
        "          !           !equivilant !",
        "          !           ! per year  !",
        "White clover and Timothy mixture",
        "                   100         2.5          75          65",
        "Tall grass plus nitrogen fertilizer",
        "                   100           3          85          65",
        "Empire trefoil and Timothy mixture",
        "                   100         1.9          80          65",
        "Native Pasture (bluegrass and white clover)",
        "                   100        0.95          85          65",
        "",
        "Pasture Taxes            $6000",
        "",
        "Fencing             ! Length  ! Amount  !",
        "Permanent Fencing         1800      $720",
        "Temporary Fencing          400      $280",
        "",
        "--Pasture Inventory              $120000",
        "--Fencing Inventory                $1000",
        "",
        "--Total Farm Inventory           $121000",
        "",
        "",
        "",
    };
    // Permanent and temporary fencing, 720 + 280, make the $1000 fencing inventory, which added to
    // the $120000 of pasture gives 121000.
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(result.farmInventoryValue, 121000);
    EXPECT_EQ(result.landTaxes, 6000);
}

TEST_F(CapitalInventoryTest, NoPastureLeavesTheFencingAlone) {
    // With no pasture rows the header and table give way to one --No Pastures line, and the
    // pasture value and taxes are zero.
    execute("DELETE FROM FarmOptionsPasture");
    // These values put the temporary fencing at half a dollar, so its own line shows $0 while the
    // half still enters the fencing sum.
    execute("UPDATE FarmOptionsGeneral SET TemporaryFencingLength = 5, TemporaryFencingCost = 10");
    FarmInventoryResult result;
    const auto lines = farm(result);

    const std::vector<std::string> expected = {
        "--No Pastures",
        "",
        "Pasture Taxes               $0",
        "",
        "Fencing             ! Length  ! Amount  !",
        "Permanent Fencing         1800      $720",
        "Temporary Fencing            5        $0",
        "",
        "--Pasture Inventory                   $0",
        "--Fencing Inventory                 $720",
        "",
        "--Total Farm Inventory              $720",
        "",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);  // 720.5 dollars of fencing round once, to 720
    EXPECT_EQ(result.farmInventoryValue, 720);
    EXPECT_EQ(result.landTaxes, 0);
}

TEST_F(CapitalInventoryTest, EquipmentRowsAndTheirTotal) {
    // Two tractors double that row's amount to $6000; the long item name is cut to the column
    // width and runs straight into the Kind column without a space.
    execute("UPDATE FarmOptionsEquipment SET EquipmentNum = 2 WHERE EquipmentID = 1");
    execute("UPDATE FarmOptionsEquipment SET EquipmentItem = 'Hay conditioner and crimper' WHERE EquipmentID = 2");
    ReportLines out;
    const Dollars total = WriteEquipmentInventory(session, out);

    const std::vector<std::string> expected = {
        "Equipment Inventory *****************************",
        "",
        "Item                !       Kind        ! Number  !  Cost   !",
        "Tractor              Farmall M                   2     $6000",
        "Hay conditioner and cInternational               1     $2000",
        "Rake                 International               1     $1500",
        "Baler                International               1     $3000",
        "",
        "--Equipment Inventory Total       $12500",
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);
    EXPECT_EQ(total, 12500);
}

TEST_F(CapitalInventoryTest, NoEquipment) {
    execute("DELETE FROM FarmOptionsEquipment");
    ReportLines out;
    // An empty table returns a zero total and writes No Equipment as the fourth line in place of
    // the rows.
    EXPECT_EQ(WriteEquipmentInventory(session, out), 0);
    const auto lines = linesOf(out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "No Equipment");
    // The total line keeps the same padding as with rows, only the amount is shorter.
    EXPECT_EQ(lines[5], "--Equipment Inventory Total" + sp(3) + sp(8) + "$0");
}

TEST_F(CapitalInventoryTest, Buildings) {
    // These shed values make its amount end in a half dollar, so both the shown amount and the
    // returned total go through half-to-even rounding.
    execute("UPDATE FarmOptionsGeneral SET StorageShedSize = 15, StorageShedCost = 510");
    ReportLines out;
    const Dollars total = WriteBuildingInventory(session, out);

    const std::vector<std::string> expected = {
        "Building Inventory ***********************************",
        "",
        "                              !  Size   !     Amount    !",
        "Lambing Building                    2500          $20000",
        "Feeding Barn                           0              $0",
        "Storage Shed                          15             $76",
        "",
        "--Total Building Inventory                        $20076",
        "",
        "",
        "",
    };
    EXPECT_EQ(linesOf(out), expected);  // 76.5 for the shed, 20076.5 in all: half to even
    EXPECT_EQ(total, 20076);
}

}  // namespace
}  // namespace tarnwick
