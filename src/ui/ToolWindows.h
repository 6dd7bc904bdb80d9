#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace tarnwick {

class WindowPlaces;

// The main window's top-level tool windows, owned here and nowhere else. Each opens where the
// last one of its kind was closed; a window deletes itself when closed, and whatever is still
// open goes with its owner.
class ToolWindows {
public:
    enum class Tool { EweInfo, RamInfo, BreedingValues, Trends, Compare };
    static constexpr int kToolCount = 5;

    explicit ToolWindows(WindowPlaces& places) : places_(places) {}
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    // The open window of that kind, or null.
    QWidget* find(Tool tool) const { return windows_[static_cast<int>(tool)]; }
    // The open window of that kind when it is shown, or null.
    QWidget* shown(Tool tool) const;
    // Brings the window of that kind to the front, made by make first when there is none.
    // True when it was made.
    bool raise(Tool tool, const std::function<QWidget*()>& make);

private:
    WindowPlaces& places_;
    std::array<QPointer<QWidget>, kToolCount> windows_;
};

}  // namespace tarnwick
