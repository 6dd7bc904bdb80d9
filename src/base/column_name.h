#pragma once
#include <string>
#include <string_view>

namespace tarnwick {

// Table and column names are matched without regard to case.
std::string columnKey(std::string_view column);
bool sameColumn(std::string_view a, std::string_view b);

}  // namespace tarnwick
