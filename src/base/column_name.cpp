/*
 * Matches names byte by byte through std::tolower, so sameColumn(a, b) agrees with comparing
 * columnKey(a) and columnKey(b).
 */
#include "base/column_name.h"

#include <cctype>

namespace tarnwick {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string columnKey(std::string_view column) {
    std::string key(column);
    for (char& c : key) c = lower(c);
    return key;
}

bool sameColumn(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace tarnwick
