#pragma once

// The texts of the about box and the splash window.
namespace tarnwick {

#ifndef TARNWICK_VERSION
#define TARNWICK_VERSION "0.1"
#endif

inline constexpr const char* kVersionText = "Version " TARNWICK_VERSION;
inline constexpr const char* kReleaseText = "Teaching release " TARNWICK_VERSION;
inline constexpr const char* kRightsText =
    "Tarnwick may be copied and used freely for teaching and study. It comes with no warranty of any kind.";
inline constexpr const char* kDevelopersText =
    "Tarnwick was developed by the Tarnwick project as a teaching simulation for students of animal "
    "science: flock genetics, selection, accelerated lambing and the economics of a sheep farm. "
    "Its development was funded by the courses that use it.";
inline constexpr const char* kCreditsText =
    "Genetic model, farm economics, programming, artwork and user guide: the Tarnwick developers.";

}  // namespace tarnwick
