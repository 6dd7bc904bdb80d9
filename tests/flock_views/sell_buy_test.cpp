/*
 * Tests selling and buying sheep, starting with the sale list entries and exit statuses, the lists
 * of sheep that can be sold, and sale details. It covers sellSheep with its health records and
 * mate bookkeeping, then the typed purchase quantity and buySheep. An adult leaves as culled and a
 * lamb as sold. buySheep takes the typed quantity and an index into kBuyChoices. It writes Rams or
 * Ewes rows with a SheepPurchases row for each, advances curSheepID and stores it in
 * ProjectVariables. The failure tests use SQL triggers to make one write fail or one inserted
 * sheep vanish.
 */
#include "flock_views/sell_buy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flock_views/flock_views_fixture.h"
#include "flock_views/matings.h"

namespace tarnwick::testing {
namespace {

class SellBuyTest : public FlockViewsTest {
protected:
    // Finds a listed sheep's entry. A missing sheep fails the test and returns a default entry so
    // the test can go on.
    ListEntry entryOf(const EntryList& list, std::int32_t sheepID) {
        for (const ListEntry& entry : list)
            if (entry.sheepID == sheepID) return entry;
        ADD_FAILURE() << "sheep " << sheepID << " is not listed";
        return {};
    }
    // Counts the rows in SheepPurchases, one per sheep bought.
    int purchases() { return count("SELECT Count(*) FROM SheepPurchases"); }
};

TEST(SaleEntries, StatusFlockAndSheep) {
    EXPECT_EQ(saleRamEntry("L", 6, 812), "Ram L 06-000812");
    EXPECT_EQ(saleEweEntry("A", 1, 457), "Ewe A 01-000457");
}

// Only "A" and "L" have an exit status; any other status, the empty one included, gives none.
TEST(SaleExitStatus, AdultsAreCulledLambsSold) {
    EXPECT_EQ(exitStatusOfSale("A"), "C");
    EXPECT_EQ(exitStatusOfSale("L"), "S");
    EXPECT_EQ(exitStatusOfSale("D"), std::nullopt);
    EXPECT_EQ(exitStatusOfSale(""), std::nullopt);
}

// Unlike the mating lists, these include lambs and flock-7 Suffolk offspring. The dead ram, the
// ewe lambing in 58 days and the culled ewe are left out.
TEST_F(SellBuyTest, ListsHoldEverySheepThatCanBeSoldInTextOrder) {
    const std::int32_t ramLamb = addRam(kSuffolkOffspring, 100, "L");
    const std::int32_t adultRam = addRam(kSuffolk);
    set("Rams", addRam(kDorset), "Status", "D");
    const std::int32_t eweLamb = addEwe(kSuffolkOffspring, 100, "L");
    const std::int32_t offspringEwe = addEwe(kSuffolkOffspring);
    const std::int32_t lambingIn59 = addEwe(kDorset);
    makePregnant(lambingIn59, adultRam, session.state.curDate + 59);
    makePregnant(addEwe(kDorset), adultRam, session.state.curDate + 58);
    set("Ewes", addEwe(kDorset), "Status", "C");

    // In text order "Ram A" comes before "Ram L", so the adult Suffolk is listed before the ram
    // lamb.
    EXPECT_EQ(texts(loadRamsForSale(session)), (Texts{saleRamEntry("A", 6, adultRam), saleRamEntry("L", 7, ramLamb)}));
    EXPECT_EQ(texts(loadEwesForSale(session)),
              (Texts{saleEweEntry("A", 1, lambingIn59), saleEweEntry("A", 7, offspringEwe),
                     saleEweEntry("L", 7, eweLamb)}));
    // Each entry carries the sheep's status, which sellSheep later reads.
    EXPECT_EQ(entryOf(loadRamsForSale(session), ramLamb).status, "L");
}

TEST_F(SellBuyTest, DetailsReadWeightMatesAndDates) {
    const std::int32_t ram = addRamWithMates(2);
    set("Rams", ram, "currentWeight", 250);
    // Weight is currentWeight. For a ram, record is TotalMates; for a ewe, it stays empty until
    // she has lambed.
    EXPECT_EQ(saleDetails(session, kRamKind, ram)->weight, 250);
    EXPECT_EQ(saleDetails(session, kRamKind, ram)->record, 2) << "total mates";
    const std::int32_t ewe = addEwe(kDorset);
    EXPECT_EQ(saleDetails(session, kEweKind, ewe)->record, std::nullopt) << "never lambed";
    EXPECT_EQ(saleDetails(session, kEweKind, ewe)->birthdate, get("Ewes", ewe, "Birthdate").toInt());
    // A ram's ID asked for as a ewe gives no details.
    EXPECT_FALSE(saleDetails(session, kEweKind, ram));
}

TEST_F(SellBuyTest, AdultsLeaveCulledAndLambsSoldWithOneHealthRecordEach) {
    struct Case {
        int sex;
        const char* status;
        const char* exit;
        const char* description;
    };
    for (const Case& c : {Case{kSexRam, "A", "C", "Culled"}, Case{kSexRam, "L", "S", "Sold"},
                          Case{kSexEwe, "A", "C", "Culled"}, Case{kSexEwe, "L", "S", "Sold"}}) {
        SCOPED_TRACE(std::string(c.status) + " of sex " + std::to_string(c.sex));
        // Adults are made 1000 days old and lambs 100 days old, to match the status given.
        const std::int32_t sheep = addSheep(c.sex, kDorset, c.status[0] == 'A' ? 1000 : 100, c.status);
        const std::string table = c.sex == kSexRam ? "Rams" : "Ewes";
        const EntryList list = c.sex == kSexRam ? loadRamsForSale(session) : loadEwesForSale(session);

        // The entry comes from the list just loaded, so the sale sees the status that list read.
        EXPECT_EQ(sellSheep(session, c.sex, {entryOf(list, sheep)}), 1u);
        EXPECT_EQ(get(table, sheep, "Status").toText(), c.exit);
        EXPECT_EQ(get(table, sheep, "ExitDate").toInt(), session.state.curDate);
        // Each sale writes exactly one health record: the exit status as type, "Culled" or "Sold"
        // as description, and today's date.
        EXPECT_EQ(count("SELECT Count(*) FROM HealthRecords WHERE SheepID = " + std::to_string(sheep) +
                        " AND HealthDescription = '" + c.description + "' AND HealthType = '" + c.exit +
                        "' AND HealthDate = " + std::to_string(session.state.curDate)),
                  1);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Two rams with three ewes each; one ewe of each ram is sold, and then the second ram.
TEST_F(SellBuyTest, SellingMatedSheepKeepsTheMateCountsExact) {
    const std::int32_t keptRam = addRam(kDorset);
    const std::int32_t soldRam = addRam(kDorset);
    const std::vector<std::int32_t> ewes = addEwes(6);
    mateEwes(session, keptRam, {ewes[0], ewes[1], ewes[2]});
    mateEwes(session, soldRam, {ewes[3], ewes[4], ewes[5]});
    const EntryList rams = loadRamsForSale(session);
    const EntryList eweList = loadEwesForSale(session);

    sellSheep(session, kSexEwe, {entryOf(eweList, ewes[0]), entryOf(eweList, ewes[4])});
    sellSheep(session, kSexRam, {entryOf(rams, soldRam)});

    // Selling ewes[0] lowers the kept ram's count from 3 to 2.
    EXPECT_EQ(get("Rams", keptRam, "TotalMates").toInt(), 2);
    // Selling the ram leaves his unsold ewes, ewes[3] and ewes[5], without a mate. ewes[0] and
    // ewes[4] are sold, so they are not listed at all.
    EXPECT_EQ(ids(loadEwesWithoutMate(session)), (Ids{ewes[3], ewes[5]}));
    expectMateCountsExact();
}

TEST_F(SellBuyTest, UnexpectedStatusStopsTheSaleAfterTheSheepBeforeIt) {
    const std::vector<std::int32_t> ewes = addEwes(3);
    EntryList list = loadEwesForSale(session);
    // An unknown status in the second entry ends the sale there. The first ewe is culled, the
    // second and third are left as they were, and one error is shown.
    list[1].status = "X";

    EXPECT_EQ(sellSheep(session, kSexEwe, list), 1u);
    EXPECT_EQ(get("Ewes", ewes[0], "Status").toText(), "C");
    EXPECT_EQ(get("Ewes", ewes[1], "Status").toText(), "A");
    EXPECT_EQ(get("Ewes", ewes[2], "Status").toText(), "A");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "Critical Error, a female sheep being sold has a status\r"
                              "  other then L for lamb or A for adult.");
    EXPECT_EQ(ui.last().icon, Icon::Error);

    // A ram entry with status "D" is refused, so none is sold.
    ListEntry ram{saleRamEntry("A", 1, 999), 999, 1, "D"};
    EXPECT_EQ(sellSheep(session, kSexRam, {ram}), 0u);
    EXPECT_EQ(ui.last().text, "Critical Error, a male sheep being sold has a status\r"
                              "  other then L for lamb or A for adult.");
}

TEST_F(SellBuyTest, QuantityChecks) {
    const std::string validNumber = "Please enter a valid number for the number of sheep\nyou want to purchase.";
    const std::string increments = "Sheep can only be bought in increments of one unfortunately.";
    const std::string range = "You can only buy between 0 and 1000 sheep.";
    struct Case {
        const char* typed;
        std::optional<int> quantity;
        std::string warning;
    };
    // Whole numbers from 0 to 1000 pass, even with surrounding spaces or a leading plus. Any
    // fraction or exponent gets the increments warning, even "3.0", and "-0.5" gets it although it
    // is also out of range. Non-numbers, empty text, and a number followed by more text get the
    // valid-number warning.
    for (const Case& c : {Case{"0", 0, ""}, Case{"1000", 1000, ""}, Case{" 12 ", 12, ""}, Case{"+7", 7, ""},
                          Case{"1001", std::nullopt, range}, Case{"-1", std::nullopt, range},
                          Case{"2.5", std::nullopt, increments}, Case{"-0.5", std::nullopt, increments},
                          Case{"1e2", std::nullopt, increments}, Case{"3.0", std::nullopt, increments},
                          Case{"abc", std::nullopt, validNumber}, Case{"", std::nullopt, validNumber},
                          Case{"1; DROP TABLE Rams", std::nullopt, validNumber}}) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        // Each rejection returns no quantity and shows exactly one warning; an accepted quantity
        // shows nothing.
        EXPECT_EQ(checkPurchaseQuantity(ui, c.typed), c.quantity);
        if (c.warning.empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.last().text, c.warning);
            EXPECT_EQ(ui.last().icon, Icon::Warning);
        }
    }
}

TEST_F(SellBuyTest, RefusedPurchaseWritesNothing) {
    session.state.curSheepID = 500;
    // A quantity out of range stops the purchase before anything is written.
    EXPECT_FALSE(buySheep(session, "1001", 0));
    // With no type of sheep chosen, the reply is a plain message without an icon.
    EXPECT_FALSE(buySheep(session, "5", std::nullopt));
    EXPECT_EQ(ui.last().text, "Please select a type of sheep to buy.");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(count("SELECT Count(*) FROM Rams"), 0);
    // ProjectVariables holds 1, not the session's 500, because a refused purchase does not store
    // the counter.
    EXPECT_EQ(count("SELECT curSheepID FROM ProjectVariables"), 1);
}

TEST_F(SellBuyTest, TheQuantityTakesThePersonsThousandsSeparator) {
    // Space groups thousands and comma marks decimals, so "1 001" reads as 1001 and is out of
    // range, while "1,000" is not accepted as a quantity.
    session.conventions.decimalPoint = ',';
    session.conventions.thousandsSeparator = ' ';
    EXPECT_FALSE(buySheep(session, "1 001", 3));
    EXPECT_EQ(ui.last().text, "You can only buy between 0 and 1000 sheep.");
    EXPECT_FALSE(buySheep(session, "1,000", 3));
    EXPECT_EQ(ui.last().text, "Please enter a valid number for the number of sheep\nyou want to purchase.");
    EXPECT_EQ(purchases(), 0);
    // "1 000" is 1000, the upper limit, and the reply shows the count with the same separator.
    EXPECT_TRUE(buySheep(session, "1 000", 3));
    EXPECT_EQ(purchases(), 1000);
    EXPECT_EQ(ui.last().text, "1 000 sheep purchased.");
}

TEST_F(SellBuyTest, ThreeSuffolkRamsBought) {
    const std::int32_t firstID = session.state.curSheepID;
    // Choice 2 buys Suffolk rams, which get consecutive IDs starting at the session's curSheepID.
    EXPECT_TRUE(buySheep(session, "3", 2));

    Recordset rams = session.projectDb.OpenRecordset(
        "SELECT Rams.*, PurchaseDate, PurchaseWeight, PurchaseSex FROM Rams JOIN SheepPurchases "
        "ON SheepPurchases.SheepID = Rams.SheepID ORDER BY Rams.SheepID");
    ASSERT_EQ(rams.RecordCount(), 3);
    for (std::int32_t id = firstID; !rams.eof(); rams.MoveNext(), ++id) {
        EXPECT_EQ(rams["SheepID"].toInt(), id);
        EXPECT_EQ(rams["FlockID"].toInt(), kSuffolk);
        EXPECT_EQ(rams["Status"].toText(), "A");
        // Bought sheep have no recorded dam or sire, a litter size of 1 and no mates.
        EXPECT_EQ(rams["DamID"].toInt(), 0);
        EXPECT_EQ(rams["SireID"].toInt(), 0);
        EXPECT_EQ(rams["LitterSize"].toInt(), 1);
        EXPECT_EQ(rams["TotalMates"].toInt(), 0);
        EXPECT_EQ(rams["PurchaseDate"].toInt(), session.state.curDate);
        EXPECT_EQ(rams["PurchaseSex"].toInt(), kSexRam);
        // The recorded purchase weight is the ram's current weight, and it is above zero.
        EXPECT_EQ(rams["PurchaseWeight"], rams["currentWeight"]);
        EXPECT_GT(rams["currentWeight"].toInt(), 0);
    }
    EXPECT_EQ(purchases(), 3);
    // The stored counter moves past the three IDs used.
    EXPECT_EQ(count("SELECT curSheepID FROM ProjectVariables"), firstID + 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "3 sheep purchased.");
    EXPECT_EQ(ui.last().icon, Icon::None);
    // Any busy indication the purchase began has been ended.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(SellBuyTest, EachChoiceBuysItsSexAndFlock) {
    // Every entry in kBuyChoices is tried with one sheep; the choice's sex decides whether the row
    // lands in Rams or Ewes.
    for (int choice = 0; choice < static_cast<int>(kBuyChoices.size()); ++choice) {
        const BuyChoice& kind = kBuyChoices[static_cast<std::size_t>(choice)];
        SCOPED_TRACE(std::string(kind.caption));
        const std::int32_t id = session.state.curSheepID;
        EXPECT_TRUE(buySheep(session, "1", choice));
        EXPECT_EQ(get(kind.sex == kSexRam ? "Rams" : "Ewes", id, "FlockID").toInt(), kind.flockID);
        EXPECT_EQ(get("SheepPurchases", id, "PurchaseSex").toInt(), kind.sex);
    }
    EXPECT_EQ(kBuyChoices[kDefaultBuyChoice].caption, "Dorset Rams");
}

// A quantity of 0 is a successful purchase of nothing. It still writes curSheepID to
// ProjectVariables and reports "0 sheep purchased."
TEST_F(SellBuyTest, ZeroBuysNothingButSavesTheProjectVariables) {
    session.state.curSheepID = 77;
    EXPECT_TRUE(buySheep(session, "0", 4));
    EXPECT_EQ(purchases(), 0);
    EXPECT_EQ(count("SELECT curSheepID FROM ProjectVariables"), 77);
    EXPECT_EQ(ui.last().text, "0 sheep purchased.");
}

// Starting at 999998, the five IDs run to 1000002. The three IDs past six digits give a single
// overflow error, before the usual purchase message.
TEST_F(SellBuyTest, APurchasePastTheLastSixDigitIDWarnsOnce) {
    session.state.curSheepID = 999998;
    EXPECT_TRUE(buySheep(session, "5", 3));
    EXPECT_EQ(count("SELECT Max(SheepID) FROM Ewes"), 1000002);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"ERROR: SheepID has overflowed.", "5 sheep purchased."}));
}

