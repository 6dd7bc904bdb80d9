// Keeping a fixed number of candidates of each group under a limit on their coancestry,
// against every possible choice.
#include <gtest/gtest.h>

#include <algorithm>

#include "evaluation/coancestry_selection.h"

namespace tarnwick::testing {
namespace {

// Ten candidates, six of group 0 (three half-sib families of two: the first the best) and four
// of group 1 (two families, related to the families of group 0 alike), keeping 3 and 2.
KeepCandidates familyCandidates() {
    KeepCandidates c;
    // Indices 0–5 form group 0 and 6–9 form group 1; the values in group must be 0 or 1, because
    // everyChoice counts them in a two-slot array.
    c.group = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    c.places = {3, 2};
    const int n = 10;
    const std::vector<int> family = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
    c.relationship = Eigen::MatrixXd::Identity(n, n);
    const auto familyOf = [&](int i) { return family[static_cast<std::size_t>(i)]; };
    // Pairs in the same family get 0.25 and pairs across the two groups get 0.0625. Pairs in
    // different families of the same group keep the identity's 0.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && familyOf(i) == familyOf(j)) c.relationship(i, j) = 0.25;
            else if (i != j && (familyOf(i) >= 3) != (familyOf(j) >= 3)) c.relationship(i, j) = 0.0625;
    // The diagonal holds 1 + F, so these two candidates carry an inbreeding of 0.0625.
    c.relationship(0, 0) = c.relationship(1, 1) = 1.0625;  // the best family a little inbred
    c.index.resize(n);
    // Ranked by index, group 0's best three are candidates 0, 1 and 2 (12, 11, 8), and group 1's
    // best two are 6 and 7 (9, 8).
    c.index << 12, 11, 8, 6, 5, 7, 9, 8, 3, 2;
    return c;
}

// Every ordered pair is summed, so each off-diagonal pair counts twice and each diagonal term
// once, weighted by both groups' shares and halved.
double coancestryOf(const KeepCandidates& c, const std::vector<int>& kept) {
    double coancestry = 0;
    for (const int i : kept)
        for (const int j : kept)
            coancestry += c.share(c.group[static_cast<std::size_t>(i)]) *
                          c.share(c.group[static_cast<std::size_t>(j)]) * c.relationship(i, j) / 2;
    return coancestry;
}

double indexOf(const KeepCandidates& c, const std::vector<int>& kept) {
    double index = 0;
    for (const int i : kept) index += c.share(c.group[static_cast<std::size_t>(i)]) * c.index(i);
    return index;
}

// Every choice of the places' number from each group.
std::vector<std::vector<int>> everyChoice(const KeepCandidates& c) {
    std::vector<std::vector<int>> choices;
    // There are 2^10 = 1024 subsets of ten candidates, and the shift needs c.size() below 32.
    for (unsigned mask = 0; mask < (1u << c.size()); ++mask) {
        std::vector<int> kept;
        std::array<int, 2> taken{};
        for (int i = 0; i < c.size(); ++i) {
            if (!(mask & (1u << i))) continue;
            kept.push_back(i);
            ++taken[static_cast<std::size_t>(c.group[static_cast<std::size_t>(i)])];
        }
        // Only subsets with exactly 3 of group 0 and 2 of group 1 pass, which gives C(6,3) ×
        // C(4,2) = 20 × 6 = 120 choices.
        if (taken == c.places) choices.push_back(kept);
    }
    return choices;
}

TEST(CoancestrySelection, TheRandomKeepIsTheMeanOverEveryChoice) {
    const KeepCandidates c = familyCandidates();
    const std::vector<std::vector<int>> choices = everyChoice(c);
    double sum = 0;
    for (const auto& kept : choices) sum += coancestryOf(c, kept);
    EXPECT_NEAR(randomKeepCoancestry(c), sum / static_cast<double>(choices.size()), 1e-12);
}

TEST(CoancestrySelection, ALooseLimitKeepsTheBestOfEachGroup) {
    const KeepCandidates c = familyCandidates();
    KeptCandidates kept = keptUnderCoancestryLimit(c, 1.0);
    // The returned order isn't part of the contract, so the result is sorted before comparing.
    std::sort(kept.kept.begin(), kept.kept.end());
    EXPECT_EQ(kept.kept, (std::vector<int>{0, 1, 2, 6, 7}));
    EXPECT_NEAR(kept.coancestry, coancestryOf(c, kept.kept), 1e-12);
    EXPECT_NEAR(kept.meanIndex, indexOf(c, kept.kept), 1e-12);
}

TEST(CoancestrySelection, UnderEachLimitHoldsItAndFindsTheBestChoice) {
    const KeepCandidates c = familyCandidates();
    const std::vector<std::vector<int>> choices = everyChoice(c);
    double least = 1, most = 0;
    for (const auto& kept : choices)
        least = std::min(least, coancestryOf(c, kept)), most = std::max(most, coancestryOf(c, kept));
    for (int step = 0; step <= 10; ++step) {
        // The eleven limits run evenly from the least related choice (step 0) to the most related
        // (step 10).
        const double limit = least + (most - least) * step / 10;
        SCOPED_TRACE(limit);
        double best = -1e9;
        for (const auto& kept : choices)
            if (coancestryOf(c, kept) <= limit + 1e-12) best = std::max(best, indexOf(c, kept));
        const KeptCandidates kept = keptUnderCoancestryLimit(c, limit);
        ASSERT_EQ(kept.kept.size(), 5u);
        EXPECT_LE(kept.coancestry, limit + 1e-12);
        // Here the best choice needs two exchanges from the choice of the least lambda that
        // holds some of these limits.
        EXPECT_NEAR(kept.meanIndex, best, 1e-9);
    }
}

TEST(CoancestrySelection, AnImpossibleLimitGivesTheLeastRelatedChoice) {
    const KeepCandidates c = familyCandidates();
    double least = 1;
    for (const auto& kept : everyChoice(c)) least = std::min(least, coancestryOf(c, kept));
    // A limit of 0 is expected to be below every choice, so the closest the search can come is the
    // least related choice.
    const KeptCandidates kept = keptUnderCoancestryLimit(c, 0);
    EXPECT_NEAR(kept.coancestry, least, 1e-12);
}

TEST(CoancestrySelection, OneGroupWithoutPlacesLeavesTheWholeToTheOther) {
    KeepCandidates c = familyCandidates();
    // With no places for group 1, the two best of group 0 by index (12 and 11) are expected.
    c.places = {2, 0};
    EXPECT_DOUBLE_EQ(c.share(0), 0.5);
    EXPECT_DOUBLE_EQ(c.share(1), 0.0);
    KeptCandidates kept = keptUnderCoancestryLimit(c, 1.0);
    std::sort(kept.kept.begin(), kept.kept.end());
    EXPECT_EQ(kept.kept, (std::vector<int>{0, 1}));
}

TEST(CoancestryAfter, RisesByDeltaFOfWhatIsLeftEachGenerationAndComposes) {
    // A span of 2.5 years equals one 2.5-year generation: 0.2 + (1 − 0.2) × 0.01 = 0.208.
    EXPECT_DOUBLE_EQ(coancestryAfter(0.2, 0.01, 2.5, 2.5), 0.208);
    EXPECT_DOUBLE_EQ(coancestryAfter(0.2, 0.01, 0, 2.5), 0.2);
    const double oneYear = coancestryAfter(0.1, 0.01, 1, 2.5);
    EXPECT_GT(oneYear, 0.1);
    // One year is 0.4 of a generation, so the rise stays below a full generation's 0.9 × 0.01.
    EXPECT_LT(oneYear, 0.1 + 0.9 * 0.01);
    // One year followed by 1.5 years must match 2.5 years taken at once.
    EXPECT_NEAR(coancestryAfter(oneYear, 0.01, 1.5, 2.5), coancestryAfter(0.1, 0.01, 2.5, 2.5), 1e-15);
}

}  // namespace
}  // namespace tarnwick::testing
