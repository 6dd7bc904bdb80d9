#pragma once
#include <span>
#include <vector>

// A large scatter drawn as a grid of small cells: one dot per occupied cell, at the mean of
// its points, with how many points it stands for. Thousands of sheep then draw as quickly
// as a few hundred and still show where they crowd.
namespace tarnwick {

struct ScatterCell {
    double x = 0, y = 0;  // the mean of the points in the cell
    int count = 0;
};

// The occupied cells of a columns by rows grid over the points' range, in no set order.
std::vector<ScatterCell> binScatter(std::span<const double> x, std::span<const double> y, int columns, int rows);

}  // namespace tarnwick
