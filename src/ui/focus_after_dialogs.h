#pragma once
#include <QObject>

namespace tarnwick {

// Without a window manager nothing hands the keyboard back when a dialog closes, so keys go
// nowhere until the person clicks. Installed on the application, this gives the keyboard back
// to the window a dialog was opened over, when no other window has taken it.
class FocusAfterDialogs : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarnwick
