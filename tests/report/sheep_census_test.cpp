// The census read in one pass must hold exactly what the report's queries select; a value the
// program never stores stops it with a message that names the value.
#include <random>

#include "census_by_queries.h"
#include "report/census_by_scan.h"
#include "report/sheep_census.h"
#include "report_fixture.h"

namespace tarnwick::testing {
namespace {

// Compares field by field, so a failure names the field that differs.
void expectSameTable(const SheepTableCensus& a, const SheepTableCensus& b) {
    EXPECT_TRUE(a.onFarm == b.onFarm);
    EXPECT_TRUE(a.soldInYear == b.soldInYear);
    EXPECT_TRUE(a.periodLambs == b.periodLambs);
    EXPECT_EQ(a.fleeceWeights, b.fleeceWeights);
    EXPECT_TRUE(a.growingLambs == b.growingLambs);
    EXPECT_EQ(a.lambingFlocks, b.lambingFlocks);
    EXPECT_EQ(a.eligibleFlocks, b.eligibleFlocks);
    EXPECT_EQ(a.lambingsInYear, b.lambingsInYear);
}

class SheepCensusTest : public ReportTest {
protected:
    // Sheep of every status with dates on and around every bound the report counts from,
    // weights on the class limits or missing, and lambs of ewes that are and are not there.
    void addVariedFlock() {
        // Ages in days before the report date. Most come in runs of three that sit on and either
        // side of a bound.
        const std::vector<int> ages = {1, 3, 4, 14, 15, 16, 72, 73, 74, 87, 88, 89, 200, 233, 234, 235,
                                       300, 364, 365, 366, 367, 583, 584, 585, 900};
        // Weights sit on both sides of 50, 80 and 120, with some left missing.
        const std::vector<std::optional<int>> weights = {std::nullopt, 49, 50, 79, 80, 119, 120, 150};
        const char* statuses[] = {"A", "L", "D", "C", "S"};
        // A fixed seed gives the same flock on every run.
        std::mt19937 random(11);
        int id = 1;
        for (int i = 0; i < 600; ++i) {
            Sheep sheep;
            sheep.id = id++;
            sheep.flock = 1 + static_cast<int>(random() % 7);
            sheep.status = statuses[random() % 5];
            sheep.birth = d - ages[random() % ages.size()];
            // Only sheep that have left, with a status other than A or L, get an exit date.
            if (sheep.status != "A" && sheep.status != "L") sheep.exit = d - ages[random() % ages.size()];
            sheep.weight = weights[random() % weights.size()];
            if (random() % 2) sheep.trueWeaning = 40.5;
            sheep.dam = static_cast<int>(random() % 700);  // some of these are no ewe at all
            // Odd i adds a ewe, so the ewes hold the even IDs 2 to 600 and the rams the odd ones.
            if (i % 2) {
                if (random() % 4) sheep.lastLambed = d - ages[random() % ages.size()];
                if (random() % 3) sheep.lastLambed2 = d - ages[random() % ages.size()];
                addEwe(sheep);
            } else {
                addRam(sheep);
            }
        }
    }

    SheepCensus byQueries() {
        // The census is for report date d, and its other two members start empty.
        SheepCensus census{ReportDays(d), {}, {}};
        countWithQueries(session.projectDb, census);
        return census;
    }
};

TEST_F(SheepCensusTest, OnePassFindsWhatTheQueriesSelect) {
    addVariedFlock();
    SheepCensus scanned{ReportDays(d), {}, {}};
    countByScan(session.projectDb, scanned);
    const SheepCensus queried = byQueries();
    {
        SCOPED_TRACE("Rams");
        expectSameTable(scanned.rams, queried.rams);
    }
    {
        SCOPED_TRACE("Ewes");
        expectSameTable(scanned.ewes, queried.ewes);
    }
    // These guard against a flock whose results happen to be empty, which would make the
    // comparison prove nothing.
    EXPECT_GT(queried.rams.periodLambs.size() + queried.ewes.periodLambs.size(), 0u);
    EXPECT_GT(queried.ewes.eligibleFlocks.size(), 0u);
    EXPECT_GT(queried.ewes.lambingsInYear, 0);
}

TEST_F(SheepCensusTest, AValueTheProgramNeverStoresStopsTheCensusNamingIt) {
    struct Case {
        const char* change;
        const char* problem;
    };
    const std::string wholeNumber =
        ": the value is not a whole number within the range Tarnwick stores (days, pounds and SheepIDs, below "
        "1,099,511,627,776 either side of zero).";
    const Case cases[] = {
        {"UPDATE Ewes SET currentWeight = 55.5 WHERE SheepID = 2", "Ewes, SheepID 2, column currentWeight"},
        {"UPDATE Rams SET Birthdate = 'soon' WHERE SheepID = 1", "Rams, SheepID 1, column Birthdate"},
        {"UPDATE Ewes SET Status = x'41' WHERE SheepID = 4", "Ewes, SheepID 4, column Status"},
        {"UPDATE Rams SET Exitdate = 9000000000000000000 WHERE SheepID = 3", "Rams, SheepID 3, column Exitdate"},
        {"UPDATE Rams SET DamID = -1099511627776 WHERE SheepID = 5", "Rams, SheepID 5, column DamID"},
        {"UPDATE Ewes SET LastLambed = 37000.5 WHERE SheepID = 6", "Ewes, SheepID 6, column LastLambed"},
        {"UPDATE Ewes SET LastLambed2 = x'00' WHERE SheepID = 8", "Ewes, SheepID 8, column LastLambed2"},
        {"UPDATE Rams SET SheepID = 7.25 WHERE SheepID = 7", "Rams, SheepID 7.25, column SheepID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts from a fresh flock, so its one change is the only bad value.
        execute("DELETE FROM Rams");
        execute("DELETE FROM Ewes");
        addVariedFlock();
        execute(c.change);
        const std::string column = c.problem;
        const std::string expected =
            column + (column.ends_with("Status") ? ": the value is not a text status code." : wholeNumber);
        try {
            // The census is expected to throw DbError, naming the table, SheepID and column.
            takeSheepCensus(session);
            ADD_FAILURE() << "the census was taken";
        } catch (const DbError& error) {
            EXPECT_EQ(error.description(), expected);
        }
    }
}

TEST_F(SheepCensusTest, WholeNumbersJustWithinTheRangeAreCountedAsTheQueriesCountThem) {
    addVariedFlock();
    // Values one inside the bound on each side must be taken and counted just as the queries count
    // them.
    execute("UPDATE Ewes SET currentWeight = 1099511627775 WHERE SheepID = 2");
    execute("UPDATE Rams SET DamID = -1099511627775 WHERE SheepID = 1");
    const SheepCensus taken = takeSheepCensus(session);
    const SheepCensus queried = byQueries();
    expectSameTable(taken.rams, queried.rams);
    expectSameTable(taken.ewes, queried.ewes);
}

}  // namespace
}  // namespace tarnwick::testing
