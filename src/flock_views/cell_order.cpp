/*
 * A lone number sorts first; two numbers compare by value, two texts by characters.
 */
#include "flock_views/cell_order.h"

namespace tarnwick {

bool cellBefore(const CellKey& a, const CellKey& b) {
    if (a.number && b.number) return *a.number < *b.number;
    if (a.number || b.number) return a.number.has_value();
    return a.text < b.text;
}

}  // namespace tarnwick