// Bought ewes get birthdates spread around 1461 days before today, four years of 365.25 days, with
// a spread of about 200 days.
TEST_F(SellBuyTest, ThousandEwesAreBornAboutFourYearsAgo) {
    EXPECT_TRUE(buySheep(session, "1000", 3));
    // The mean and variance are computed in SQL over each ewe's age: today minus Birthdate.
    const double meanAge =
        session.projectDb.scalar("SELECT Avg(? - Birthdate) FROM Ewes", {session.state.curDate}).toDouble();
    const double variance = session.projectDb
                                .scalar("SELECT Avg((? - Birthdate - ?) * (? - Birthdate - ?)) FROM Ewes",
                                        {session.state.curDate, meanAge, session.state.curDate, meanAge})
                                .toDouble();
    // Sampling errors of 1000 draws with a standard deviation of 200 days: 6.3 days for the
    // mean, about 4.5 days for the deviation.
    EXPECT_NEAR(meanAge, 1461, 25);
    EXPECT_NEAR(std::sqrt(variance), 200, 20);
    EXPECT_EQ(purchases(), 1000);
    // Every bought ewe is an open adult: status "A", MatingStatus 1 and no mated ram.
    EXPECT_EQ(count("SELECT Count(*) FROM Ewes WHERE Status = 'A' AND MatingStatus = 1 AND MatedRamID IS NULL"),
              1000);
    EXPECT_EQ(ui.last().text, "1000 sheep purchased.");
}

