#pragma once
#include <optional>
#include <string_view>

namespace tarnwick {

// What orders one cell of an information grid when its column is sorted: the number the cell
// reads as, if any, and its text.
struct CellKey {
    std::optional<double> number;
    std::string_view text;
};

// Every number comes before every text; numbers order by value, texts character by character.
// A strict weak ordering, so a sort by it is well defined on a column mixing both.
bool cellBefore(const CellKey& a, const CellKey& b);

}  // namespace tarnwick
