/*
 * Places an information window's controls for a given outer size, and gives each control a place
 * only once the window is wide enough for it.
 */
#include "app/info_window_layout.h"

namespace tarnwick {
namespace {

TwipsRect button(int left, int top) { return {left, top, kInfoButtonWidth, kInfoButtonHeight}; }

}  // namespace

InfoWindowLayout infoWindowLayout(int height, int width, bool withMateButton) {
    InfoWindowLayout layout;
    // For example, a 6000 by 3000 window gets grid {120,120,2600,4000}, tips and done at left
    // 1800, and sell at left 120, but no filters.
    if (height > 5000) {
        if (width > 1200) layout.grid = TwipsRect{120, 120, width - 400, height - 2000};
        if (width > 1000) {
            layout.tips = button(width - 1200, height - 1600);
            layout.done = button(width - 1200, height - 1000);
        }
        if (width > 6800) layout.filters = TwipsRect{1320, height - 1700, kFilterFrameWidth, kFilterFrameHeight};
        if (width > 2500) {
            layout.sell = button(120, height - 1600);
            if (withMateButton) layout.mate = button(120, height - 1000);
        }
    } else if (height > 1000 && width > 1000) {
        layout.grid = TwipsRect{120, 120, width - 400, height - 700};
    }
    return layout;
}

}  // namespace tarnwick