TEST_F(SellBuyTest, MissingBoughtSheepEndsThePurchaseKeepingTheOnesBefore) {
    const std::int32_t firstID = session.state.curSheepID;
    const std::int32_t vanishing = firstID + 2;
    // The trigger deletes the third ewe as soon as she is inserted, so the purchase cannot find
    // her.
    session.projectDb.ExecuteScript("CREATE TRIGGER vanish AFTER INSERT ON Ewes WHEN NEW.SheepID = " +
                                    std::to_string(vanishing) +
                                    " BEGIN DELETE FROM Ewes WHERE SheepID = NEW.SheepID; END;");
    // The call still returns true, and the two ewes before the missing one are kept with their
    // purchase rows.
    EXPECT_TRUE(buySheep(session, "5", 4));

    EXPECT_EQ(count("SELECT Count(*) FROM Ewes"), 2);
    EXPECT_EQ(purchases(), 2);
    // createSheep has already complained that it could not weigh the sheep; no "purchased".
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.last().text, "ERROR: Can't find bought sheep's new ID: " + std::to_string(vanishing));
    EXPECT_EQ(ui.last().icon, Icon::Error);
    // The counter went past the missing sheep and is stored, so no ID is ever issued twice.
    EXPECT_EQ(count("SELECT curSheepID FROM ProjectVariables"), vanishing + 1);
}

TEST_F(SellBuyTest, DatabaseFailureUndoesThePurchase) {
    // The third SheepPurchases insert aborts, and the whole purchase of five rams is undone, the
    // Rams rows included.
    session.projectDb.ExecuteScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON SheepPurchases WHEN (SELECT Count(*) FROM SheepPurchases) = 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // buySheep returns true even here. The failure shows only as the single error message, with no
    // "purchased" text after it.
    EXPECT_TRUE(buySheep(session, "5", 0));
    EXPECT_EQ(count("SELECT Count(*) FROM Rams"), 0);
    EXPECT_EQ(purchases(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.last().text.find("disk full"), std::string::npos);
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

}  // namespace
}  // namespace tarnwick::testing
