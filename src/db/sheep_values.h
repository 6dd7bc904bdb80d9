#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/value.h"

namespace tarnwick {

// The days, weights and IDs of the sheep tables that the report counts in C++. Tarnwick
// stores each as a whole number or leaves it empty; SQL would compare any other value (a
// fraction, a text, a blob, a number past any day) by rules the count does not follow, so a
// file holding one is refused rather than counted differently.
inline constexpr std::array<std::string_view, 5> kSheepWholeNumberColumns = {"SheepID", "Exitdate", "Birthdate",
                                                                             "DamID", "currentWeight"};
inline constexpr std::array<std::string_view, 2> kEweWholeNumberColumns = {"LastLambed", "LastLambed2"};

// Stored whole numbers lie strictly between -kWholeNumberLimit and kWholeNumberLimit: far
// beyond any day or weight, and small enough that sums of them cannot overflow.
inline constexpr std::int64_t kWholeNumberLimit = std::int64_t{1} << 40;

// Empty, or a whole number strictly within kWholeNumberLimit either side of zero.
bool isStoredWholeNumber(const Value& value);

// "Ewes, SheepID 12, column Birthdate: ..." for a value of a sheep table that is not one
// Tarnwick stores in that column.
std::string unusableSheepValueProblem(std::string_view table, std::string_view sheepID, std::string_view column);

}  // namespace tarnwick
