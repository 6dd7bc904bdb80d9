/*
 * Reduces a scatter of points to the occupied cells of a columns by rows grid. Each cell holds the
 * mean position of its points and how many there are. Each axis is spanned from its least to its
 * greatest value by Range. Sums are gathered per cell in a hash map and turned into means at the
 * end, so the cells come out in no fixed order.
 */
#include "breeding_views/scatter_bins.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tarnwick {
namespace {

struct Range {
    double low = 0, width = 1;
    explicit Range(std::span<const double> values) {
        if (values.empty()) return;
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        low = *least;
        // When every value is the same, the width is 1 instead of 0, so cellOf never divides by
        // zero and all points fall in cell 0.
        width = *most > *least ? *most - *least : 1;
    }
    int cellOf(double value, int cells) const {
        // The greatest value would land one past the last cell, so the clamp keeps it inside. With
        // low 0, width 10 and 4 cells, 2.5 maps to cell 1, and 10 maps to 4, clamped to 3.
        return std::clamp(static_cast<int>(std::floor((value - low) / width * cells)), 0, cells - 1);
    }
};

}  // namespace

std::vector<ScatterCell> binScatter(std::span<const double> x, std::span<const double> y, int columns, int rows) {
    // Points past the shorter span are ignored, so x and y always pair up.
    const std::size_t points = std::min(x.size(), y.size());
    const Range across(x.first(points)), up(y.first(points));
    std::unordered_map<int, ScatterCell> cells;
    for (std::size_t i = 0; i < points; ++i) {
        // The key column·rows + row is distinct for each cell while the row is below rows. The map
        // makes a zeroed cell the first time a key is seen.
        ScatterCell& cell = cells[across.cellOf(x[i], columns) * rows + up.cellOf(y[i], rows)];
        cell.x += x[i];
        cell.y += y[i];
        ++cell.count;
    }
    std::vector<ScatterCell> occupied;
    occupied.reserve(cells.size());
    for (auto& [key, cell] : cells) {
        // Every cell in the map got at least one point, so count is never 0 here.
        cell.x /= cell.count;
        cell.y /= cell.count;
        occupied.push_back(cell);
    }
    return occupied;
}

}  // namespace tarnwick
