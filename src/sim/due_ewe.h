#pragma once
#include <cstddef>

namespace tarnwick {

// A ewe due to lamb in this period (adult, pregnant, her expected lambing day come): her row
// of the flock's Ewes, which the ewe stage of a period run hands to its births stage.
struct DueEwe {
    std::size_t row = 0;
};

}  // namespace tarnwick
