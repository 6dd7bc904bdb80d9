#pragma once
#include <optional>

namespace tarnwick {

class Ui;

inline constexpr int kMaxPeriodsAtOnce = 100;

// Asks how many periods to simulate in one go, 1 to kMaxPeriodsAtOnce. Nothing when the
// person cancels, or types anything but such a whole number (which is said).
std::optional<int> askPeriodCount(Ui& ui);

}  // namespace tarnwick
