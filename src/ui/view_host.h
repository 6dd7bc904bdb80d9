#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "base/ui.h"
#include "flock_views/sheep_info_common.h"
#include "window_layout.h"

namespace tarnwick {

class Session;

// What the main window offers the views of its client area and the information windows.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // Repaints the top strip's labels for the label under the mouse (-1 for none).
    virtual void Update_Menu(int currentMenuItem, bool mustRedraw) = 0;
    // Shows the modeless ewe or ram information window, creating it when needed.
    virtual void showEweInfo() = 0;
    virtual void showRamInfo() = 0;
    // A short note in the status bar, such as the name of a file just written.
    virtual void showStatusMessage(const QString& text) = 0;
    // Each sheep's index and accuracy from the latest evaluation; empty when there is none.
    virtual IndexCells evaluatedIndexCells() const { return {}; }
    // The mating plan that holds inbreeding down, to look at and apply.
    virtual void showMatingPlan() {}
};

// The views of the main window's client area, in the order of their labels.
enum class View { Matings, Sell, Reports };

// A view of the main window's client area: Matings, Sell/Buy or Reports. It fills
// the main window's client area: its layout hands any room beyond its layout size (7404 by 4776
// twips) to its lists and text, and the client area scrolls when it has less room than the
// view's controls need.
class ViewWindow : public QWidget, public ChangeSender {
public:
    ViewWindow(Session& session, ViewHost& host, QWidget* parent = nullptr)
        : QWidget(parent), session_(session), host_(host) {
        setMouseTracking(true);
    }
    static constexpr int kLayoutWidthTwips = 7404;
    static constexpr int kLayoutHeightTwips = 4776;

    // Reloads everything the view shows from the project database.
    virtual void update_Form() = 0;

protected:
    // The mouse over the view's background takes the highlight off the main window's labels.
    void mouseMoveEvent(QMouseEvent* event) override {
        host_.Update_Menu(-1, false);
        QWidget::mouseMoveEvent(event);
    }
    // The view lies in a sub-window of the client area, which Tab alone never leaves: the focus
    // goes round the whole main window instead.
    bool focusNextPrevChild(bool next) override {
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = focused && isAncestorOf(focused) ? nextTabStop(*focused, next) : nullptr;
        if (!target) return QWidget::focusNextPrevChild(next);
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    Session& session_;
    ViewHost& host_;
};

// The modeless ewe and ram information windows, refreshed on every notice of a change while
// they are shown.
class InfoWindow : public QWidget {
public:
    using QWidget::QWidget;
    virtual void update_Form() = 0;
};

}  // namespace tarnwick
