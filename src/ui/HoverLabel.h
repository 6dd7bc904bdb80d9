#pragma once
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tarnwick {

// A label or picture that reports the mouse moving over it and a click on it, as the menu
// labels of the top strip, the simulate picture and the splash window's picture menu need.
// One made reachable by the keyboard takes the focus with Tab, shows a focus frame, and
// counts Space and Enter as a click.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    explicit HoverLabel(QWidget* parent = nullptr) : QLabel(parent) { setMouseTracking(true); }

    void makeKeyboardReachable(const QString& accessibleName) {
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(accessibleName);
    }

signals:
    void hovered();
    void clicked();
    void focusEntered(Qt::FocusReason reason);

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        emit hovered();
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() & ~Qt::KeypadModifier) break;
            event->accept();
            emit clicked();
            return;
        default: break;
        }
        QLabel::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        update();
        emit focusEntered(event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLabel::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

}  // namespace tarnwick
