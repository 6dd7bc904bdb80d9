/*
 * Keeps a grid's cells in two flat arrays, one of texts and one of parsed numbers, with one entry
 * per cell, and can reorder whole rows by a key column. GridState turns a heading click into a
 * sort request for the grid.
 */
#include "app/sheep_grid.h"

#include <algorithm>
#include <numeric>

#include "app/number_text.h"

namespace tarnwick {

const std::string& SheepGrid::cell(int dataRow, int column) const { return texts_[at(dataRow, column)]; }

// Pads a short row with empty cells, or drops extra ones, so that every row has exactly one cell
// per column and the flat indexing stays aligned.
void SheepGrid::addRow(std::vector<std::string> cells) {
    cells.resize(columns_.size());
    for (std::string& text : cells) {
        numbers_.push_back(parseNumber(text));
        texts_.push_back(std::move(text));
    }
    ++rowCount_;
}

// Two cells compare as numbers only when both parsed; 9 and 10 compare numerically, but 9 and a
// non-number compare as text.
bool SheepGrid::less(std::size_t a, std::size_t b) const {
    if (numbers_[a] && numbers_[b]) return *numbers_[a] < *numbers_[b];
    return texts_[a] < texts_[b];
}

void SheepGrid::sortRows(int keyColumn, bool ascending) {
    std::vector<int> order(static_cast<std::size_t>(rowCount_));
    // Row numbers start from 1, the numbering used with at() here and in cell.
    std::iota(order.begin(), order.end(), 1);
    // stable_sort stays within bounds even where mixed number and text cells make the
    // generic comparison intransitive.
    std::stable_sort(order.begin(), order.end(), [&](int rowA, int rowB) {
        const std::size_t a = at(rowA, keyColumn);
        const std::size_t b = at(rowB, keyColumn);
        return ascending ? less(a, b) : less(b, a);
    });

    // Both arrays are rebuilt in the sorted row order; texts are moved out of the old array
    // because it is replaced afterwards.
    std::vector<std::string> texts;
    std::vector<std::optional<double>> numbers;
    texts.reserve(texts_.size());
    numbers.reserve(numbers_.size());
    for (int row : order)
        for (int column = 0; column < columnCount(); ++column) {
            texts.push_back(std::move(texts_[at(row, column)]));
            numbers.push_back(numbers_[at(row, column)]);
        }
    texts_ = std::move(texts);
    numbers_ = std::move(numbers);
}

// Nothing is returned unless colDown is set. With rowDown, column 0 is sorted whatever was
// clicked. A second click on the same column reverses its first order and clears lastSortedCol, so
// a third click starts again with the first order.
std::optional<SortRequest> GridState::clickHeading(int column, const SheepGrid& grid) {
    if (!colDown) return std::nullopt;
    const int sorted = rowDown ? 0 : column;
    const bool firstOrder = grid.column(sorted).ascendingFirst;
    bool ascending = firstOrder;
    if (sorted == lastSortedCol) {
        lastSortedCol = -1;
        ascending = !firstOrder;
    } else {
        lastSortedCol = sorted;
    }
    return SortRequest{sorted, grid.column(sorted).keyColumn, ascending};
}

}  // namespace tarnwick
