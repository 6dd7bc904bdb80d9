// Reading the flock: what the program has shown by the evaluation date, and a pedigree that
// can be trusted or a clear reason why not.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluation_fixture.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {
namespace {

// A weight shown rounded to the whole pound carries a rounding error spread evenly over a width of
// one pound, whose variance is 1/12.
constexpr double kRounding = 1.0 / 12;

TEST(ShownRecordsTest, WeightsAppearAtTheAgesTheGridsShowThem) {
    // The values are in the order birth, sixty-day, yearling, mature and fleece weight; the
    // sixty-day weight is missing, so no weaning record can be shown.
    const StoredSheepValues stored{6.5, std::nullopt, 120.4, 150.6, 7.5};
    struct Case {
        int age;
        bool yearlingAndFleece, mature;
    };
    // The ages sit on both sides of each edge: 364 and 365 for the yearling and fleece weights,
    // 419 and 420 for the mature weight.
    for (const Case& c : {Case{0, false, false}, Case{364, false, false}, Case{365, true, false},
                          Case{419, true, false}, Case{420, true, true}}) {
        SCOPED_TRACE(c.age);
        const ShownRecords shown = shownRecords(stored, 36892, c.age);
        // 6.5 rounds to 6 and the 7.5 fleece weight to 8, because a half goes to the even
        // neighbour; 120.4 gives 120 and 150.6 gives 151.
        EXPECT_EQ(shown.value[kBirthWeight], 6.0) << "to the whole pound, halves to even";
        EXPECT_EQ(shown.has(kYearlingWeight), c.yearlingAndFleece);
        EXPECT_EQ(shown.has(kFleeceWeight), c.yearlingAndFleece);
        EXPECT_EQ(shown.has(kMatureWeight), c.mature);
        EXPECT_FALSE(shown.has(kWeaningWeight)) << "no sixty-day weight yet";
        if (c.mature) {
            EXPECT_EQ(shown.value[kYearlingWeight], 120.0);
            EXPECT_EQ(shown.value[kMatureWeight], 151.0);
            EXPECT_EQ(shown.value[kFleeceWeight], 8.0);
            EXPECT_DOUBLE_EQ(shown.extraVariance[kMatureWeight], kRounding);
        }
    }
    // At 100 days the sixty-day weight of 30 is stored but the birth weight is not, so no weaning
    // record is shown.
    EXPECT_FALSE(shownRecords({std::nullopt, 30.0, {}, {}, {}}, 36892, 100).has(kWeaningWeight))
        << "a sixty-day weight needs the birth weight it was drawn from";
}

TEST(ShownRecordsTest, TheSixtyDayWeightIsTakenInTheFirstRunAfterFifteenDaysOfAge) {
    struct Case {
        CalendarDate birth, weighed;
    };
    // Example: a lamb born 20 December 2000 is 15 days old on 4 January 2001, after the run of 1
    // January, so it is weighed at the run of 15 March.
    for (const Case& c :
         {Case{{2001, 1, 1}, {2001, 3, 15}}, Case{{2001, 3, 1}, {2001, 5, 27}}, Case{{2000, 12, 20}, {2001, 3, 15}},
          Case{{2000, 10, 19}, {2001, 1, 1}}, Case{{2000, 3, 13}, {2000, 5, 26}}}) {
        SCOPED_TRACE(formatDate(dayNumber(c.birth)));
        EXPECT_EQ(sixtyDayWeighingDay(dayNumber(c.birth)), dayNumber(c.weighed));
    }
}

TEST(ShownRecordsTest, TheSixtyDayWeightBecomesARecordOfTheWeaningWeight) {
    // A lamb born on 1 January 2001 weighed at 73 days: (1 - c) BW + c WW with c = 70 / 146.
    const ShownRecords shown = shownRecords({5.0, 35.0, {}, {}, {}}, dayNumber(2001, 1, 1), 100);
    const double c = 70.0 / 146;
    // Inverting the blend gives the weaning record: with c about 0.4795, (35 - 0.5205 × 5) /
    // 0.4795 is about 67.6.
    EXPECT_DOUBLE_EQ(*shown.value[kWeaningWeight], (35 - (1 - c) * 5) / c);
    // Dividing by c, which is below one, magnifies the noise of the sixty-day weight, so the extra
    // variance exceeds 2; and because a share of the birth weight is subtracted, the extra
    // covariance with the birth weight is negative.
    EXPECT_GT(shown.extraVariance[kWeaningWeight], 2.0);
    EXPECT_LT(shown.extraBirthWeaningCovariance, 0);
}

// The noise the weaning record is given is the noise it has: its deviations from the hidden
// weaning weights of a simulated farm are standard normal once scaled by it.
TEST(ShownRecordsTest, TheWeaningRecordsNoiseMatchesTheSimulation) {
    SimulatedFarm farm(77);
    ASSERT_TRUE(farm.run(40));
    const FlockRecords records = farm.records();
    double sum = 0, squares = 0;
    int count = 0;
    for (const HeldSheep& sheep : records.sheep) {
        if (!sheep.shown.has(kWeaningWeight)) continue;
        const std::string table = sheep.sex == kSexRam ? "Rams" : "Ewes";
        // The truth may be in the live table or, once the sheep has left, in its archive, whose
        // name is the first three letters plus "Archive"; UNION ALL looks in both.
        const Value truth = farm.session.projectDb.scalar(
            "SELECT pheWeaningWeight FROM " + table + " WHERE SheepID = ? UNION ALL SELECT pheWeaningWeight FROM " +
                table.substr(0, 3) + "Archive WHERE SheepID = ?",
            {sheep.id, sheep.id});
        const double z = (*sheep.shown.value[kWeaningWeight] - truth.toDouble()) /
                         std::sqrt(sheep.shown.extraVariance[kWeaningWeight]);
        sum += z;
        squares += z * z;
        ++count;
    }
    ASSERT_GT(count, 1000);
    const double mean = sum / count;
    EXPECT_NEAR(mean, 0, 0.1);
    // This is the population variance of the z-scores, E[z²] minus the squared mean; it should be
    // near 1 if extraVariance matches the real noise.
    EXPECT_NEAR(squares / count - mean * mean, 1, 0.15);
}

class FlockRecordsTest : public SessionTest {
protected:
    FlockRecordsTest() { makeDefaultProject(); }

