#pragma once

namespace tarnwick {

// The two web pages of the Help menu: one about accelerated lambing, one about sheep.
inline constexpr const char* kOrbaSystemUrl = "https://en.wikipedia.org/wiki/Domestic_sheep_reproduction";
inline constexpr const char* kSheepWebsiteUrl = "https://en.wikipedia.org/wiki/Sheep_husbandry";

}  // namespace tarnwick
