// Percentiles, averages and bands of each birth-year drop, on drops small enough to count by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/day_number.h"
#include "evaluation/evaluation.h"

namespace tarnwick::testing {
namespace {

constexpr int kWeaning = 1;

// An evaluation of the weaning weight alone, with an index of $2 a pound, of sheep born on
// the given days with the given EBVs.
Evaluation evaluationOf(const std::vector<std::pair<int, double>>& birthdayAndEbv) {
    Evaluation evaluation;
    evaluation.traits = {false, true, false, false, false};
    evaluation.indexWeights.dollarsPerPound[kWeaning] = 2;
    std::int32_t id = 100;
    for (const auto& [birthday, ebv] : birthdayAndEbv) {
        HeldSheep sheep;
        sheep.id = ++id;
        sheep.birthdate = birthday;
        evaluation.analysis.sheep.push_back(sheep);
        SheepEvaluation result;
        result.ebv[kWeaning] = ebv;
        result.index = 2 * ebv;
        evaluation.results.push_back(result);
    }
    return evaluation;
}

TEST(DropStanding, TwoSmallDropsMatchTheirHandCountedPercentilesAndBands) {
    const int spring2020 = dayNumber(2020, 3, 1), autumn2020 = dayNumber(2020, 10, 1);
    const int spring2021 = dayNumber(2021, 3, 1);
    // 2020: 1 3 2 5 4; 2021: 2 2 0 -1 (two sheep tied at the top).
    const Evaluation evaluation = evaluationOf({{spring2020, 1},
                                                {spring2021, 2},
                                                {autumn2020, 3},
                                                {spring2020, 2},
                                                {spring2021, 2},
                                                {spring2020, 5},
                                                {spring2021, 0},
                                                {autumn2020, 4},
                                                {spring2021, -1}});
    const DropStanding standing = dropStanding(evaluation);

    ASSERT_EQ(standing.drops.size(), 2u);
    EXPECT_EQ(standing.drops[0].year, 2020);
    EXPECT_EQ(standing.drops[0].size, 5);
    EXPECT_EQ(standing.drops[1].year, 2021);
    EXPECT_EQ(standing.drops[1].size, 4);
    EXPECT_EQ(standing.dropOf, (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(standing.dropOfYear(2021), &standing.drops[1]);
    EXPECT_EQ(standing.dropOfYear(2019), nullptr);

    const std::vector<double> percentiles{20, 100, 60, 40, 100, 100, 50, 80, 25};
    EXPECT_EQ(standing.percentile[kWeaning], percentiles);
    EXPECT_EQ(standing.percentile[kRankedIndex], percentiles);
    for (const int measure : {0, 2, 3, 4, kRankedLitterSize}) EXPECT_TRUE(standing.percentile[measure].empty());

    EXPECT_DOUBLE_EQ(standing.drops[0].average[kWeaning], 3);
    EXPECT_DOUBLE_EQ(standing.drops[1].average[kWeaning], 0.75);
    EXPECT_DOUBLE_EQ(standing.drops[1].average[kRankedIndex], 1.5);
    // Top 5 % to top 95 %: the least EBV among the best ceil(p N / 100) sheep.
    EXPECT_EQ(standing.drops[0].bands[kWeaning], (BandValues{5, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1}));
    EXPECT_EQ(standing.drops[1].bands[kWeaning], (BandValues{2, 2, 2, 2, 2, 2, 0, 0, -1, -1, -1}));
    EXPECT_EQ(standing.drops[0].bands[kRankedIndex], (BandValues{10, 10, 10, 8, 8, 6, 6, 4, 4, 2, 2}));
}

// A drop of distinct values: each percentile is 100 (N - rank + 1) / N with rank 1 the best,
// and each band holds at least its share of the drop and no sheep below its value.
TEST(DropStanding, PercentilesFollowTheRankAndBandsHoldTheirShare) {
    std::mt19937 random(26);
    std::normal_distribution<double> ebv(0, 3);
    std::vector<std::pair<int, double>> sheep;
    for (int i = 0; i < 737; ++i) sheep.emplace_back(dayNumber(2024, 1 + i % 12, 1), ebv(random));
    const Evaluation evaluation = evaluationOf(sheep);
    const DropStanding standing = dropStanding(evaluation);
    ASSERT_EQ(standing.drops.size(), 1u);

    std::vector<double> best;
    for (const auto& one : sheep) best.push_back(one.second);
    std::sort(best.begin(), best.end(), std::greater<>());
    const double n = static_cast<double>(sheep.size());
    for (std::size_t i = 0; i < sheep.size(); ++i) {
        const auto rank = std::find(best.begin(), best.end(), sheep[i].second) - best.begin() + 1;
        EXPECT_NEAR(standing.percentile[kWeaning][i], 100 * (n - static_cast<double>(rank) + 1) / n, 1);
    }
    for (std::size_t b = 0; b < kBandPercents.size(); ++b) {
        const double band = standing.drops[0].bands[kWeaning][b];
        const auto inBand = std::count_if(best.begin(), best.end(), [band](double value) { return value >= band; });
        EXPECT_GE(static_cast<double>(inBand), kBandPercents[b] * n / 100);
        EXPECT_LT(static_cast<double>(inBand - 1), kBandPercents[b] * n / 100);
    }
}

}  // namespace
}  // namespace tarnwick::testing
