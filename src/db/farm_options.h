#pragma once
#include <array>
#include <string_view>

namespace tarnwick {

// One column of FarmOptionsGeneral with its default, in table order. Options with a range
// are followed in the table by <Name>Min and <Name>Max of the same type.
struct FarmOptionColumn {
    std::string_view name;
    std::string_view type;  // Jet type word
    bool hasRange;
    long value;
    long min;
    long max;
};

inline constexpr std::string_view kDefaultFarmName = "Quillon University Teaching and Research Center";

// The 55 options after FarmName.
extern const std::array<FarmOptionColumn, 55> kFarmOptionColumns;

}  // namespace tarnwick
