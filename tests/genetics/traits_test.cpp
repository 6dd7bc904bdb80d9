/*
 * Tests how trait vectors map to the bv and phe columns of Rams and Ewes, and the conception and
 * litter-size draws that compare liabilities with thresholds from the loaded genetic parameters.
 * TraitsTest adds ram 5 and ewe 6 to the default project. Sex 1 selects Rams and 2 selects Ewes,
 * and any other value is reported and ignored. ReproductionTest zeroes the environmental variance
 * of fertility or litter size when a test needs the liability to equal the breeding value, so each
 * outcome depends only on the threshold comparisons.
 */
#include <gtest/gtest.h>

#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/reproduction.h"
#include "genetics/traits.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

using testing::SessionTest;

class TraitsTest : public SessionTest {
protected:
    void SetUp() override {
        makeDefaultProject();
        session.projectDb.Execute("INSERT INTO Rams (SheepID, FlockID) VALUES (5, 1)");
        session.projectDb.Execute("INSERT INTO Ewes (SheepID, FlockID) VALUES (6, 2)");
    }
    // All values are binary fractions, so they survive a database round trip exactly and EXPECT_EQ
    // can compare them as doubles.
    static constexpr TraitVector kBv = {0.25, -1.5, 2.125, 3.5, -0.0625, 0.75, -0.375};
    // Only the first kPhenotypeCount entries have phe columns; the trailing zeros stand for the
    // two traits that have no phenotype column.
    static constexpr TraitVector kPhe = {6.5, 70.25, 130.5, 150.75, 7.125, 0, 0};
};

TEST_F(TraitsTest, WritesEachValueIntoItsOwnColumnOfEitherTable) {
    // Sex 1 pairs with Rams and sex 2 with Ewes; the same vectors must land in the matching
    // columns of either table.
    for (const auto& [sheepID, table, sex] : {std::tuple{5, "Rams", 1}, std::tuple{6, "Ewes", 2}}) {
        writeTraitsFromVector(session, sheepID, sex, kBv, kPhe);
        const Recordset rs = session.projectDb.OpenRecordset(
            std::string("SELECT * FROM ") + table + " WHERE SheepID = ?", {sheepID});
        for (int trait = 0; trait < kTraitCount; ++trait)
            EXPECT_EQ(rs["bv" + std::string(kTraitNames[trait])].toDouble(), kBv[trait]) << table << trait;
        for (int trait = 0; trait < kPhenotypeCount; ++trait)
            EXPECT_EQ(rs["phe" + std::string(kTraitNames[trait])].toDouble(), kPhe[trait]) << table << trait;
    }
}

TEST_F(TraitsTest, ReadsTheColumnsIntoTraitOrder) {
    session.projectDb.Execute(
        "UPDATE Rams SET bvBirthWeight = 1, bvWeaningWeight = 2, bvYearlingWeight = 3, bvMatureWeight = 4, "
        "bvFleeceWeight = 5, bvLitterSize = 6, bvFertility = 7, pheBirthWeight = 11, pheWeaningWeight = 12, "
        "pheYearlingWeight = 13, pheMatureWeight = 14, pheFleeceWeight = 15 WHERE SheepID = 5");
    TraitVector bv{}, phe{};
    readTraitsIntoVector(session, 5, 1, bv, phe);
    EXPECT_EQ(bv, (TraitVector{1, 2, 3, 4, 5, 6, 7}));
    // The last two phenotype entries stay 0 because no column exists to read them from.
    EXPECT_EQ(phe, (TraitVector{11, 12, 13, 14, 15, 0, 0}));
}

TEST_F(TraitsTest, TheUpdateStatementNamesTheTableAndEndsWithTheSheepID) {
    // Seven bv columns, then five phe columns, then the SheepID, so the parameters must be bound
    // in exactly that order.
    EXPECT_EQ(traitUpdateStatement(2),
              "UPDATE Ewes SET bvBirthWeight = ?, bvWeaningWeight = ?, bvYearlingWeight = ?, bvMatureWeight = ?, "
              "bvFleeceWeight = ?, bvLitterSize = ?, bvFertility = ?, pheBirthWeight = ?, pheWeaningWeight = ?, "
              "pheYearlingWeight = ?, pheMatureWeight = ?, pheFleeceWeight = ? WHERE SheepID = ?;");
    EXPECT_EQ(traitUpdateStatement(1).rfind("UPDATE Rams SET bvBirthWeight = ", 0), 0u);
}

TEST_F(TraitsTest, AnUnknownSexIsReportedAndTouchesNothing) {
    // Only the first element is 9; it shows whether a rejected read wrote into bv.
    TraitVector bv{9}, phe{9};
    readTraitsIntoVector(session, 5, 3, bv, phe);
    writeTraitsFromVector(session, 5, 0, kBv, kPhe);
    // Sex 3 on read and sex 0 on write each show their own message without an icon; bv keeps its 9
    // and the ram's columns stay null.
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"error in readTraitsIntoVector", "error in writeTraitsFromVector"}));
    for (const auto& message : ui.messages) EXPECT_EQ(message.icon, Icon::None);
    EXPECT_EQ(bv[0], 9.0);
    EXPECT_TRUE(session.projectDb.scalar("SELECT bvBirthWeight FROM Rams WHERE SheepID = 5").isNull());
}

