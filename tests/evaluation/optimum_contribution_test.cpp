// Optimum contributions against a search over a grid of the sires' shares, and the pairing of
// mates against every possible pairing.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "evaluation/mate_allocation.h"
#include "evaluation/optimum_contribution.h"

namespace tarnwick::testing {
namespace {

// Three sires, 0 and 1 full brothers of the best index, 2 unrelated and worse, and four dams,
// half sisters of sire 2.
ContributionCandidates familyCandidates(double largestShare = 0.5) {
    // Sires take indices 0 to 2 and dams 3 to 6, so the relationship matrix is 7 by 7 with the
    // sires first.
    ContributionCandidates c;
    c.sires = 3;
    // Starting from the identity gives every animal a self-relationship of 1, so none is inbred,
    // and leaves every pair not set below unrelated.
    c.relationship = Eigen::MatrixXd::Identity(7, 7);
    c.relationship(0, 1) = c.relationship(1, 0) = 0.5;
    // Each dam is related by 0.25 to sire 2 and to each of the other three dams, both ways, so the
    // matrix stays symmetric.
    for (int d = 3; d < 7; ++d) {
        c.relationship(2, d) = c.relationship(d, 2) = 0.25;
        for (int e = 3; e < 7; ++e)
            if (d != e) c.relationship(d, e) = 0.25;
    }
    c.index.resize(7);
    // Sires score 10, 9 and 2, so an unlimited plan would favour the two related brothers.
    c.index << 10, 9, 2, 0, 1, 0, 1;
    c.largestShare = Eigen::VectorXd::Constant(3, largestShare);
    return c;
}

// The best index over a fine grid of the sires' shares within the limit.
double bestOnGrid(const ContributionCandidates& c, double limit) {
    // Sire shares move in steps of 0.5 / 200 = 0.0025, and every triple with a + b + c = 200 is
    // tried, which gives 20301 points.
    constexpr int kSteps = 200;
    double best = -1e9;
    for (int a = 0; a <= kSteps; ++a)
        for (int b = 0; a + b <= kSteps; ++b) {
            // The dams' shares come from equalContributions and only the three sire entries are
            // replaced, so each tried plan differs from the others in the sires alone.
            Eigen::VectorXd share = equalContributions(c).share;
            // For example, a = 80 and b = 40 give 0.2, 0.1 and 0.2, and the three sire shares
            // always sum to 0.5.
            share(0) = 0.5 * a / kSteps, share(1) = 0.5 * b / kSteps, share(2) = 0.5 * (kSteps - a - b) / kSteps;
            // The 1e-12 slack keeps grid points that land on the cap, such as 0.5 * 120 / 200 for
            // a cap of 0.3, despite rounding.
            if ((share.head(3).array() > c.largestShare.array() + 1e-12).any()) continue;
            const Contributions tried = contributionsOf(c, share);
            if (tried.coancestry <= limit) best = std::max(best, tried.meanIndex);
        }
    // If no grid point meets the limit, the result stays at -1e9.
    return best;
}

TEST(OptimumContributions, MatchTheBestOfAGridSearchUnderEachLimit) {
    for (const double largest : {0.5, 0.3}) {
        const ContributionCandidates c = familyCandidates(largest);
        // The least coancestry reachable comes from a limit of 0, and each limit below is set a
        // little above it.
        const double least = optimumContributions(c, 0).coancestry;
        for (const double limit : {least + 0.002, least + 0.01, least + 0.03, 0.3}) {
            const Contributions plan = optimumContributions(c, limit);
            SCOPED_TRACE(limit);
            EXPECT_NEAR(plan.share.head(3).sum(), 0.5, 1e-9);
            EXPECT_NEAR(plan.share.tail(4).sum(), 0.5, 1e-9);
            EXPECT_TRUE((plan.share.head(3).array() >= -1e-12).all());
            EXPECT_TRUE((plan.share.head(3).array() <= largest + 1e-9).all());
            EXPECT_LE(plan.coancestry, limit + 1e-9);
            // The 0.02 tolerance allows for the grid's 0.0025 step in each sire's share.
            EXPECT_NEAR(plan.meanIndex, bestOnGrid(c, limit), 0.02);
        }
    }
}

TEST(OptimumContributions, ALooseLimitIsTruncationAndAnImpossibleOneTheLeastCoancestry) {
    const ContributionCandidates c = familyCandidates(0.3);
    // With a cap of 0.3, the best sire takes the cap, the next sire takes the remaining 0.2 of the
    // sires' 0.5, and sire 2 gets nothing.
    const Contributions truncation = truncationContributions(c);
    EXPECT_DOUBLE_EQ(truncation.share(0), 0.3);
    EXPECT_DOUBLE_EQ(truncation.share(1), 0.2);
    EXPECT_DOUBLE_EQ(truncation.share(2), 0.0);
    // A limit of 1.0 never binds, so the optimum should score exactly as truncation does.
    EXPECT_NEAR(optimumContributions(c, 1.0).meanIndex, truncation.meanIndex, 1e-9);

    const Contributions least = optimumContributions(c, 0);
    EXPECT_LT(least.coancestry, equalContributions(c).coancestry);
    EXPECT_LT(least.meanIndex, truncation.meanIndex);
}

TEST(CoancestryLimit, RisesByDeltaFOfWhatIsLeft) {
    EXPECT_DOUBLE_EQ(coancestryLimit(0, 0.01), 0.01);
    // The rise is deltaF times what is left below 1: 0.2 + 0.01 * (1 - 0.2) = 0.208.
    EXPECT_DOUBLE_EQ(coancestryLimit(0.2, 0.01), 0.208);
}

TEST(WholeMatings, RoundToTheDamsWithinEachSiresMost) {
    struct Case {
        std::vector<double> shares;
        int dams;
        std::vector<int> most, expected;
    };
    // Each sire's matings are its share of the sires' total times the dams, for example 0.2 / 0.5
    // * 7 = 2.8. In the fourth case the counts are 33.32, 33.34 and 33.34, and the one dam left
    // over goes to sire 1. In the last case the tiny share rounds to no matings.
    const std::vector<Case> cases = {
        {{0.25, 0.25}, 10, {40, 40}, {5, 5}},
        {{0.2, 0.2, 0.1}, 7, {40, 40, 40}, {3, 3, 1}},       // 2.8, 2.8, 1.4: remainders .8 .8 .4
        {{0.5, 0.0, 0.0}, 60, {40, 40, 40}, {40, 20, 0}},    // the most sends the rest on
        {{0.1666, 0.1667, 0.1667}, 100, {40, 40, 40}, {33, 34, 33}},
        {{0.5, 1e-15}, 3, {40, 40}, {3, 0}},
    };
    for (const Case& c : cases) {
        // Eigen::Map views the vector's storage as an Eigen vector, and the result is then copied
        // into shares.
        const Eigen::VectorXd shares = Eigen::Map<const Eigen::VectorXd>(c.shares.data(), std::ssize(c.shares));
        const std::vector<int> matings = wholeMatings(shares, c.dams, c.most);
        EXPECT_EQ(std::accumulate(matings.begin(), matings.end(), 0), c.dams);
        EXPECT_EQ(matings, c.expected);
        for (std::size_t s = 0; s < matings.size(); ++s) EXPECT_LE(matings[s], c.most[s]);
    }
}

// Rows of relationship are sires and columns are dams, so this sums each dam's relationship to the
// sire she is assigned. sireOfDam must hold no -1 entries.
double totalRelationship(const Eigen::MatrixXd& relationship, const std::vector<int>& sireOfDam) {
    double total = 0;
    for (std::size_t d = 0; d < sireOfDam.size(); ++d)
        total += relationship(sireOfDam[d], static_cast<Eigen::Index>(d));
    return total;
}

TEST(PairMates, FindsTheLeastRelatedPairingOfAll) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> related(0, 0.5);
    for (int trial = 0; trial < 20; ++trial) {
        Eigen::MatrixXd relationship(3, 6);
        for (Eigen::Index s = 0; s < 3; ++s)
            for (Eigen::Index d = 0; d < 6; ++d) relationship(s, d) = related(random);
        // The matings add up to 6, which matches the six dams.
        const std::vector<int> matings = {3, 2, 1};
        const std::vector<int> paired = pairMates(relationship, matings);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(std::count(paired.begin(), paired.end(), s), matings[s]);
        // This sorted multiset lets next_permutation visit each distinct assignment exactly once,
        // 6! / (3! 2! 1!) = 60 in all.
        std::vector<int> every = {0, 0, 0, 1, 1, 2};
        double least = 1e9;
        do least = std::min(least, totalRelationship(relationship, every));
        while (std::next_permutation(every.begin(), every.end()));
        EXPECT_NEAR(totalRelationship(relationship, paired), least, 1e-12);
    }
}

TEST(PairMates, GivesLessInbredLambsThanRandomMatingOfTheSameSires) {
    // Two sire families; each sire is a half brother of half the dams.
    Eigen::MatrixXd relationship = Eigen::MatrixXd::Zero(2, 40);
    // Dams 0 to 19 are half sisters of sire 0, and dams 20 to 39 are half sisters of sire 1.
    relationship.block(0, 0, 1, 20).setConstant(0.25);
    relationship.block(1, 20, 1, 20).setConstant(0.25);
    const std::vector<int> matings = {20, 20};
    const double planned = totalRelationship(relationship, pairMates(relationship, matings));
    std::mt19937_64 random(11);
    std::vector<int> shuffled(40);
    // The vector starts as twenty 0s and then twenty 1s, so every shuffle still gives each sire 20
    // dams.
    for (int d = 0; d < 40; ++d) shuffled[static_cast<std::size_t>(d)] = d < 20 ? 0 : 1;
    double randomTotal = 0;
    for (int trial = 0; trial < 100; ++trial) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        randomTotal += totalRelationship(relationship, shuffled) / 100;
    }
    EXPECT_DOUBLE_EQ(planned, 0);
    // Under random mating each dam meets her related sire half the time, so the expected total is
    // 40 * 0.5 * 0.25 = 5. Crossing the families gives 0.
    EXPECT_GT(randomTotal, 4);
}

TEST(PairMates, LeavesEveryDamUnpairedWhenTheSiresHaveTooFewPlaces) {
    const Eigen::MatrixXd relationship = Eigen::MatrixXd::Zero(1, 3);
    // One sire with two places cannot take three dams, and -1 marks a dam without a sire; no dam
    // is paired at all.
    EXPECT_EQ(pairMates(relationship, {2}), (std::vector<int>{-1, -1, -1}));
}

}  // namespace
}  // namespace tarnwick::testing
