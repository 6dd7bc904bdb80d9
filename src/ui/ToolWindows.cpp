/*
 * Keeps at most one window per tool kind, made on first request, remembered by a guarded pointer
 * that empties when the window is deleted, and placed through WindowPlaces.
 */
#include "ToolWindows.h"

#include "window_layout.h"

namespace tarnwick {

ToolWindows::~ToolWindows() {
    for (QPointer<QWidget>& window : windows_) delete window.data();
}

QWidget* ToolWindows::shown(Tool tool) const {
    QWidget* window = find(tool);
    return window && window->isVisible() ? window : nullptr;
}

bool ToolWindows::raise(Tool tool, const std::function<QWidget*()>& make) {
    QPointer<QWidget>& window = windows_[static_cast<int>(tool)];
    // A deleted window leaves its pointer null, so make runs again and the new window is handed to
    // places_.
    const bool made = !window;
    if (made) {
        window = make();
        places_.keep(*window);
    }
    bringToFront(*window);
    return made;
}

}  // namespace tarnwick