TEST_F(TraitsTest, AMissingSheepIsADatabaseErrorForTheCaller) {
    TraitVector bv{}, phe{};
    // Sheep 404 has no row, so the read throws DbError rather than showing a message.
    EXPECT_THROW(readTraitsIntoVector(session, 404, 2, bv, phe), DbError);
}

class ReproductionTest : public SessionTest {
protected:
    void SetUp() override {
        makeDefaultProject();
        ASSERT_EQ(LoadGeneticParameters(session), 0);
    }
    // With no environmental spread the liability is the breeding value itself.
    void removeEnvironmentalSpread() {
        // Indexes the diagonal by trait, removing only the environmental variance of the two
        // reproductive liabilities.
        session.genetics.evMatrix[kLitterSize][kLitterSize] = 0;
        session.genetics.evMatrix[kFertility][kFertility] = 0;
    }
};

// With variance 1 and breeding value 0, flock 1 in period 1 has threshold 0.50, so the rate should
// be the normal probability below it. 100000 tests allow the tight 0.005 bound.
TEST_F(ReproductionTest, ConceptionRateFollowsTheNormalLiability) {
    session.genetics.evMatrix[kFertility][kFertility] = 1.0;
    constexpr int kTests = 100000;
    int conceived = 0;
    for (int i = 0; i < kTests; ++i) conceived += ConceptionTest(session, 0.0, 1, 1) ? 1 : 0;  // threshold 0.50
    // P(Z <= 0.5) = 0.6915; the standard error of the rate is 0.0015.
    EXPECT_NEAR(static_cast<double>(conceived) / kTests, 0.6915, 0.005);
}

// A ewe conceives when her liability is at or below the threshold: 0.5 conceives in flock 1 period
// 1 and 0.5000001 does not; flock 2 period 2 puts its threshold between -1.28 and -1.27.
TEST_F(ReproductionTest, ConceivesUpToAndIncludingTheThreshold) {
    removeEnvironmentalSpread();
    struct Case {
        double bvFertility;
        int flockID, period;
        bool conceives;
    };
    for (const Case& c : {Case{0.5, 1, 1, true}, Case{0.5000001, 1, 1, false}, Case{-3, 1, 1, true},
                          Case{-1.28, 2, 2, true}, Case{-1.27, 2, 2, false}, Case{2.3, 3, 5, true},
                          Case{0, 6, 3, true}, Case{0.01, 6, 3, false}})
        EXPECT_EQ(ConceptionTest(session, c.bvFertility, c.flockID, c.period), c.conceives)
            << c.bvFertility << " flock " << c.flockID << " period " << c.period;
}

TEST_F(ReproductionTest, LitterSizeIsOneMoreThanTheThresholdsReached) {
    removeEnvironmentalSpread();
    struct Case {
        double bvLitterSize;
        int flockID, period, lambs;
    };
    // Dorset period 1: -0.52, 1.03, 3.25, 10, 10. Finnsheep period 5: -2.32, -0.25, 1.49, 2.90, 3.20.
    for (const Case& c : {Case{-0.6, 1, 1, 1}, Case{-0.52, 1, 1, 2}, Case{1.03, 1, 1, 3}, Case{3.0, 1, 1, 3},
                          Case{5, 1, 1, 4}, Case{10, 1, 1, 6}, Case{3.0, 2, 5, 5}, Case{3.2, 2, 5, 6},
                          Case{-0.1, 6, 1, 1}, Case{0, 6, 1, 6}})
        EXPECT_EQ(LitterSizeDraw(session, c.bvLitterSize, c.flockID, c.period), c.lambs)
            << c.bvLitterSize << " flock " << c.flockID << " period " << c.period;
}

TEST_F(ReproductionTest, SuffolkLittersAreSinglesOrSixes) {
    int singles = 0;
    for (int i = 0; i < 2000; ++i) {
        const int lambs = LitterSizeDraw(session, 0.0, 6, 2);
        ASSERT_TRUE(lambs == 1 || lambs == 6) << lambs;
        singles += lambs == 1;
    }
    EXPECT_NEAR(singles / 2000.0, 0.5, 0.05);
}

TEST_F(ReproductionTest, AModelWithoutSevenTraitsIsARunTimeError) {
    // NumTraits 5 makes the loader fail with 1, after which both draws throw DbError instead of
    // using an incomplete model.
    session.projectDb.Execute("UPDATE ProjectVariables SET NumTraits = 5");
    ASSERT_EQ(LoadGeneticParameters(session), 1);
    EXPECT_THROW(ConceptionTest(session, 0, 1, 1), DbError);
    EXPECT_THROW(LitterSizeDraw(session, 0, 1, 1), DbError);
}

}  // namespace
}  // namespace tarnwick
