/*
 * Checks the annual report end to end against figures worked out by hand. buildFarm fills the
 * fixture's project database with a few sheep, purchases and a farm name, and composeAnnualReport
 * turns that into text. The main test compares that text line by line with goldenReport, which is
 * assembled from flockTable and the fixture's row and sp padding helpers. Other tests write the
 * report file, force failures and compare two noisy runs. The rest pass the stored text through
 * shownReport for metric units, local conventions and translations, using columnEdges to check
 * that every column mark and figure keeps its place, and the archive test ties the stored and
 * shown forms together.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "project/startup.h"
#include "base/file_places.h"
#include "base/translatable.h"
#include "report/annual_report.h"
#include "report/report_archive.h"
#include "report/shown_report.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;
using testing::row;
using testing::Sheep;

// Opens in binary mode so the carriage returns and UTF-8 bytes of the report reach the comparisons
// exactly as written.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds a two-byte UTF-8 character and double quotes, so the tests see whether non-ASCII text and
// quote marks pass from the database into the report unchanged.
const std::string kFarmName = "H\xC3\xB6henweide \"North\" Farm";

// Fixture with one farm whose every report figure follows from the rows buildFarm writes and the
// defaults already in the fixture's database.
class AnnualReportTest : public ReportTest {
protected:
    // A small farm on 15 March 2002 whose report was worked out by hand below.
    void buildFarm() {
        // Bound as a parameter, so the quotes in the name need no SQL escaping.
        session.projectDb.Execute("UPDATE FarmOptionsGeneral SET FarmName = ?", {kFarmName});
        // d is the report date. Ram 1, given no status, is the one breeding ram of the inventory:
        // 1 at 250 pounds and 2 dollars a pound, 500 dollars.
        addRam({.id = 1, .birth = d - 800, .weight = 250, .fleece = 9});
        // A ram lamb of ewe 5, 40 days old at 30 pounds: the Hot House row of the ram lambs.
        addRam({.id = 2, .status = "L", .birth = d - 40, .weight = 30, .dam = 5});
        // Sold ten days ago at 90 pounds, so it is the Heavyweight ram lamb sold for 90 dollars;
        // it gained 30 pounds over its weaning weight of 60, part of the grain for growing lambs.
        addRam({.id = 3, .status = "S", .birth = d - 200, .exit = d - 10, .weight = 90, .trueWeaning = 60});
        // Died on the day it was born to ewe 9: counted among lambs born but not among those born
        // alive, so 3 born against 2 alive.
        addRam({.id = 4, .status = "D", .birth = d - 50, .exit = d - 50, .weight = 9, .dam = 9});
        // Ewe 5 lambed twice in the year, 40 and 300 days ago, and is the dam of lambs 2 and 8.
        addEwe({.id = 5, .birth = d - 1000, .weight = 160, .fleece = 9, .lastLambed = d - 40, .lastLambed2 = d - 300});
        // Ewe 6 sits in flock 2 yet never lambed, so flock 2 still shows dashes; its purchase
        // below is the one purchased ewe, 75 dollars in the golden report.
        addEwe({.id = 6, .flock = 2, .birth = d - 500, .weight = 140, .trueWeaning = 60, .pheYearling = 109,
                .fleece = 9});
        // Culled 100 days ago at 150 pounds: the one cull ewe sold, 150 pounds at 20 cents, 30
        // dollars; it is not among the adult ewes.
        addEwe({.id = 7, .status = "C", .birth = d - 1200, .exit = d - 100, .weight = 150});
        // A ewe lamb of ewe 5 at 20 pounds: the Hot House row of the ewe lambs.
        addEwe({.id = 8, .status = "L", .birth = d - 40, .weight = 20, .dam = 5});
        // Ewes 5, 6 and 9 are the three adult ewes of the inventory, averaging (160 + 140 + 150) /
        // 3 = 150 pounds, and the three that every per-ewe figure divides by.
        addEwe({.id = 9, .birth = d - 900, .weight = 150, .fleece = 8, .lastLambed = d - 50});
        // The golden report lists one purchased ewe and no purchased ram, so only ewe 6's
        // purchase, 100 days back, is counted and the one 365 days back is left out.
        session.projectDb.Execute(
            "INSERT INTO SheepPurchases (SheepID, PurchaseSex, PurchaseDate, PurchaseWeight) VALUES "
            "(6, 2, ?, 150), (99, 1, ?, 200)",
            {d - 100, d - 365});
        quietWoolNoise(4);  // four adults old enough for wool: 9 + 9 + 9 + 8 pounds
    }
};

// Builds one lambing-ratio table: title, column heading, a Total row and a FlockID 1 row with the
// same three figures, dashed rows for flocks 2 to 5, and a closing blank line. Total and FlockID 1
// match because the golden figures put every lambing of buildFarm in flock 1.
std::vector<std::string> flockTable(const std::string& title, const std::string& lambs, const std::string& ewes,
                                    const std::string& ratio) {
    // Three right-aligned dashes, each in a 12-character column, after the 20-character flock
    // label.
    const std::string dashes = "         ---         ---         ---";
    std::vector<std::string> lines = {row(title, 40), sp(20) + "!   lambs   !   ewes    ! lambs/ewe !",
                                      row("     Total", 20, {{lambs, 12}, {ewes, 12}, {ratio, 12}}),
                                      row("     (FlockID 1)", 20, {{lambs, 12}, {ewes, 12}, {ratio, 12}})};
    // Flocks 2 to 5 have no lambing ewe here, so each row gets the dashes instead of figures.
    for (int flock = 2; flock <= 5; ++flock) lines.push_back(row("     (FlockID " + std::to_string(flock) + ")", 20) + dashes);
    lines.push_back("");
    return lines;
}

// Returns the whole expected report, one string per line without line ends; withLineEnds adds them
// where a file is compared.
std::vector<std::string> goldenReport() {
    const std::string stars(57, '*');
    // Title line with the month-first date, then the farm name between blank lines and the heading
    // of the lambing tables.
    std::vector<std::string> lines = {stars, "Tarnwick Annual Report       03/15/2002", stars, "", kFarmName, "", "", "",
                                      "Sheep Stats For The Last Orba Period ***********************", ""};
    // Lambs born 40 days ago to ewe 5 (two, still lambs) and 50 days ago to ewe 9 (died that day).
    for (const auto& table : {flockTable("Lambs Born Per Ewe Lambing", "3", "2", "1.5"),
                              flockTable("Lambs Born Alive Per Ewe Lambing", "2", "2", "1"),
                              flockTable("Lambs Weaned Per Ewe Lambing", "2", "2", "1"),
                              flockTable("Lambs Weaned Per Eligible Ewe", "2", "2", "1")})
        lines.insert(lines.end(), table.begin(), table.end());
    // Sums behind the figures: inventory 500 + 225 + 65 + 65 = 855; sales 30 + 90 = 120; farm
    // 15000 + 1000 = 16000; equipment 3000 + 2000 + 1500 + 3000 = 9500; depreciation 10 percent of
    // 20000 and of 9500, 2000 + 950 = 2950. Financing takes half of each inventory, 8000, 427.5
    // shown as 428, 10000 and 4750, then 10 percent of those, 800 + 42.75 + 1000 + 475 = 2317.75,
    // shown as 2318. Miscellaneous: 600 + 1500 + 200 + 200 + 150 + 75 purchased + 15 + 15 = 2755.
    const std::vector<std::string> rest = {
        "",
        "",
        "Sheep Inventory ****************************",
        "",
        "Category    ! Number ! Final  !  Value  !  Value  !  Total  !",
        "            !        ! wt, lb !  $/lb   !per head !  value  !",
        "",
        "--Breeding Sheep",
        row("Rams", 13, {{"1", 8}, {"250", 9}, {"$2.00", 10}, {"$500", 10}, {"$500", 10}}),
        row("Ewes", 13, {{"3", 8}, {"150", 9}, {"$0.50", 10}, {"$75", 10}, {"$225", 10}}),
        "",
        "--Ram Lambs",
        row("Hot House", 13, {{"1", 8}, {"30", 9}, {"---", 10}, {"$65", 10}, {"$65", 10}}),
        row("Intermediate", 13, {{"0", 8}, {"", 9}, {"$1.10", 10}, {"---", 10}, {"$0", 10}}),
        row("Heavyweight", 13, {{"0", 8}, {"", 9}, {"$1.00", 10}, {"---", 10}, {"$0", 10}}),
        row("Hotel", 13, {{"0", 8}, {"", 9}, {"$0.90", 10}, {"---", 10}, {"$0", 10}}),
        "",
        "--Ewe Lambs",
        row("Hot House", 13, {{"1", 8}, {"20", 9}, {"---", 10}, {"$65", 10}, {"$65", 10}}),
        row("Intermediate", 13, {{"0", 8}, {"", 9}, {"$1.10", 10}, {"---", 10}, {"$0", 10}}),
        row("Heavyweight", 13, {{"0", 8}, {"", 9}, {"$1.00", 10}, {"---", 10}, {"$0", 10}}),
        row("Hotel", 13, {{"0", 8}, {"", 9}, {"$0.90", 10}, {"---", 10}, {"$0", 10}}),
        "",
        row("--Sheep Inventory Total", 50, {{"$855", 10}}),
        "",
        "",
        "",
        "Sheep Sales ****************************",
        "",
        "Category    ! Number ! Market !  Value  !  Value  !  Total  !",
        "            !        ! wt, lb !  $/lb   !per head !  value  !",
        "",
        "--Cull Adult Sheep",
        row("Rams", 13, {{"0", 8}, {"", 9}, {"$0.20", 10}, {"---", 10}, {"$0", 10}}),
        row("Ewes", 13, {{"1", 8}, {"150", 9}, {"$0.20", 10}, {"$30", 10}, {"$30", 10}}),
        "",
        "--Ram Lambs Sold",
        row("Hot House", 13, {{"0", 8}, {"", 9}, {"---", 10}, {"$65", 10}, {"$0", 10}}),
        row("Intermediate", 13, {{"0", 8}, {"", 9}, {"$1.10", 10}, {"---", 10}, {"$0", 10}}),
        row("Heavyweight", 13, {{"1", 8}, {"90", 9}, {"$1.00", 10}, {"$90", 10}, {"$90", 10}}),
        row("Hotel", 13, {{"0", 8}, {"", 9}, {"$0.90", 10}, {"---", 10}, {"$0", 10}}),
        "",
        "--Ewe Lambs Sold",
        row("Hot House", 13, {{"0", 8}, {"", 9}, {"---", 10}, {"$65", 10}, {"$0", 10}}),
        row("Intermediate", 13, {{"0", 8}, {"", 9}, {"$1.10", 10}, {"---", 10}, {"$0", 10}}),
        row("Heavyweight", 13, {{"0", 8}, {"", 9}, {"$1.00", 10}, {"---", 10}, {"$0", 10}}),
        row("Hotel", 13, {{"0", 8}, {"", 9}, {"$0.90", 10}, {"---", 10}, {"$0", 10}}),
        "",
        row("--Sheep Sales Total", 50, {{"$120", 10}}),
        "",
        sp(40) + "! Pounds  ! Amount  !",
        row("--Wool Sales Total", 40, {{"35", 10}, {"$10", 10}}),  // 10.5 dollars to the even 10
        "",
        "",
        "",
        "Farm (Pasture and Fencing) ****************************",
        "",
        "Pasture   ! Pasture   ! Tons of   !  DDM in   !  DDM in   !",
        "          !  size     !   hay     !  pasture  !   hay     !",
        "          !           !equivilant !",
        "          !           ! per year  !",
        "White clover and Timothy mixture",
        row("", 10, {{"0", 12}, {"1.5", 12}, {"75", 12}, {"65", 12}}),
        "Tall grass plus nitrogen fertilizer",
        row("", 10, {{"0", 12}, {"2", 12}, {"85", 12}, {"65", 12}}),
        "Empire trefoil and Timothy mixture",
        row("", 10, {{"0", 12}, {"1.9", 12}, {"80", 12}, {"65", 12}}),
        "Native Pasture (bluegrass and white clover)",
        row("", 10, {{"50", 12}, {"0.95", 12}, {"85", 12}, {"65", 12}}),
        "",
        row("Pasture Taxes", 20, {{"$750", 10}}),
        "",
        "Fencing             ! Length  ! Amount  !",
        row("Permanent Fencing", 20, {{"1800", 10}, {"$720", 10}}),
        row("Temporary Fencing", 20, {{"400", 10}, {"$280", 10}}),
        "",
        row("--Pasture Inventory", 30, {{"$15000", 10}}),
        row("--Fencing Inventory", 30, {{"$1000", 10}}),
        "",
        row("--Total Farm Inventory", 30, {{"$16000", 10}}),
        "",
        "",
        "",
        "Equipment Inventory *****************************",
        "",
        "Item                !       Kind        ! Number  !  Cost   !",
        row("Tractor", 21) + row("Farmall M", 19, {{"1", 10}, {"$3000", 10}}),
        row("Mower", 21) + row("International", 19, {{"1", 10}, {"$2000", 10}}),
        row("Rake", 21) + row("International", 19, {{"1", 10}, {"$1500", 10}}),
        row("Baler", 21) + row("International", 19, {{"1", 10}, {"$3000", 10}}),
        "",
        row("--Equipment Inventory Total", 30, {{"$9500", 10}}),
        "",
        "",
        "",
        "Building Inventory ***********************************",
        "",
        sp(30) + "!  Size   !     Amount    !",
        row("Lambing Building", 30, {{"2500", 10}, {"$20000", 16}}),
        row("Feeding Barn", 30, {{"0", 10}, {"$0", 16}}),
        row("Storage Shed", 30, {{"0", 10}, {"$0", 16}}),
        "",
        row("--Total Building Inventory", 40, {{"$20000", 16}}),
        "",
        "",
        "",
        // Pastures: 40 tons grazed, 31 as hay, 37 available. Three lambings (ewe 5 twice in the
        // year) take 63 and 180 pounds of grain; lambs 3 and 6 gained 30 and 16.8 pounds after
        // weaning, 163.8 pounds of grain. 74194 pounds of DDM against 4380 needed by four adults:
        // 23271 + 35591 pounds, 29 tons of DDM, 44.6 tons of hay at 70 dollars.
        "Feed ******************************************",
        "",
        sp(40) + "!  Tons   ! Amount  !",
        row("Grain Purchased (Gestation):", 40, {{"0", 10}, {"$3", 10}}),
        row("Grain Purchased (Lactation):", 40, {{"0.1", 10}, {"$9", 10}}),
        row("Grain Purchased (Growing Lambs):", 40, {{"0.1", 10}, {"$8", 10}}),
        row("Tons of Hay Purchased:", 40, {{"0", 10}, {"$0", 10}}),
        row("Tons of Hay Sold:", 40, {{"45", 10}, {"$3122", 10}}),
        "",
        row("--Total Feed Expense:", 50, {{"$20", 10}}),
        row("--Total Feed Income:", 50, {{"$3122", 10}}),
        "",
        "",
        "",
        "Financing *************************************",
        "",
        sp(15) + "!   Land   !   Sheep  !Buildings !Equipment !",
        row("% Financed", 15, {{"50%", 11}, {"50%", 11}, {"50%", 11}, {"50%", 11}}),
        row("Amount", 15, {{"$8000", 11}, {"$428", 11}, {"$10000", 11}, {"$4750", 11}}),
        row("Interest Rate", 15, {{"10%", 11}, {"10%", 11}, {"10%", 11}, {"10%", 11}}),
        row("Interest", 15, {{"$800", 11}, {"$43", 11}, {"$1000", 11}, {"$475", 11}}),
        "",
        row("--Total Interest", 26, {{"$2318", 11}}),
        "",
        "",
        "",
        "Miscellaneous Expenses ***************************",
        "",
        row("Purchased Sheep", 30) + "! Number  ! Amount  !",
        row("Ewes", 30, {{"1", 10}, {"$75", 10}}),
        row("Rams", 30, {{"0", 10}, {"$0", 10}}),
        "",
        row("Annual Expense", 40) + "! Amount  !",
        row("Gas, oil, fuel", 40, {{"$600", 10}}),
        row("Machinery repairs", 40, {{"$1500", 10}}),
        row("Trucking & marketing", 40, {{"$200", 10}}),
        row("Insurance", 40, {{"$200", 10}}),
        row("Telephone and electricity", 40, {{"$150", 10}}),
        "",
        row("Veterinary Services", 40, {{"$15", 10}}),
        row("Veterinary Supplies", 40, {{"$15", 10}}),
        "",
        row("--Total Miscellaneous Costs", 40, {{"$2755", 10}}),
        "",
        "",
        "",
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
        // Receipts 3122 + 120 + 10; expenses 750 taxes + 20 grain + 2318 interest + 2755 other.
        "Net Farm Income ************************************",
        "",
        sp(20) + "!  Amount   !  Per Ewe  !",
        row("Sheep Sales", 20, {{"$120", 12}, {"$40.00", 12}}),
        row("Wool Sales", 20, {{"$10", 12}, {"$3.33", 12}}),
        row("Hay Sales", 20, {{"$3122", 12}, {"$1040.67", 12}}),
        row("Total Cash Receipts", 20, {{"$3252", 12}, {"$1084.00", 12}}),
        "",
        row("Total Cash Expenses", 20, {{"$5843", 12}, {"$1947.67", 12}}),
        "",
        row("--Net Cash Income", 20, {{"-$2591", 12}, {"-$863.67", 12}}),
        "",
        row("Depreciation", 20, {{"$2950", 12}, {"$983.33", 12}}),
        "",
        row("--Net Farm Income", 20, {{"-$5541", 12}, {"-$1847.00", 12}}),
        "",
        "",
        "",
        "Return to unpaid operator's labor, **************************",
        "capital & management (ROLCM)       **************************",
        "",
        sp(20) + "!  Amount   !  Per Ewe  !",
        row("Unpaid Family Labor", 20, {{"$1750", 12}, {"$583.33", 12}}),
        "",
        row("ROLCM", 20, {{"-$7291", 12}, {"-$2430.33", 12}}),
        "",
        "",
        "",
        // Equity 8000 + 427.5 + 10000 + 4750 = 23177.5, rounded to 23178; 10 percent is 2317.8.
        "Return to operator's        ********************************",
        "labor & management (ROLM)   ********************************",
        "",
        sp(20) + "!  Amount   !  Per Ewe  !",
        row("Possible Return", 20),
        row("  on Equity", 20, {{"$2318", 12}, {"$772.60", 12}}),
        "",
        row("ROLM", 20, {{"-$9609", 12}, {"-$3203.00", 12}}),
        "",
        "",
        "",
    };
    // Per-ewe figures divide by the three adult ewes: 120 / 3 = 40.00, 3122 / 3 = 1040.67, and net
    // farm income 3252 - 5843 - 2950 = -5541, or -1847.00 a ewe; ROLM takes a further 1750 of
    // family labor and 2318 of return on equity, -9609.
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// Ends every line, the last included, with a carriage return and line feed, the form the report
// file holds.
std::string withLineEnds(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Builds the farm before composing, so every figure of goldenReport has its rows in the database.
TEST_F(AnnualReportTest, TheReportOfASmallFarmMatchesTheFiguresWorkedOutByHand) {
    buildFarm();
    const AnnualReport report = composeAnnualReport(session);
    const auto actual = linesOf(report.text);
    const auto expected = goldenReport();
    // Sizes are compared first, with ASSERT, so the loop never indexes past the shorter list; each
    // failing line is reported by its 1-based number.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;

    // The report also hands back its figures: three adult ewes, equity 23178, and net incomes
    // matching the text; the fixture's ui must have recorded no message.
    const ReportValues& v = report.values;
    EXPECT_EQ(v.adultEwes, 3);
    EXPECT_EQ(v.financing.equity, 23178);
    EXPECT_EQ(v.netFarmIncome, -5541);
    EXPECT_EQ(v.rolm, -9609);
    EXPECT_TRUE(ui.messages.empty());
}

// Figures a project file edited by hand can hold, which no sum of the report may wrap.
TEST_F(AnnualReportTest, FiguresBeyondSixtyFourBitsStopTheReportWithAClearReason) {
    // Every case must stop the report with exactly its description, and no report file may appear.
    const std::string tooLarge = "A figure of the project is too large for Tarnwick to work with.";
    struct Case {
        std::string change;
        std::string description;
    };
    // 9000000000000000000 still fits a signed 64-bit integer, so the database stores it as an
    // integer and the failure comes from what the report computes with it; 'Infinity' and 1e30
    // fail with their own descriptions instead of the general sentence.
    const Case cases[] = {
        {"UPDATE FarmOptionsGeneral SET FarmValue = 9000000000000000000", tooLarge},
        {"UPDATE FarmOptionsGeneral SET LandTaxes = 9000000000000000000", tooLarge},
        {"UPDATE FarmOptionsEquipment SET EquipmentCost = 4611686018427387904, EquipmentNum = 3", tooLarge},
        {"UPDATE FarmOptionsEquipment SET EquipmentCost = 4611686018427387904, EquipmentNum = 1", tooLarge},
        {"UPDATE FarmOptionsGeneral SET PermanentFencingCost = 1e300", tooLarge},
        {"UPDATE FarmOptionsGeneral SET LambingBuildingCost = 1e300", tooLarge},
        {"UPDATE FarmOptionsGeneral SET HayPurchased = 9000000000000000000", tooLarge},
        {"UPDATE FarmOptionsGeneral SET BreedingEweValue = 9000000000000000000", tooLarge},
        {"UPDATE UserExpenses SET UserExpenseCost = 9000000000000000000", tooLarge},
        {"UPDATE FarmOptionsGeneral SET FarmValue = 'Infinity'", "Type mismatch"},
        {"UPDATE FarmOptionsGeneral SET FarmValue = 1e30", "Overflow"},
    };
    // The farm is built once; each case adds only its own change on top.
    buildFarm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case opens its own Transaction on the project database, lasting one pass of the
        // loop.
        Transaction change(session.projectDb);
        session.projectDb.Execute(c.change);
        const ReportRun run = WriteAnnualReport(session);
        EXPECT_FALSE(run.written);
        EXPECT_EQ(run.errorDescription, c.description);
        // A failed run leaves no file at the report path.
        EXPECT_FALSE(std::filesystem::exists(session.paths.annualReportPath));
    }
}

TEST_F(AnnualReportTest, TheFileHoldsTheReportInUtf8WithCarriageReturns) {
    buildFarm();
    const std::string path = session.paths.annualReportPath;
    // A leftover annual_report.tmp must neither stop the write nor reach the new file.
    dir.write("annual_report.tmp", "an older report that must go");
    const ReportRun run = WriteAnnualReport(session);
    ASSERT_TRUE(run.written) << run.errorDescription;
    const std::string file = readFile(path);
    // The file is the golden report with CR LF after every line, and run.text holds the same
    // bytes.
    EXPECT_EQ(file, withLineEnds(goldenReport()));
    EXPECT_EQ(file, run.text);
    // The farm name's bytes come through unchanged, neither re-encoded nor escaped.
    EXPECT_NE(file.find("\r\nH\xC3\xB6henweide \"North\" Farm\r\n"), std::string::npos);
}

TEST_F(AnnualReportTest, TwoRunsDifferOnlyInTheWoolAndTheTotalsThatIncludeIt) {
    // Forty adults with half-pound fleeces: the noise decides how every total rounds.
    for (int id = 1; id <= 40; ++id) addEwe({.id = id, .birth = d - 800, .weight = 150, .fleece = 7.5});
    // Two compositions of the same farm; quietWoolNoise is not called here.
    const auto first = linesOf(composeAnnualReport(session).text);
    const auto second = linesOf(composeAnnualReport(session).text);
    ASSERT_EQ(first.size(), second.size());

    // Only lines starting with these labels, the wool line and the totals that add wool in, may
    // change between runs.
    const std::vector<std::string> mayDiffer = {"--Wool Sales Total", "Wool Sales", "Total Cash Receipts",
                                                "--Net Cash Income", "--Net Farm Income", "ROLCM", "ROLM"};
    bool woolDiffers = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i]) continue;
        bool allowed = false;
        // rfind at position 0 is a starts-with test; the added space keeps a label from matching a
        // longer label that begins with it.
        for (const auto& label : mayDiffer) allowed = allowed || first[i].rfind(label + " ", 0) == 0;
        EXPECT_TRUE(allowed) << "line " << i + 1 << " differs: " << first[i] << " / " << second[i];
        woolDiffers = woolDiffers || first[i].rfind("--Wool Sales Total", 0) == 0;
    }
    // At least the wool line must change, or the test would pass without the noise ever showing.
    EXPECT_TRUE(woolDiffers);
}

TEST_F(AnnualReportTest, NoAdultEweGivesDashesPerEwe) {
    // The fixture starts with no adult ewe, so the per-ewe divisor is zero.
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM Ewes WHERE Status = \"A\"").toInt(), 0);
    // A ewe lamb only, which keeps the adult count at zero.
    addEwe({.id = 1, .status = "L", .birth = d - 100});
    const auto lines = linesOf(composeAnnualReport(session).text);
    // The default farm sells 47.7 tons of hay (3339 dollars) and spends 750 in taxes, 2280 in
    // interest and 2650 in user expenses, with 2950 of depreciation.
    EXPECT_EQ(lineStartingWith(lines, "--Net Farm Income"), row("--Net Farm Income", 20, {{"-$5291", 12}}) + sp(8) + "---");
    // Veterinary costs come to 15 dollars each with three adult ewes in the golden report and to 0
    // here, with none.
    EXPECT_EQ(lineStartingWith(lines, "Veterinary Services"), row("Veterinary Services", 40, {{"$0", 10}}));
}

TEST_F(AnnualReportTest, AFailingQueryLeavesNoFileAndSaysWhy) {
    // A stale temporary file that the failed run must not turn into a report.
    dir.write("annual_report.tmp", "yesterday's report");
    // Without its one row, FarmOptionsGeneral must yield a named, readable reason.
    execute("DELETE FROM FarmOptionsGeneral");
    const ReportRun run = WriteAnnualReport(session);
    EXPECT_FALSE(run.written);
    EXPECT_EQ(run.errorDescription, "There is no record in the FarmOptionsGeneral table.");
    EXPECT_FALSE(FileExists(session.paths.annualReportPath));

    // A missing table fails inside the database; the reason must still name the table.
    execute("DROP TABLE Ewes");
    const ReportRun broken = WriteAnnualReport(session);
    EXPECT_FALSE(broken.written);
    EXPECT_NE(broken.errorDescription.find("Ewes"), std::string::npos) << broken.errorDescription;
}

TEST_F(AnnualReportTest, AnUnwritableReportFileIsReported) {
    // A folder, not empty, where the file should be.
    std::filesystem::create_directory(session.paths.annualReportPath);
    // The file inside makes the folder non-empty, so it can neither be removed nor written over as
    // a file.
    std::ofstream(session.paths.annualReportPath + "/kept.txt") << "x";
    const ReportRun run = WriteAnnualReport(session);
    EXPECT_FALSE(run.written);
    // Only that some reason is given is checked, not its wording.
    EXPECT_FALSE(run.errorDescription.empty());
}

// The golden report with the given lines changed: pairs of (line as stored, line as shown).
std::vector<std::string> goldenWith(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> lines = goldenReport();
    // A stored line may appear several times, as the Intermediate and Heavyweight rows do across
    // sections, and every copy is replaced; a pair that matches no line fails the test.
    for (const auto& [stored, shown] : changes) {
        bool found = false;
        for (auto& line : lines)
            if (line == stored) {
                line = shown;
                found = true;
            }
        EXPECT_TRUE(found) << "not in the golden report: " << stored;
    }
    return lines;
}

// The column of every "!" and the right edge of every figure (a word with a digit, or "---"):
// what keeps a table readable.
std::vector<int> columnEdges(const std::string& line) {
    // For "ab 12 !" the digits end at column 4 and the mark stands at 6, giving {4, 6}.
    std::vector<int> edges;
    int column = 0;
    bool figure = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Continuation bytes of a UTF-8 character are skipped, so columns count characters: an
        // accented letter or a euro sign moves later columns by one, not by its byte count.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        // A space ends a word; a word becomes a figure from its first digit or a run of three
        // dashes, so "$500" counts, and its last character before a space or the line's end is an
        // edge.
        if (line[i] == ' ') figure = false;
        figure = figure || std::isdigit(static_cast<unsigned char>(line[i])) || line.compare(i, 3, "---") == 0;
        if (line[i] == '!' || (figure && (i + 1 == line.size() || line[i + 1] == ' '))) edges.push_back(column);
        ++column;
    }
    return edges;
}

// Checks sizes first, then reports each differing line by its number.
void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// Every weight, area, feed amount and price per pound of the report, converted at the exact
// factors and rounded to the shown unit; nothing else changes, and every column keeps its place.
TEST_F(AnnualReportTest, TheMetricReportIsTheImperialReportWithEachFigureConverted) {
    buildFarm();
    // The stored text is imperial; shownReport makes the metric form from it without composing
    // again.
    const std::string stored = composeAnnualReport(session).text;
    const std::string metric = shownReport(stored, Units{UnitSystem::Metric}, Conventions{});
    const std::string heading = "            !        ! wt, lb !  $/lb   !per head !  value  !";
    const std::string metricHeading = "            !        ! wt, kg !  $/kg   !per head !  value  !";
    const auto sheep = [](const std::string& label, const std::string& count, const std::string& weight,
                          const std::string& price, const std::string& perHead, const std::string& total) {
        return row(label, 13, {{count, 8}, {weight, 9}, {price, 10}, {perHead, 10}, {total, 10}});
    };
    const auto pasture = [](const std::string& size, const std::string& yield, const std::string& ddm) {
        return row("", 10, {{size, 12}, {yield, 12}, {ddm, 12}, {"65", 12}});
    };
    const auto feed = [](const std::string& label, const std::string& tons, const std::string& amount) {
        return row(label, 40, {{tons, 10}, {amount, 10}});
    };
    // 250 lb = 113.398 kg; $2.00/lb = $4.409/kg; 0.95 tons an acre = 2.1296 t/ha; 45 tons = 40.82 t.
    const auto expected = goldenWith({
        {heading, metricHeading},
        {sheep("Rams", "1", "250", "$2.00", "$500", "$500"), sheep("Rams", "1", "113.4", "$4.41", "$500", "$500")},
        {sheep("Ewes", "3", "150", "$0.50", "$75", "$225"), sheep("Ewes", "3", "68", "$1.10", "$75", "$225")},
        {sheep("Hot House", "1", "30", "---", "$65", "$65"), sheep("Hot House", "1", "13.6", "---", "$65", "$65")},
        {sheep("Hot House", "1", "20", "---", "$65", "$65"), sheep("Hot House", "1", "9.1", "---", "$65", "$65")},
        {sheep("Intermediate", "0", "", "$1.10", "---", "$0"), sheep("Intermediate", "0", "", "$2.43", "---", "$0")},
        {sheep("Heavyweight", "0", "", "$1.00", "---", "$0"), sheep("Heavyweight", "0", "", "$2.20", "---", "$0")},
        {sheep("Heavyweight", "1", "90", "$1.00", "$90", "$90"), sheep("Heavyweight", "1", "40.8", "$2.20", "$90", "$90")},
        {sheep("Hotel", "0", "", "$0.90", "---", "$0"), sheep("Hotel", "0", "", "$1.98", "---", "$0")},
        {sheep("Rams", "0", "", "$0.20", "---", "$0"), sheep("Rams", "0", "", "$0.44", "---", "$0")},
        {sheep("Ewes", "1", "150", "$0.20", "$30", "$30"), sheep("Ewes", "1", "68", "$0.44", "$30", "$30")},
        {sp(40) + "! Pounds  ! Amount  !", sp(40) + "!Kilograms! Amount  !"},
        {row("--Wool Sales Total", 40, {{"35", 10}, {"$10", 10}}), row("--Wool Sales Total", 40, {{"15.9", 10}, {"$10", 10}})},
        {"Pasture   ! Pasture   ! Tons of   !  DDM in   !  DDM in   !", "Pasture   ! Pasture   ! Tonnes of !  DDM in   !  DDM in   !"},
        {"          !  size     !   hay     !  pasture  !   hay     !", "          ! size, ha  !   hay     !  pasture  !   hay     !"},
        {pasture("0", "1.5", "75"), pasture("0", "3.36", "75")},
        {pasture("0", "2", "85"), pasture("0", "4.48", "85")},
        {pasture("0", "1.9", "80"), pasture("0", "4.26", "80")},
        {pasture("50", "0.95", "85"), pasture("20.2", "2.13", "85")},
        {sp(40) + "!  Tons   ! Amount  !", sp(40) + "! Tonnes  ! Amount  !"},
        {feed("Grain Purchased (Lactation):", "0.1", "$9"), feed("Grain Purchased (Lactation):", "0.1", "$9")},
        {feed("Tons of Hay Purchased:", "0", "$0"), feed("Tonnes of Hay Purchased:", "0", "$0")},
        {feed("Tons of Hay Sold:", "45", "$3122"), feed("Tonnes of Hay Sold:", "40.8", "$3122")},
    });
    const auto shown = linesOf(metric);
    expectLines(shown, expected);
    const auto imperial = linesOf(stored);
    // Every line, changed or not, keeps its column marks and figure edges where the imperial line
    // has them.
    for (std::size_t i = 0; i < imperial.size() && i < shown.size(); ++i)
        EXPECT_EQ(columnEdges(shown[i]), columnEdges(imperial[i])) << "line " << i + 1 << ": " << shown[i];
    // Imperial units with default conventions return the stored text unchanged.
    EXPECT_EQ(shownReport(stored, Units{}, Conventions{}), stored);
}

// Day-first dates, another currency symbol and a decimal comma; the names people typed stay as
// typed even where they look like figures.
TEST_F(AnnualReportTest, TheReportFollowsThePersonsConventions) {
    buildFarm();
    // A typed equipment kind that looks like a figure, with a decimal point and a dollar sign,
    // must keep both.
    execute("UPDATE FarmOptionsEquipment SET EquipmentKind = 'Mk 2.5 $9' WHERE EquipmentItem = 'Rake'");
    // A typed expense name holding a number and a dollar sign; its 12 dollars also lower net farm
    // income from -5541 to -5553, -1851.00 a ewe.
    execute("INSERT INTO UserExpenses (UserExpenseID, UserExpenseName, UserExpenseCost) VALUES (9, 'Dip 1.5 $/head', 12)");
    const std::string stored = composeAnnualReport(session).text;
    Conventions conventions;
    conventions.dateOrder = DateOrder::DayFirst;
    conventions.currency = "\xE2\x82\xAC";  // the euro sign: one character of three bytes
    conventions.decimalPoint = ',';
    conventions.thousandsSeparator = '.';
    const auto shown = linesOf(shownReport(stored, Units{UnitSystem::Metric}, conventions));
    const auto imperial = linesOf(stored);
    ASSERT_EQ(shown.size(), imperial.size());
    const std::string euro = conventions.currency;
    // Day-first date in the title; the farm name line stays as stored.
    EXPECT_EQ(shown[1], "Tarnwick Annual Report       15/03/2002");
    EXPECT_EQ(shown[4], kFarmName);
    // Wherever the euro sign appears the width grows by two, matching its two extra bytes, so it
    // still fills the same character columns; "Mk 2.5 $9" and "Dip 1.5 $/head" keep their point
    // and dollar sign.
    for (const auto& [prefix, line] : std::vector<std::pair<std::string, std::string>>{
             {"            !        ! wt, kg", "            !        ! wt, kg !  " + euro + "/kg   !per head !  value  !"},
             {"     Total", row("     Total", 20, {{"3", 12}, {"2", 12}, {"1,5", 12}})},
             {"Rams  ", row("Rams", 13, {{"1", 8}, {"113,4", 9}, {euro + "4,41", 12}, {euro + "500", 12}, {euro + "500", 12}})},
             {"--Wool Sales Total", row("--Wool Sales Total", 40, {{"15,9", 10}, {euro + "10", 12}})},
             {"Rake ", row("Rake", 21) + row("Mk 2.5 $9", 19, {{"1", 10}, {euro + "1500", 12}})},
             {"Dip ", row("Dip 1.5 $/head", 40, {{euro + "12", 12}})},
             {"--Net Farm Income", row("--Net Farm Income", 20, {{"-" + euro + "5553", 14}, {"-" + euro + "1851,00", 14}})},
         }) {
        EXPECT_EQ(lineStartingWith(shown, prefix), line) << prefix;
    }
    // Every line's column marks and figure edges stay where the imperial stored line has them,
    // euro signs and commas included.
    for (std::size_t i = 0; i < imperial.size(); ++i)
        EXPECT_EQ(columnEdges(shown[i]), columnEdges(imperial[i])) << "line " << i + 1 << ": " << shown[i];
}

// A few of the report's texts in French, some longer than their room.
std::string frenchReportText(const char* context, const char* text) {
    static const std::map<std::string, std::string> french{
        {"Tarnwick Annual Report", "Rapport annuel de Tarnwick"},
        {"Sheep Inventory", "Inventaire des moutons"},
        {"Category", "Cat\u00e9gorie d'animaux"},
        {"Value", "Valeur"},
        {"Rams", "B\u00e9liers"},
        {"Amount", "Montant total des ventes"},
        {"--Net Farm Income", "--Revenu agricole net"},
        {"Tons of Hay Sold:", "Foin vendu (t) :"},
    };
    if (std::string(context) != kReportTextContext) return {};
    const auto found = french.find(text);
    return found == french.end() ? std::string() : found->second;
}

// Where the report is shown its fixed texts are translated, each in its English text's columns
// (cut when longer), so every column mark and figure keeps its place; the stored form, the
// names people typed and texts that only look like the report's stay as they are.
TEST_F(AnnualReportTest, TheShownReportHasItsFixedTextsTranslatedInTheirColumns) {
    buildFarm();
    // An equipment item typed as "Rams", the same as a report text that has a French form, must
    // stay English.
    execute("UPDATE FarmOptionsEquipment SET EquipmentItem = 'Rams' WHERE EquipmentItem = 'Rake'");
    // Installed only around composing and showing, and removed before any assertion can end the
    // test early.
    setTextTranslator(frenchReportText);
    const std::string stored = composeAnnualReport(session).text;
    const auto shown = linesOf(shownReport(stored, Units{}, Conventions{}));
    setTextTranslator(nullptr);
    // The stored form keeps the English texts even though the translator was installed while
    // composing.
    for (const char* english : {"Tarnwick Annual Report ", "Sheep Inventory ***", "Category    ! Number", "Rams    "})
        EXPECT_NE(stored.find(english), std::string::npos) << english;
    const auto imperial = linesOf(stored);
    ASSERT_EQ(shown.size(), imperial.size());
    // Each title with its spaces takes 29 columns, 22 + 7 and 26 + 3, so the date stays put.
    EXPECT_EQ(shown[1], "Rapport annuel de Tarnwick   03/15/2002");
    EXPECT_EQ(shown[4], kFarmName);
    for (const auto& [prefix, line] : std::vector<std::pair<std::string, std::string>>{
             {"Inventaire des moutons", "Inventaire des moutons *********************"},
             {"Cat\u00e9gorie d'", "Cat\u00e9gorie d'! Number ! Final  ! Valeur  ! Valeur  !  Total  !"},
             {"B\u00e9liers  ",
              row("B\u00e9liers", 14, {{"1", 8}, {"250", 9}, {"$2.00", 10}, {"$500", 10}, {"$500", 10}})},
             {"Rams ", row("Rams", 21) + row("International", 19, {{"1", 10}, {"$1500", 10}})},
             {"Foin vendu", row("Foin vendu (t) :", 40, {{"45", 10}, {"$3122", 10}})},
         }) {
        EXPECT_EQ(lineStartingWith(shown, prefix), line) << prefix;
    }
    // A label before figures has the room up to a space before the first of them.
    EXPECT_EQ(lineStartingWith(shown, "--Revenu").substr(0, 22), "--Revenu agricole net ");
    // Every line's column marks and figure edges stay where the stored English line has them.
    for (std::size_t i = 0; i < imperial.size(); ++i)
        EXPECT_EQ(columnEdges(shown[i]), columnEdges(imperial[i])) << "line " << i + 1 << ": " << shown[i];
}

// The archive keeps the stored form its readers parse; the file and the export are shown.
TEST_F(AnnualReportTest, TheArchiveKeepsTheStoredFormAndExportsAsShown) {
    buildFarm();
    // Metric units and a decimal comma are the session's display choices; they must not reach the
    // archive.
    session.state.units.system = UnitSystem::Metric;
    session.conventions.decimalPoint = ',';
    ASSERT_TRUE(ArchiveReport(session));
    const std::string archived = session.projectDb.scalar("SELECT ReportText FROM ReportArchive").toText();
    // The archive holds the stored imperial form, "wt, lb" and "$2.00"; the written file holds the
    // shown form, $4,41 a kilogram.
    EXPECT_NE(archived.find("! wt, lb !"), std::string::npos);
    EXPECT_NE(archived.find("$2.00"), std::string::npos);
    EXPECT_NE(readFile(session.paths.annualReportPath).find("$4,41"), std::string::npos);

    std::string exported;
    ASSERT_EQ(ReportArchiveText(session, exported), ExportOutcome::Written);
    // The export is the archived text passed through shownReport with the session's units and
    // conventions, followed by CR LF.
    EXPECT_EQ(exported, shownReport(archived, Units{UnitSystem::Metric}, session.conventions) + "\r\n");
    // An imperial override and default conventions make the export the archived text verbatim plus
    // CR LF.
    session.unitsOverride = UnitSystem::Imperial;
    session.conventions = Conventions{};
    exported.clear();
    ASSERT_EQ(ReportArchiveText(session, exported), ExportOutcome::Written);
    EXPECT_EQ(exported, archived + "\r\n");
}

}  // namespace
}  // namespace tarnwick