    void addSheep(const std::string& table, std::int32_t id, const Value& birthdate, std::int32_t sire = 0,
                  std::int32_t dam = 0, const std::string& status = "A") {
        // Every row goes into flock 1 with a birth weight of 5; a null birthdate can be passed as
        // an empty Value.
        session.projectDb.Execute("INSERT INTO " + table +
                                      " (SheepID, FlockID, Status, Birthdate, SireID, DamID, pheBirthWeight) "
                                      "VALUES (?, 1, ?, ?, ?, ?, 5)",
                                  {id, status, birthdate, sire, dam});
    }
    FlockRecords read() { return readFlockRecords(session.projectDb); }
};

TEST_F(FlockRecordsTest, EverySheepHeldCountsOnce) {
    addSheep("Rams", 1, 35000);
    // The same sheep in both the live table and its archive must count once, and the live row is
    // the one kept.
    addSheep("RamArchive", 1, 35000, 0, 0, "D");  // copied to the archive, not yet deleted
    addSheep("Ewes", 2, 35100);
    addSheep("EweArchive", 3, 35200, 1, 2, "S");
    const FlockRecords records = read();
    ASSERT_TRUE(records.problem.empty()) << records.problem;
    ASSERT_EQ(records.sheep.size(), 3u);
    EXPECT_EQ(records.today, 36526);
    EXPECT_EQ(records.sheep[0].status, 'A') << "the row of the table, not of the archive";
    // Sheep 3 exists only in the archive, so its record is flagged as archived.
    EXPECT_TRUE(records.sheep[2].archived);
    EXPECT_DOUBLE_EQ(records.salePriceWeights.dollarsPerPound[kWeaningWeight], 1.10);
    EXPECT_DOUBLE_EQ(records.salePriceWeights.dollarsPerPound[kFleeceWeight], 0.30);
    EXPECT_DOUBLE_EQ(records.salePriceWeights.dollarsPerPound[kYearlingWeight], 0);
}

TEST_F(FlockRecordsTest, AFlockThatCannotBeReadSaysWhy) {
    addSheep("Rams", 7, 35000);
    addSheep("EweArchive", 7, 35000);
    EXPECT_EQ(read().problem, "SheepID 7 is held both as a ram and as a ewe.");

    // Each fault is removed before the next is added, so each message checked comes from the
    // single fault left.
    session.projectDb.Execute("DELETE FROM EweArchive");
    addSheep("Ewes", 8, Value());
    EXPECT_EQ(read().problem, "Sheep 8 in the Ewes table has no birth date.");

    session.projectDb.Execute("DELETE FROM Ewes");
    session.projectDb.Execute("DELETE FROM ProjectVariables");
    EXPECT_EQ(read().problem, "The project has no current date (ProjectVariables).");
}

HeldSheep sheep(std::int32_t id, int birthdate, std::int32_t sire = 0, std::int32_t dam = 0) {
    HeldSheep record;
    record.id = id;
    record.birthdate = birthdate;
    record.sireID = sire;
    record.damID = dam;
    return record;
}

TEST(PedigreeTest, ParentsComeFirstAndUnheldParentsAreUnknown) {
    // 5 is born the same day as its dam 9 (possible only in an edited file); 6's sire 99 is
    // no longer held.
    std::vector<HeldSheep> flock = {sheep(5, 100, 1, 9), sheep(9, 100, 1, 0), sheep(1, 10), sheep(6, 50, 99, 1)};
    // buildPedigree reorders the vector in place, so afterwards its order is the pedigree's order.
    const Outcome<Pedigree> outcome = buildPedigree(flock);
    ASSERT_TRUE(outcome.result) << outcome.problem;
    const Pedigree& pedigree = *outcome.result;
    std::vector<std::int32_t> order;
    for (const HeldSheep& one : flock) order.push_back(one.id);
    // Sheep 1 (day 10) comes first and 6 (day 50) next. Sheep 9 and 5 share day 100, but 9 is the
    // dam of 5, so 9 must come before it.
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 6, 9, 5}));
    for (int i = 0; i < pedigree.size(); ++i) {
        EXPECT_EQ(pedigree.id(i), order[static_cast<std::size_t>(i)]);
        for (const int parent : {pedigree.sire(i), pedigree.dam(i)}) EXPECT_LT(parent, i);
    }
    // Sheep 6 sits at position 1, and its sire 99 is not held, so that parent becomes unknown.
    EXPECT_EQ(pedigree.sire(1), kUnknownParent);
    EXPECT_EQ(pedigree.dam(3), 2);
    EXPECT_EQ(pedigree.indexOf(9), 2);
    EXPECT_FALSE(pedigree.indexOf(99).has_value());
}

