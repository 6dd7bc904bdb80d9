#pragma once
#include <QLabel>
#include <QMouseEvent>

namespace tarnwick {

// A label or picture that reports the mouse moving over it and a click on it, as the menu
// labels of the top strip, the simulate picture and the splash window's picture menu need.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    explicit HoverLabel(QWidget* parent = nullptr) : QLabel(parent) { setMouseTracking(true); }

signals:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        emit hovered();
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
        event->accept();
    }
};

}  // namespace tarnwick
