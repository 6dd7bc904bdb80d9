// Inbreeding and relationships against the tabular method, on a pedigree built to hold the
// hard cases and on a simulated farm.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>

#include "evaluation/animal_model.h"
#include "evaluation/relationships.h"
#include "evaluation_fixture.h"

namespace tarnwick::testing {
namespace {

// U is used as the unknown parent in the parent lists below.
constexpr int U = kUnknownParent;
constexpr double kExact = 1e-12;

// Founders, a full-sib mating, a parent-offspring mating, sheep with one known parent, two
// full sibs in a row, a sire listed after the dam, and a deep line of thirty generations
// each mated to its grandparent's generation.
Pedigree fixturePedigree() {
    // Sheep 3 and 4 are full sibs out of 0 x 1, and 5 = 3 x 4. Sheep 6 = 3 x 5 is a
    // parent-offspring mating. Sheep 7 has only a sire and 8 only a dam. Sheep 9 and 10 are full
    // sibs out of 7 x 8, and 11 has only dam 9.
    std::vector<int> sire = {U, U, U, 0, 0, 3, 3, 6, U, 7, 7, U};
    std::vector<int> dam = {U, U, U, 1, 1, 4, 5, U, 2, 8, 8, 9};
    // 11: an unrelated-looking ewe whose dam is 9; then 12 = 11 x 10 (the sire has the
    // larger position) and the deep line from 12 and 10.
    sire.push_back(11);
    dam.push_back(10);
    // Each new sheep's sire is the newest sheep and its dam is two positions back, so the first is
    // sire 12, dam 10. That makes 43 sheep in all.
    for (int generation = 0; generation < 30; ++generation) {
        const int newest = static_cast<int>(sire.size()) - 1;
        sire.push_back(newest);
        dam.push_back(newest - 2);
    }
    return Pedigree::fromParents(sire, dam);
}

// pairsToCheck is a flat list read two at a time as (i, j), and a last odd entry is ignored. The
// tabular diagonal is 1 + F, which is why each inbreeding value is compared with the diagonal
// entry minus 1.
void expectMatchesTabular(const Pedigree& pedigree, const Table& tabular, const std::vector<int>& pairsToCheck) {
    const std::vector<double> inbreeding = inbreedingCoefficients(pedigree);
    for (int i = 0; i < pedigree.size(); ++i)
        ASSERT_NEAR(inbreeding[static_cast<std::size_t>(i)], entryOf(tabular, i, i) - 1, kExact) << i;
    const Relationships relationships(pedigree, inbreeding);
    for (std::size_t k = 0; k + 1 < pairsToCheck.size(); k += 2) {
        const int i = pairsToCheck[k], j = pairsToCheck[k + 1];
        ASSERT_NEAR(relationships.relationship(i, j), entryOf(tabular, i, j), kExact) << i << ", " << j;
        const std::vector<double> column = relationships.relationshipsTo(i);
        // The same entry is checked both through the single-pair lookup and through the whole
        // column for i.
        ASSERT_NEAR(column[static_cast<std::size_t>(j)], entryOf(tabular, i, j), kExact) << i << ", " << j;
    }
}

TEST(RelationshipsTest, FixturePedigreeAgreesWithTheTabularMethod) {
    const Pedigree pedigree = fixturePedigree();
    const auto tabular = tabularRelationships(pedigree);
    std::vector<int> allPairs;
    for (int i = 0; i < pedigree.size(); ++i)
        for (int j = 0; j < pedigree.size(); ++j) allPairs.insert(allPairs.end(), {i, j});
    expectMatchesTabular(pedigree, tabular, allPairs);

    const std::vector<double> inbreeding = inbreedingCoefficients(pedigree);
    EXPECT_DOUBLE_EQ(inbreeding[5], 0.25);   // full sibs' lamb
    // The relationship of 3 and 5 is (1 + 0.5) / 2 = 0.75, and the lamb's F is half of that.
    EXPECT_DOUBLE_EQ(inbreeding[6], 0.375);  // sire and his daughter of a full-sib mating
    EXPECT_DOUBLE_EQ(inbreeding[7], 0);      // one parent known
    EXPECT_GT(inbreeding.back(), 0.5) << "the deep line grows inbred";

    const Relationships relationships(pedigree, inbreeding);
    // Sheep 3 and 4 are full sibs with a relationship of 0.5, so their offspring's inbreeding is
    // half of that.
    EXPECT_DOUBLE_EQ(relationships.offspringInbreeding(3, 4), 0.25);
    // Five sheep give 5 * 4 = 20 ordered pairs. The mean leaves out each sheep paired with itself.
    const std::vector<int> set = {2, 5, 9, 20, 41};
    double sum = 0;
    for (const int i : set)
        for (const int j : set)
            if (i != j) sum += entryOf(tabular, i, j);
    EXPECT_NEAR(*relationships.meanRelationship(set), sum / 20, kExact);
    // One sheep has no pairs, so no mean is returned.
    EXPECT_FALSE(relationships.meanRelationship(std::vector<int>{3}).has_value());
}

Eigen::MatrixXd denseOf(const Table& table) {
    const auto n = static_cast<Eigen::Index>(table.size());
    Eigen::MatrixXd a(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
        for (Eigen::Index j = 0; j < n; ++j) a(i, j) = entryOf(table, static_cast<int>(i), static_cast<int>(j));
    return a;
}

TEST(RelationshipsTest, HendersonsInverseIsTheInverseOfTheRelationshipMatrix) {
    const Pedigree pedigree = fixturePedigree();
    const Eigen::MatrixXd a = denseOf(tabularRelationships(pedigree));
    const std::vector<double> mendelian = mendelianSamplingVariances(pedigree, inbreedingCoefficients(pedigree));
    const Eigen::MatrixXd inverse(inverseRelationshipMatrix(pedigree, mendelian));
    // The largest absolute difference between inverse times A and the identity measures how far
    // the product is from being exactly I.
    EXPECT_LT((inverse * a - Eigen::MatrixXd::Identity(a.rows(), a.cols())).cwiseAbs().maxCoeff(), 1e-9);
    // These variance multiples must equal A's diagonal, that is 1 + F for each sheep.
    const std::vector<double> variance = geneticVarianceMultiples(pedigree, mendelian);
    for (Eigen::Index i = 0; i < a.rows(); ++i) EXPECT_NEAR(variance[static_cast<std::size_t>(i)], a(i, i), kExact);
}

// The evaluation models the genes as the simulation passes them on: Mendelian sampling of
// half the genetic variance however inbred the parents are.
TEST(RelationshipsTest, TheSimulationsSamplingRuleGivesItsOwnMatrixAndInverse) {
    const Pedigree pedigree = fixturePedigree();
    const Eigen::MatrixXd a = denseOf(tabularSimulatedRelationships(pedigree));
    const std::vector<double> mendelian = simulatedMendelianSamplingVariances(pedigree);
    EXPECT_DOUBLE_EQ(mendelian[0], 1);     // a founder
    EXPECT_DOUBLE_EQ(mendelian[6], 0.5);   // inbred parents: still a half
    EXPECT_DOUBLE_EQ(mendelian[7], 0.75);  // one parent known
    const Eigen::MatrixXd inverse(inverseRelationshipMatrix(pedigree, mendelian));
    EXPECT_LT((inverse * a - Eigen::MatrixXd::Identity(a.rows(), a.cols())).cwiseAbs().maxCoeff(), 1e-9);
    const std::vector<double> variance = geneticVarianceMultiples(pedigree, mendelian);
    const std::vector<double> inbreeding = inbreedingCoefficients(pedigree);
    for (Eigen::Index i = 0; i < a.rows(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_NEAR(variance[at], a(i, i), kExact) << i;
        // Under this rule each diagonal entry is at least 1 + F, the value the standard
        // relationship matrix gives.
        EXPECT_GE(variance[at], 1 + inbreeding[at] - kExact) << "inbred parents pass on more variance, not less";
    }
    // Down the deep line, the gap above 1 + F grows beyond 0.01.
    EXPECT_GT(variance.back(), 1 + inbreeding.back() + 0.01);
}

TEST(RelationshipsTest, EquivalentGenerationsAndTheRateOfInbreeding) {
    const Pedigree pedigree = fixturePedigree();
    const std::vector<double> generations = equivalentGenerations(pedigree);
    EXPECT_DOUBLE_EQ(generations[0], 0);
    // Each known parent adds (1 + its own generations) / 2, so sheep 3 has (1 + 0) / 2 twice,
    // which is 1. In the same way sheep 5 gets 2.
    EXPECT_DOUBLE_EQ(generations[3], 1);
    EXPECT_DOUBLE_EQ(generations[5], 2);
    EXPECT_DOUBLE_EQ(generations[6], 2.5);   // (1 + 1) / 2 + (1 + 2) / 2
    EXPECT_DOUBLE_EQ(generations[7], 1.75);  // only the sire known: (1 + 2.5) / 2

    EXPECT_FALSE(inbreedingRatePerGeneration(0.25, 1).has_value());
    // The rate solves 1 - F = (1 - rate)^(t - 1): t = 2 gives 0.25, t = 3 gives 1 - sqrt(0.75),
    // and t = 1 has no solution.
    EXPECT_DOUBLE_EQ(*inbreedingRatePerGeneration(0.25, 2), 0.25);
    EXPECT_DOUBLE_EQ(*inbreedingRatePerGeneration(0.25, 3), 1 - std::sqrt(0.75));
}

TEST(RelationshipsTest, FortyPeriodFarmAgreesWithTheTabularMethod) {
    SimulatedFarm farm(2024);
    ASSERT_TRUE(farm.loaded);
    ASSERT_TRUE(farm.run(40));
    Outcome<PedigreeAnalysis> analysis = analysePedigree(farm.records());
    ASSERT_TRUE(analysis.result) << analysis.problem;
    const Pedigree& pedigree = analysis.result->pedigree;
    ASSERT_GT(pedigree.size(), 1000);
    const auto tabular = tabularRelationships(pedigree);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> anyAnimal(0, pedigree.size() - 1);
    std::vector<int> pairs;
    // The tabular matrix holds every sheep, but only 400 random pairs are checked against the fast
    // routines, to bound the time taken.
    for (int k = 0; k < 400; ++k) pairs.insert(pairs.end(), {anyAnimal(random), anyAnimal(random)});
    expectMatchesTabular(pedigree, tabular, pairs);
    // This confirms that forty periods build up enough inbreeding for the check to exercise inbred
    // sheep.
    EXPECT_GT(*std::max_element(analysis.result->inbreeding.begin(), analysis.result->inbreeding.end()), 0.2);

    const std::vector<int> onFarm = [&] {
        std::vector<int> sheep;
        for (int i = 0; i < pedigree.size(); ++i)
            if (analysis.result->sheep[static_cast<std::size_t>(i)].onFarm()) sheep.push_back(i);
        return sheep;
    }();
    double sum = 0;
    for (const int i : onFarm)
        for (const int j : onFarm)
            if (i != j) sum += entryOf(tabular, i, j);
    // Both ordered pairs (i, j) and (j, i) are counted, so the count is n(n - 1).
    const double pairsCount = static_cast<double>(onFarm.size()) * static_cast<double>(onFarm.size() - 1);
    EXPECT_NEAR(*analysis.result->relationships().meanRelationship(onFarm), sum / pairsCount, kExact);
}

}  // namespace
}  // namespace tarnwick::testing
