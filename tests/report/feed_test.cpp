/*
 * Checks the feed budget helpers and the Feed section: pasture yield and available tons, lambings
 * and lamb growth within the year, hay bought or sold to balance DDM supply against need, the
 * errors for missing options, and how many adults the farm can feed. Tests that need exact figures
 * replace the fixture's pastures through onePasture, and they add sheep with addEwe and addRam.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database.h"
#include "report/feed.h"
#include "report/feed_budget.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;
using testing::sp;
using testing::Sheep;

class FeedTest : public ReportTest {
protected:
    // Replaces the pastures by one of the given size, hay equivalent and DDM percentages.
    void onePasture(int acres, int hayEquivalent, int pastureDdm, int hayDdm) {
        execute("DELETE FROM FarmOptionsPasture");
        session.projectDb.Execute(
            "INSERT INTO FarmOptionsPasture (PastureID, PastureName, PastureSize, HayEquivilant, PastureDDM, HayDDM) "
            "VALUES (1, 'Test', ?, ?, ?, ?)",
            {acres, hayEquivalent, pastureDdm, hayDdm});
    }
    // Runs WriteFeed, stores its figures in the caller's struct, and returns the written lines.
    std::vector<std::string> feed(FeedResult& result) {
        ReportLines out;
        result = WriteFeed(session, out);
        return linesOf(out);
    }
    // Puts the label in a 40-wide column and right-aligns tons and money in two 10-wide columns
    // after it.
    static std::string grainLine(const std::string& label, const std::string& tons, const std::string& money) {
        return label + sp(40 - static_cast<int>(label.size()) + 10 - static_cast<int>(tons.size())) + tons +
               sp(10 - static_cast<int>(money.size())) + money;
    }
};

TEST_F(FeedTest, PastureYieldOfOneHundredAcres) {
    // A hay equivalent of 300 counts as 3 tons an acre, 300 tons on 100 acres; at the 0.6 pasture
    // DDM rate that is 180 tons and at the 0.5 hay rate 150.
    onePasture(100, 300, 60, 50);
    Recordset pastures = session.projectDb.OpenRecordset("SELECT * FROM FarmOptionsPasture");
    const PastureYield yield = pastureYield(pastures);
    EXPECT_EQ(yield.acres, 100);
    EXPECT_EQ(yield.pastureTons, 180);
    EXPECT_EQ(yield.hayTons, 150);
    EXPECT_DOUBLE_EQ(yield.pastureRate, 0.6);
    EXPECT_DOUBLE_EQ(yield.hayRate, 0.5);
    EXPECT_EQ(availableTons(yield, 0), 170);  // 120 from grazing, 50 from hay
    EXPECT_EQ(availableTons(yield, 30), 175);  // 150 + 15 tons of DDM in the purchased hay
}

TEST_F(FeedTest, LambingsOfTheYear) {
    addEwe({.id = 1, .birth = d - 900, .lastLambed = d - 10, .lastLambed2 = d - 300});  // twice
    addEwe({.id = 2, .birth = d - 900, .lastLambed = d - 100, .lastLambed2 = d - 365});  // once
    addEwe({.id = 3, .birth = d - 900, .lastLambed = d - 400});                          // not this year
    addEwe({.id = 4, .status = "D", .birth = d - 900, .exit = d - 5, .lastLambed = d - 10});  // no longer adult
    // Ewe 1 adds 2 and ewe 2 adds 1, since her earlier lambing exactly 365 days back is outside
    // the year; ewe 3 lambed too long ago and ewe 4 is no longer an adult, so the count is 3.
    EXPECT_EQ(lambingsInYear(session), 3);
}

TEST_F(FeedTest, GrowthOfEachLambWithinTheYear) {
    // what labels failures; gain is the pounds the lamb is expected to put on within the year.
    struct Case {
        const char* what;
        Sheep lamb;
        double gain;
    };
    // Weaning weights 60 and yearling weights 109 put the weight at 219 days at 79.8 pounds.
    const Case cases[] = {
        {"born 80 days ago: growth so far",
         {.status = "L", .birth = d - 80, .weight = 70, .trueWeaning = 55, .pheYearling = 109}, 70 - 55},
        {"born 300 days ago, weaned in the year",
         {.birth = d - 300, .weight = 95, .trueWeaning = 50, .pheYearling = 109}, 79.8 - 50},
        // Weaned on 1 January 2001 (day d - 438) at 16 pounds: 105 days old on day d - 365, 73 of the
        // 88 days from weaning day to 120 days of age, so 16 + 44 * 73 / 88 = 52.5.
        {"born 470 days ago",
         {.birth = d - 470, .weight = 140, .trueWeaning = 16, .pheYearling = 109}, 79.8 - 52.5},
        // 135 days old on day d - 365: 15 days into the segment from 120 to 365 days: 60 + 0.2 * 15.
        {"born 500 days ago",
         {.birth = d - 500, .weight = 140, .trueWeaning = 40, .pheYearling = 109}, 79.8 - 63},
        {"sold in the year after weaning",
         {.status = "S", .birth = d - 200, .exit = d - 10, .weight = 90, .trueWeaning = 60}, 90 - 60},
        {"before weaning, no weaning weight yet",
         {.status = "L", .birth = d - 80, .weight = 70, .pheYearling = 109}, 0},
        {"died before its weaning day",
         {.status = "D", .birth = d - 200, .exit = d - 190, .weight = 20, .trueWeaning = 60}, 0},
        {"left more than 365 days ago",
         {.status = "S", .birth = d - 580, .exit = d - 370, .weight = 90, .trueWeaning = 60}, 0},
        {"born too long ago", {.birth = d - 584, .weight = 150, .trueWeaning = 60}, 0},
        {"born too lately", {.status = "L", .birth = d - 73, .weight = 40, .trueWeaning = 30}, 0},
    };
    // Each case runs once as a ram and once as a ewe from emptied tables, so lambs in either table
    // must give the same gain.
    for (const auto& c : cases) {
        execute("DELETE FROM Rams");
        execute("DELETE FROM Ewes");
        Sheep lamb = c.lamb;
        lamb.id = 1;
        addRam(lamb);
        EXPECT_NEAR(lambGainInYear(session), c.gain, 1e-9) << c.what;
        execute("DELETE FROM Rams");
        addEwe(lamb);
        EXPECT_NEAR(lambGainInYear(session), c.gain, 1e-9) << c.what << " (ewe lamb)";
    }
}

TEST_F(FeedTest, SurplusSoldAsHayInWholeTonsButPaidToTheTenth) {
    // 10 tons of DDM a year and no sheep: 20000 pounds over, 10 tons of DDM, 12.5 tons of hay.
    onePasture(10, 125, 80, 80);
    FeedResult result;
    const auto lines = feed(result);

    // The 12.5 tons of surplus hay are shown as 12 whole tons, but the $875 pays for all 12.5, at
    // $70 a ton.
    const std::vector<std::string> expected = {
        "Feed ******************************************",
        "",
        sp(40) + "!  Tons   ! Amount  !",
        grainLine("Grain Purchased (Gestation):", "0", "$0"),
        grainLine("Grain Purchased (Lactation):", "0", "$0"),
        grainLine("Grain Purchased (Growing Lambs):", "0", "$0"),
        grainLine("Tons of Hay Purchased:", "0", "$0"),
        grainLine("Tons of Hay Sold:", "12", "$875"),
        "",
        "--Total Feed Expense:" + sp(29) + sp(8) + "$0",
        "--Total Feed Income:" + sp(30) + sp(6) + "$875",
        "",
        "",
        "",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(result.hayIncome, 875);
    EXPECT_EQ(result.hayExpense, 0);
    EXPECT_EQ(result.grainExpense, 0);
}

TEST_F(FeedTest, ABalanceOfExactlyZeroBuysOnlyThePurchasedHay) {
    onePasture(1, 50, 50, 50);  // a quarter ton of DDM rounds to nothing
    execute("UPDATE FarmOptionsGeneral SET HayPurchased = 1");  // half a ton of DDM: rounds to 0
    // Both halves of DDM round to nothing, so no shortage or surplus remains and only the one
    // purchased ton is charged, at $80.
    FeedResult result;
    const auto lines = feed(result);
    EXPECT_EQ(lineStartingWith(lines, "Tons of Hay Purchased:"), grainLine("Tons of Hay Purchased:", "1", "$80"));
    EXPECT_EQ(lineStartingWith(lines, "Tons of Hay Sold:"), grainLine("Tons of Hay Sold:", "0", "$0"));
    EXPECT_EQ(result.hayExpense, 80);
    EXPECT_EQ(result.hayIncome, 0);
}

TEST_F(FeedTest, ShortageIsBoughtAsHay) {
    onePasture(1, 100, 50, 50);  // 0.5 tons of DDM each way round to 0
    for (int id = 1; id <= 4; ++id) addEwe({.id = id, .birth = d - 900});
    // 4 adults need 4 * 3 * 365 = 4380 pounds of DDM: 4380 / 0.5 / 2000 = 4.38 tons of hay.
    FeedResult result;
    const auto lines = feed(result);
    // The 4.38 tons of shortage appear as 4 tons, charged at the same $80 a ton.
    EXPECT_EQ(lineStartingWith(lines, "Tons of Hay Purchased:"), grainLine("Tons of Hay Purchased:", "4", "$320"));
    EXPECT_EQ(result.hayExpense, 320);
    EXPECT_EQ(result.hayIncome, 0);
}

TEST_F(FeedTest, PasturesWithoutAcresOrDdmGiveZeroFigures) {
    // Either update leaves the pastures with no DDM; the section must still write all 14 lines,
    // charge only the 3 purchased tons, and show no message.
    for (const char* pastures : {"UPDATE FarmOptionsPasture SET PastureSize = 0",
                                 "UPDATE FarmOptionsPasture SET PastureDDM = 0, HayDDM = 0"}) {
        execute(pastures);
        execute("UPDATE FarmOptionsGeneral SET HayPurchased = 3");
        addEwe({.id = 1, .birth = d - 900});
        FeedResult result;
        const auto lines = feed(result);
        ASSERT_EQ(lines.size(), 14u) << pastures;
        EXPECT_EQ(lineStartingWith(lines, "Tons of Hay Purchased:"), grainLine("Tons of Hay Purchased:", "3", "$240"));
        EXPECT_EQ(lineStartingWith(lines, "Tons of Hay Sold:"), grainLine("Tons of Hay Sold:", "0", "$0"));
        EXPECT_EQ(result.hayExpense, 240);
        EXPECT_TRUE(ui.messages.empty());
        // Removes the ewe so that the next pass adds and counts exactly one again.
        execute("DELETE FROM Ewes");
    }
}

TEST_F(FeedTest, MissingOptionsAreReportedAndNothingIsWritten) {
    struct Case {
        const char* statement;
        std::string message;
    };
    // Messages are compared character for character, carriage returns and table names included.
    const Case cases[] = {
        {"DELETE FROM FarmOptionsPasture",
         "ERROR: There are no pasture records in the FarmOptionPasture\rtable.\r\r"},
        {"DELETE FROM FarmOptionsGeneral", "ERROR: there is no record in the FarmOptionsGeneral\rtable.\r\r"},
    };
    for (const auto& c : cases) {
        execute(c.statement);
        addEwe({.id = 1, .birth = d - 900, .lastLambed = d - 10});
        FeedResult result;
        const auto lines = feed(result);
        // With either table empty, the writer writes no line, leaves all three figures at zero,
        // and records an error message with the error icon.
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(result.hayIncome + result.hayExpense + result.grainExpense, 0);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.last().text, c.message);
        EXPECT_EQ(ui.last().icon, Icon::Error);
        execute("DELETE FROM Ewes");
    }
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// Reuses FeedTest's pasture helper to check adultSheepTheFarmFeeds.
class FeedCapacityTest : public FeedTest {};

TEST_F(FeedCapacityTest, TheFarmFeedsAsManyAdultsAsItsPasturesAndBoughtHayYield) {
    // 100 acres: 180 tons of grazing and 150 of hay, of which two thirds and one third count:
    // 170 tons, 340,000 lb, at 3 lb a day (1,095 lb a year) for each adult.
    onePasture(100, 300, 60, 50);
    execute("UPDATE FarmOptionsGeneral SET DailyDDM = 30, HayPurchased = 0");
    // 340,000 lb over 1,095 lb an adult is about 310.5, and the answer is 310, so the count is
    // rounded down rather than to nearest.
    EXPECT_EQ(adultSheepTheFarmFeeds(session.projectDb), 310);

    execute("UPDATE FarmOptionsGeneral SET DailyDDM = 0");
    EXPECT_EQ(adultSheepTheFarmFeeds(session.projectDb), std::nullopt) << "no ration, no answer";
    execute("UPDATE FarmOptionsGeneral SET DailyDDM = 30");
    execute("DELETE FROM FarmOptionsPasture");
    // With no pasture rows there is no answer either.
    EXPECT_EQ(adultSheepTheFarmFeeds(session.projectDb), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
