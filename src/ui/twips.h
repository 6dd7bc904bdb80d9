#pragma once
#include <QRect>
#include <QWidget>
#include <QtMath>

// Window geometry is laid out in twips, 1440 to the inch, converted with the screen's logical
// resolution.
namespace tarnwick {

inline int twipsX(const QWidget* widget, int twips) { return qRound(twips * widget->logicalDpiX() / 1440.0); }
inline int twipsY(const QWidget* widget, int twips) { return qRound(twips * widget->logicalDpiY() / 1440.0); }

inline QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
    return {twipsX(widget, left), twipsY(widget, top), twipsX(widget, width), twipsY(widget, height)};
}

inline QSize twipsSize(const QWidget* widget, int width, int height) {
    return {twipsX(widget, width), twipsY(widget, height)};
}

}  // namespace tarnwick
