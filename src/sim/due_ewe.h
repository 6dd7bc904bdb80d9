#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "db/value.h"

namespace tarnwick {

// A ewe due to lamb in this period (adult, pregnant, her expected lambing day come), with the
// fields of her row that the births read, as stored. The ewe stage of a period run hands
// these to the births stage with the weight it drew for each ewe, which the births stage
// writes together with her lambing, so that her row is written once.
struct DueEwe {
    std::int64_t row = 0;  // row key
    Value lastLambed, nextLambing, sheepID, flockID, totalLambs, totalBirths, matedRamID2, bvLitterSize;
    std::array<Value, 12> traits;  // the trait columns, in the order of kTraitColumns
    std::optional<std::int64_t> pendingWeight;
};

// The SQL condition that makes an adult ewe due on the day bound to its parameter.
inline constexpr std::string_view kDueCondition = "((MatingStatus = 2) AND (NextLambing <= ?))";

}  // namespace tarnwick
