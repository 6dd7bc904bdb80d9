/*
 * Checks binScatter, which reduces many (x, y) points to at most one dot per cell of a grid over
 * their range. Each dot sits at the mean of its points and carries their count.
 */
#include "breeding_views/scatter_bins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tarnwick {
namespace {

// Orders the dots by x, so the checks do not depend on the order binScatter returns them in.
std::vector<ScatterCell> sorted(std::vector<ScatterCell> cells) {
    std::sort(cells.begin(), cells.end(), [](const ScatterCell& a, const ScatterCell& b) { return a.x < b.x; });
    return cells;
}

// Two cells over 0..10 split at 5 on each axis, so (0,0), (1,2) and (2,1) share a cell whose mean
// is (1,1).
TEST(ScatterBinsTest, PointsInOneCellBecomeOneDotAtTheirMeanWithTheirCount) {
    // A 2 by 2 grid over 0..10: three points in the lower left cell, one in the upper right.
    const std::vector<double> x{0, 1, 2, 10}, y{0, 2, 1, 10};
    const std::vector<ScatterCell> cells = sorted(binScatter(x, y, 2, 2));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_DOUBLE_EQ(cells[0].x, 1);
    EXPECT_DOUBLE_EQ(cells[0].y, 1);
    EXPECT_EQ(cells[0].count, 3);
    EXPECT_DOUBLE_EQ(cells[1].x, 10) << "the top of the range falls in the last cell, not past it";
    EXPECT_EQ(cells[1].count, 1);
}

// x takes 97 distinct values and y 89. The counts must add up to all 10000 points, and the dots
// must stay within the 200 cells.
TEST(ScatterBinsTest, EveryPointIsCountedOnceAndTheDotsNeverExceedTheCells) {
    std::vector<double> x(10000), y(10000);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<double>(i % 97) * 0.31;
        y[i] = static_cast<double>(i % 89) * -1.7;
    }
    const std::vector<ScatterCell> cells = binScatter(x, y, 20, 10);
    EXPECT_LE(cells.size(), 200u);
    EXPECT_EQ(std::accumulate(cells.begin(), cells.end(), 0,
                              [](int total, const ScatterCell& cell) { return total + cell.count; }),
              10000);
}

// A range of zero width still gives one dot holding every point; no points give no dots.
TEST(ScatterBinsTest, EqualValuesAndNoPointsNeedNoRange) {
    const std::vector<double> same{5, 5, 5};
    const std::vector<ScatterCell> cells = binScatter(same, same, 4, 4);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].count, 3);
    EXPECT_DOUBLE_EQ(cells[0].y, 5);
    EXPECT_TRUE(binScatter({}, {}, 4, 4).empty());
}

}  // namespace
}  // namespace tarnwick