TEST(PedigreeTest, LoopsAndParentsBornAfterTheirLambsAreRefused) {
    // Sheep 2, 3 and 4 each name the next as sire, closing the loop 2 → 3 → 4 → 2, which the
    // message traces in full.
    std::vector<HeldSheep> loop = {sheep(1, 10), sheep(2, 100, 3, 1), sheep(3, 100, 4, 1), sheep(4, 100, 2, 1)};
    EXPECT_EQ(buildPedigree(loop).problem,
              "The pedigree cannot be evaluated:\nsheep 2 is its own ancestor: it has the parent 3, which has the "
              "parent 4, which has the parent 2.\nCheck the SireID and DamID of these sheep.");
    std::vector<HeldSheep> self = {sheep(1, 10, 1, 0)};
    EXPECT_NE(buildPedigree(self).problem.find("sheep 1 is its own ancestor: it has the parent 1."), std::string::npos);

    // Sheep 1, born 6 May 2003, is named as the dam of sheep 2, born 2 January 2003; the message
    // gives both dates as month/day/year.
    std::vector<HeldSheep> early = {sheep(1, dayNumber(2003, 5, 6)), sheep(2, dayNumber(2003, 1, 2), 0, 1)};
    EXPECT_EQ(buildPedigree(early).problem,
              "The pedigree cannot be evaluated:\nsheep 1, the dam of sheep 2, was born after it (on 05/06/2003, "
              "sheep 2 on 01/02/2003).\nCheck the SireID and DamID of sheep 2.");
}

}  // namespace
}  // namespace tarnwick::testing
