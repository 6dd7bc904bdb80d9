#include "focus_after_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tarnwick {

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide) return false;
    const auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->parentWidget()) return false;
    // Asked once the dialog is gone, so that a window the dialog opened keeps the keyboard.
    QPointer<QWidget> owner = dialog->parentWidget()->window();
    QTimer::singleShot(0, owner, [owner] {
        if (owner && owner->isVisible() && !QApplication::activeWindow()) owner->activateWindow();
    });
    return false;
}

}  // namespace tarnwick
