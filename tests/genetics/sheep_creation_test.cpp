/*
 * Tests sheep creation on a default project whose genetic parameters are loaded. It covers SheepID
 * allocation and its overflow warning, the flock of a cross, and the breeding values, phenotypes
 * and row fields that createSheep stores. The exact tests zero both covariance matrices, so a
 * lamb's values follow from its parents and the breed means alone. The statistical tests create
 * 20000 sheep in one transaction and compare sample covariances with the rows of the Genetics
 * table. Parents are written directly by addParent through writeTraitsFromVector, and results are
 * read back through readTraitsIntoVector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "support/session_fixture.h"

namespace tarnwick {
namespace {

using testing::SessionTest;

// Serial day number used both as the session's start and current day; birthdates below are day
// offsets from it, e.g. kJan2001 - 1461 for adult founders.
constexpr int kJan2001 = 36892;

// Each test gets a fresh default project with its genetic model loaded and both dates set, so
// sheep can be created straight away.
class SheepCreationTest : public SessionTest {
protected:
    void SetUp() override {
        makeDefaultProject();
        // LoadGeneticParameters gives 0 here and 1 for an incomplete model (see the NumTraits
        // tests), so a bad model stops the test before any sheep exists.
        ASSERT_EQ(LoadGeneticParameters(session), 0);
        // curDate is the day new sheep are weighed against; fixing it makes their ages, and so
        // their growth-curve weights, depend only on their birthdates.
        session.state.startDate = session.state.curDate = kJan2001;
    }

    // No random terms: lambs get exactly the mid-parent value and the mean phenotype.
    void removeRandomTerms() {
        // Seven by seven, one row and column per trait; zero genetic covariances remove the
        // sampling term, so a lamb's breeding value is exactly the mid-parent value.
        session.genetics.gvMatrix = Matrix(7, std::vector<double>(7, 0.0));
        // Zero environmental covariances remove the residual, so each phenotype is the mean part
        // plus the breeding value and nothing random.
        session.genetics.evMatrix = Matrix(7, std::vector<double>(7, 0.0));
    }

    // A parent already on the farm with every breeding value equal to bv.
    std::int32_t addParent(int sex, int flockID, double bv) {
        // NextSheepID hands out session.state.curSheepID and advances it, so parents and lambs
        // draw from one sequence and never share an ID.
        const std::int32_t id = NextSheepID(session);
        // Status A with an old birthdate makes an adult already on the farm; dams get 1.0 and
        // sires 3.0 below, so the mid-parent value is 2.0.
        session.projectDb.Execute(std::string("INSERT INTO ") + (sex == kSexRam ? "Rams" : "Ewes") +
                                      " (SheepID, FlockID, Status, Birthdate) VALUES (?, ?, \"A\", 35000)",
                                  {id, flockID});
        TraitVector values;
        values.fill(bv);
        // The same vector is stored as breeding values and phenotypes; the lamb tests read only
        // the parents' breeding values.
        writeTraitsFromVector(session, id, sex, values, values);
        return id;
    }

    // Returns the breeding values and hands the phenotypes out through phe only when it is not
    // null.
    TraitVector traitsOf(std::int32_t id, int sex, TraitVector* phe = nullptr) {
        TraitVector bv{}, phenotypes{};
        readTraitsIntoVector(session, id, sex, bv, phenotypes);
        if (phe) *phe = phenotypes;
        return bv;
    }

    double mean(int trait, int flockID) const { return session.genetics.breedMean(trait, flockID); }
};

// NextSheepID returns the counter and then raises it: 999998 leaves 999999. warnOfSheepIDOverflow
// gets the counter as it stood before a batch: from 999998 only 999998 was issued, so there is no
// message; from 999999 the IDs 999999 and 1000000 were issued, giving one error; from the current
// counter nothing was issued, so there is no second warning.
TEST_F(SheepCreationTest, SheepIDsGoOnPastTheLastSixDigitIDWithOneWarning) {
    session.state.curSheepID = 999998;
    EXPECT_EQ(NextSheepID(session), 999998);
    warnOfSheepIDOverflow(session, 999998);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(NextSheepID(session), 999999);
    EXPECT_EQ(NextSheepID(session), 1000000);
    EXPECT_EQ(session.state.curSheepID, 1000001);
    warnOfSheepIDOverflow(session, 999999);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "ERROR: SheepID has overflowed.");
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    warnOfSheepIDOverflow(session, session.state.curSheepID);
    EXPECT_EQ(ui.messages.size(), 1u) << "no new sheep, no warning";
}

// Every pair of flocks 1 to 7 that the map does not name must give kF3, e.g. (4,5). Each pair is
// checked in both orders, so OffspringFlock has to be symmetric in dam and sire.
TEST(OffspringFlock, FollowsTheCrossingTableInEitherOrder) {
    const std::map<std::pair<int, int>, int> named = {
        {{1, 1}, 1}, {{2, 2}, 2}, {{1, 2}, 3}, {{1, 3}, 4}, {{2, 3}, 4}, {{3, 3}, 4}, {{6, 6}, 6},
        {{1, 6}, 7}, {{2, 6}, 7}, {{3, 6}, 7}, {{4, 6}, 7}, {{5, 6}, 7}, {{6, 7}, 7}};
    for (int a = 1; a <= 7; ++a)
        for (int b = a; b <= 7; ++b) {
            const auto found = named.find({a, b});
            const int expected = found == named.end() ? kF3 : found->second;
            EXPECT_EQ(OffspringFlock(a, b), expected) << a << "," << b;
            EXPECT_EQ(OffspringFlock(b, a), expected) << b << "," << a;
        }
}

// One mating and its expected lamb: the flock, the heterosis factor on the mean, and which mean
// the lamb takes.
struct Cross {
    int damFlock, sireFlock, lambFlock;
    double heterosis;
    bool sireBreedMean;  // the lamb's mean is its own flock's, not the parents' average
};

// With no random terms every breeding value is (1.0 + 3.0) / 2 = 2.0, and each phenotype is base
// times heterosis times the sex effect plus 2.0. Base is the lamb flock's own mean when
// sireBreedMean is set, otherwise the average of the dam and sire flock means.
TEST_F(SheepCreationTest, LambsGetMidParentValuesAndTheirCrossMeansWithHeterosis) {
    removeRandomTerms();
    const Cross crosses[] = {
        {kDorset, kFinnsheep, kF1, 1.05, false}, {kF1, kF1, kF2, 1.05, false},
        {kF2, kSuffolk, kSuffolkOffspring, 1.1, false}, {kDorset, kSuffolk, kSuffolkOffspring, 1.05, false},
        {kF3, kF3, kF3, 1.0, true}, {kF3, kF2, kF3, 1.05, false}, {kF2, kF3, kF3, 1.0, true},
        {kDorset, kDorset, kDorset, 1.0, true}, {kSuffolk, kSuffolk, kSuffolk, 1.1, false},
        {kSuffolkOffspring, kF1, kF3, 1.05, false},
    };
    // Each cross gets a new dam and sire, so the lambs of one cross never read another cross's
    // parents.
    for (const Cross& cross : crosses) {
        const std::int32_t dam = addParent(kSexEwe, cross.damFlock, 1.0);
        const std::int32_t sire = addParent(kSexRam, cross.sireFlock, 3.0);
        // Both sexes per cross: rams expect phenotypes scaled by 1.08 and ewes by 1.0.
        for (const int sex : {kSexRam, kSexEwe}) {
            const NewSheep lamb =
                createSheep(session, dam, cross.damFlock, sire, cross.sireFlock, sex, "L", kJan2001, 2);
            SCOPED_TRACE(::testing::Message() << "dam " << cross.damFlock << " sire " << cross.sireFlock << " sex "
                                              << sex);
            EXPECT_EQ(lamb.flockID, cross.lambFlock);
            TraitVector phe{};
            const TraitVector bv = traitsOf(lamb.newID, sex, &phe);
            for (int trait = 0; trait < kTraitCount; ++trait) EXPECT_DOUBLE_EQ(bv[trait], 2.0);
            const double sexEffect = sex == kSexRam ? 1.08 : 1.0;
            for (int trait = 0; trait < kPhenotypeCount; ++trait) {
                const double base = cross.sireBreedMean
                                        ? mean(trait, cross.lambFlock)
                                        : (mean(trait, cross.damFlock) + mean(trait, cross.sireFlock)) / 2;
                // E.g. a Dorset dam with a Finnsheep sire gives a ram phenotype of ((Dorset mean +
                // Finnsheep mean) / 2) * 1.05 * 1.08 + 2.0; the 1e-9 tolerance allows for rounding
                // in that product.
                EXPECT_NEAR(phe[trait], base * cross.heterosis * sexEffect + 2.0, 1e-9) << "trait " << trait;
            }
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

// Parent IDs of 0 mean founders: breeding values must be all zero, and phenotypes equal the
// flock's mean, times 1.08 for the ram.
TEST_F(SheepCreationTest, SheepWithoutParentsCarryTheirBreedMeansAndRamsTheSexEffect) {
    removeRandomTerms();
    const NewSheep ram = createSheep(session, 0, kSuffolk, 0, kSuffolk, kSexRam, "A", kJan2001 - 1461, 1);
    const NewSheep ewe = createSheep(session, 0, kFinnsheep, 0, kFinnsheep, kSexEwe, "A", kJan2001 - 1461, 1);
    EXPECT_EQ(ram.flockID, kSuffolk);
    EXPECT_EQ(ewe.flockID, kFinnsheep);
    TraitVector ramPhe{}, ewePhe{};
    // A value-initialised TraitVector is all zeros, so this checks all seven breeding values at
    // once.
    EXPECT_EQ(traitsOf(ram.newID, kSexRam, &ramPhe), TraitVector{});
    EXPECT_EQ(traitsOf(ewe.newID, kSexEwe, &ewePhe), TraitVector{});
    for (int trait = 0; trait < kPhenotypeCount; ++trait) {
        EXPECT_DOUBLE_EQ(ramPhe[trait], mean(trait, kSuffolk) * 1.08);
        EXPECT_DOUBLE_EQ(ewePhe[trait], mean(trait, kFinnsheep));
    }
}

TEST_F(SheepCreationTest, NewRowsStartWithoutMatesLambingsOrExitAndAreWeighed) {
    // Half-day birthdates check rounding: kJan2001 - 100.5 is stored as kJan2001 - 100 and
    // kJan2001 - 1001.5 as kJan2001 - 1002, each the even day.
    const NewSheep ewe = createSheep(session, 0, kDorset, 0, kDorset, kSexEwe, "L", kJan2001 - 100.5, 3);
    const NewSheep ram = createSheep(session, 0, kDorset, 0, kDorset, kSexRam, "A", kJan2001 - 1001.5, 1);
    // Consecutive calls take consecutive IDs, across the Ewes and Rams tables alike.
    EXPECT_EQ(ram.newID, ewe.newID + 1);

    const Recordset e = session.projectDb.OpenRecordset("SELECT * FROM Ewes WHERE SheepID = ?", {ewe.newID});
    // Exactly one row per new ID, so createSheep inserts once.
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_EQ(e["FlockID"].toInt(), kDorset);
    EXPECT_EQ(e["LitterSize"].toInt(), 3);
    EXPECT_EQ(e["TotalBirths"].toInt(), 0);
    EXPECT_EQ(e["TotalLambs"].toInt(), 0);
    EXPECT_EQ(e["Status"].toText(), "L");
    EXPECT_EQ(e["MatingStatus"].toInt(), 1);
    EXPECT_EQ(e["Birthdate"].toInt(), kJan2001 - 100);  // half a day rounds to the even day
    // Mates, lambing counts and exit start empty or zero; founders store 0 for DamID and SireID
    // rather than null.
    EXPECT_TRUE(e["MatedRamID"].isNull());
    EXPECT_TRUE(e["MatedRamID2"].isNull());
    EXPECT_TRUE(e["Exitdate"].isNull());
    EXPECT_EQ(e["DamID"].toInt(), 0);
    EXPECT_EQ(e["SireID"].toInt(), 0);
    // createSheep weighs the new sheep, so currentWeight is filled at once rather than on a later
    // update.
    EXPECT_FALSE(e["currentWeight"].isNull());

    const Recordset r = session.projectDb.OpenRecordset("SELECT * FROM Rams WHERE SheepID = ?", {ram.newID});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r["TotalMates"].toInt(), 0);
    EXPECT_EQ(r["Status"].toText(), "A");
    EXPECT_EQ(r["Birthdate"].toInt(), kJan2001 - 1002);
    // The loose bound of 60 around 150 * 1.08 leaves room for the random breeding value, residual
    // and weighing terms of a four-year-old ram.
    EXPECT_NEAR(r["currentWeight"].toDouble(), 150 * 1.08, 60);
}

// Sex 3 is neither ram nor ewe: createSheep still takes ID 1 (the counter moves to 2), shows one
// message without an icon, and inserts a row in neither table.
TEST_F(SheepCreationTest, AnUnknownSexIsReportedAndStoresNothing) {
    const NewSheep sheep = createSheep(session, 0, kDorset, 0, kDorset, 3, "A", kJan2001, 1);
    EXPECT_EQ(sheep.newID, 1);
    EXPECT_EQ(session.state.curSheepID, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "error createSheep");
    EXPECT_EQ(ui.last().icon, Icon::None);
    EXPECT_EQ(session.projectDb.scalar("SELECT count(*) FROM Rams").toInt() +
                  session.projectDb.scalar("SELECT count(*) FROM Ewes").toInt(),
              0);
}

TEST_F(SheepCreationTest, AnIncompleteModelIsARunTimeErrorForTheCaller) {
    // With NumTraits 5 the loader returns 1. createSheep then throws DbError for the caller to
    // handle instead of reporting a message, and no ewe row is left behind.
    session.projectDb.Execute("UPDATE ProjectVariables SET NumTraits = 5");
    ASSERT_EQ(LoadGeneticParameters(session), 1);
    EXPECT_THROW(createSheep(session, 0, kDorset, 0, kDorset, kSexEwe, "A", kJan2001, 1), DbError);
    EXPECT_EQ(session.projectDb.scalar("SELECT count(*) FROM Ewes").toInt(), 0);
}

// The sample covariance matrix of the given columns over the rows of a query.
Matrix sampleCovariance(Database& db, const std::string& sql, int columns) {
    // The count is taken before the loop; the result divides by n - 1, so the query must return at
    // least two rows.
    Recordset rs = db.OpenRecordset(sql);
    const int n = rs.RecordCount();
    std::vector<double> sums(columns, 0.0);
    Matrix products(columns, std::vector<double>(columns, 0.0));
    for (; !rs.eof(); rs.MoveNext())
        for (int i = 0; i < columns; ++i) {
            const double x = rs.field(i).toDouble();
            sums[i] += x;
            for (int j = 0; j < columns; ++j) products[i][j] += x * rs.field(j).toDouble();
        }
    Matrix covariance(columns, std::vector<double>(columns, 0.0));
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < columns; ++j) covariance[i][j] = (products[i][j] - sums[i] * sums[j] / n) / (n - 1);
    return covariance;
}

// The default genetic covariances, read back from the project.
Matrix defaultCovariances(Database& db, int firstID) {
    // Rows GeneticID firstID to firstID + 6 fill the matrix by their offset, and columns follow
    // kTraitNames; the calls below read the genetic block from 1 and the environmental block from
    // 21.
    Matrix a(7, std::vector<double>(7, 0.0));
    Recordset rs = db.OpenRecordset("SELECT * FROM Genetics WHERE GeneticID >= ? AND GeneticID < ?",
                                    {firstID, firstID + 7});
    for (; !rs.eof(); rs.MoveNext())
        for (int c = 0; c < 7; ++c) a[rs["GeneticID"].toInt() - firstID][c] = rs[kTraitNames[c]].toDouble();
    return a;
}

// Each variance must lie within 5% of scale times the model's. Off-diagonal pairs whose model
// covariance is zero must show a correlation below 0.04; the others need only the model's sign.
// traits limits the check to the leading rows, 5 for the phenotype residuals.
void expectCovariancesMatch(const Matrix& sample, const Matrix& model, double scale, int traits) {
    for (int i = 0; i < traits; ++i) {
        EXPECT_NEAR(sample[i][i], scale * model[i][i], 0.05 * scale * model[i][i]) << "variance of trait " << i;
        for (int j = 0; j < i; ++j) {
            const double correlation = sample[i][j] / std::sqrt(sample[i][i] * sample[j][j]);
            if (model[i][j] == 0)
                EXPECT_LT(std::abs(correlation), 0.04) << i << "," << j;  // about five standard errors
            else
                EXPECT_EQ(sample[i][j] > 0, model[i][j] > 0) << "sign of covariance " << i << "," << j;
        }
    }
}

// 20000 founder ewes: their breeding values should follow the genetic matrix, and phe minus bv
// should follow the environmental one for the five phenotype traits.
TEST_F(SheepCreationTest, FounderBreedingValuesAndResidualsFollowTheGeneticAndEnvironmentalMatrices) {
    constexpr int kFounders = 20000;
    {
        // One transaction around the whole loop keeps the 20000 inserts as a single commit.
        Transaction transaction(session.projectDb);
        for (int i = 0; i < kFounders; ++i)
            createSheep(session, 0, kDorset, 0, kDorset, kSexEwe, "A", kJan2001 - 1461, 1);
        transaction.commit();
    }
    // With n = 20000 a variance has a relative standard error of 1%.
    const Matrix bv = sampleCovariance(
        session.projectDb,
        "SELECT bvBirthWeight, bvWeaningWeight, bvYearlingWeight, bvMatureWeight, bvFleeceWeight, bvLitterSize, "
        "bvFertility FROM Ewes",
        7);
    expectCovariancesMatch(bv, defaultCovariances(session.projectDb, 1), 1.0, 7);
    const Matrix residual = sampleCovariance(
        session.projectDb,
        "SELECT pheBirthWeight - bvBirthWeight, pheWeaningWeight - bvWeaningWeight, pheYearlingWeight - "
        "bvYearlingWeight, pheMatureWeight - bvMatureWeight, pheFleeceWeight - bvFleeceWeight FROM Ewes",
        5);
    expectCovariancesMatch(residual, defaultCovariances(session.projectDb, 21), 1.0, 5);
}

TEST_F(SheepCreationTest, LambsOfOnePairCentreOnTheMidParentWithHalfTheGeneticVariance) {
    // Breeding values of 1.0 and -0.5 give a mid-parent value of 0.25 for every trait; lambs of
    // one pair should vary around it with half the genetic variance.
    const std::int32_t dam = addParent(kSexEwe, kDorset, 1.0);
    const std::int32_t sire = addParent(kSexRam, kDorset, -0.5);
    constexpr int kLambs = 20000;
    {
        Transaction transaction(session.projectDb);
        for (int i = 0; i < kLambs; ++i)
            createSheep(session, dam, kDorset, sire, kDorset, i % 2 ? kSexRam : kSexEwe, "L", kJan2001, 1);
        transaction.commit();
    }
    const Matrix gv = defaultCovariances(session.projectDb, 1);
    const std::string columns =
        "bvBirthWeight, bvWeaningWeight, bvYearlingWeight, bvMatureWeight, bvFleeceWeight, bvLitterSize, bvFertility";
    // Lambs are found in both tables by their DamID; UNION ALL keeps every row, so the count below
    // must be all 20000 lambs.
    const std::string lambs = "SELECT " + columns + " FROM Ewes WHERE DamID = " + std::to_string(dam) +
                              " UNION ALL SELECT " + columns + " FROM Rams WHERE DamID = " + std::to_string(dam);
    expectCovariancesMatch(sampleCovariance(session.projectDb, lambs, 7), gv, 0.5, 7);

    Recordset rs = session.projectDb.OpenRecordset(lambs);
    ASSERT_EQ(rs.RecordCount(), kLambs);
    std::vector<double> sums(7, 0.0);
    for (; !rs.eof(); rs.MoveNext())
        for (int i = 0; i < 7; ++i) sums[i] += rs.field(i).toDouble();
    for (int i = 0; i < 7; ++i) {
        // Standard error of a mean of 20000 draws with variance 0.5 * gv[i][i]; four of them bound
        // the sample mean around 0.25.
        const double standardError = std::sqrt(0.5 * gv[i][i] / kLambs);
        EXPECT_NEAR(sums[i] / kLambs, 0.25, 4 * standardError) << "trait " << i;
    }
}

}  // namespace
}  // namespace tarnwick
