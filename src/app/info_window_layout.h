#pragma once
#include <optional>

// Where the controls of an information window go for a window size, in twips. A tall enough
// window shows the grid with the buttons and filters below it; a short one is a plain grid to
// keep in view while the simulation runs.
namespace tarnwick {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// A control's place; nothing when it is hidden.
struct InfoWindowLayout {
    std::optional<TwipsRect> grid;
    std::optional<TwipsRect> sell;
    std::optional<TwipsRect> mate;  // only for a window with "Assign Mate"
    std::optional<TwipsRect> tips;
    std::optional<TwipsRect> done;
    std::optional<TwipsRect> filters;
};

inline constexpr int kInfoButtonWidth = 1095;
inline constexpr int kInfoButtonHeight = 495;
inline constexpr int kFilterFrameWidth = 4215;
inline constexpr int kFilterFrameHeight = 1212;

// height and width are the window's outer size in twips, frame and caption included.
InfoWindowLayout infoWindowLayout(int height, int width, bool withMateButton);

}  // namespace tarnwick
