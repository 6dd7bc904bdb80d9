#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <initializer_list>

class QAbstractItemView;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QWidget;

// How the windows are laid out: the twips layout of each window is its default size and the
// least room its controls get, Qt layouts let lists, grids and text take whatever room the
// window gains, and every control is made wide enough for its texts in the fonts in use.
namespace tarnwick {

// The width of the widest text, mnemonic markers not counted.
int widestText(const QFontMetrics& metrics, const QStringList& texts);

// The size a window opens at: its layout size in twips, or the room its contents need when
// that is more, and never more than the available area of its screen.
QSize openingSize(const QWidget& window, QSize layoutTwips, QSize contentsNeed);

// A list at least widthTwips wide, and wide enough to show the widest sample entry whole
// beside its vertical scroll bar.
void fitListWidth(QAbstractItemView& list, const QStringList& samples, int widthTwips);

// The width at which a line edit shows the widest of the texts whole.
int lineEditWidthFor(const QLineEdit& edit, const QStringList& texts);

// A word-wrapping label at least widthTwips wide (and as wide as its longest word), as high
// as its text needs at that width; given more width it needs no more height.
void fitWrappingLabel(QLabel& label, int widthTwips);

// The tab order of the widgets, in the order given (which should be the order on screen).
void chainTabOrder(std::initializer_list<QWidget*> widgets);

// The widgets inside the container that Tab stops at now, in the tab order.
QList<QWidget*> tabStops(QWidget& container);
// The widget of the top-level window that Tab (or Shift+Tab) moves to from a widget, passing
// over the bounds of sub-windows.
QWidget* nextTabStop(QWidget& from, bool forward);

// Shows a top-level window in front of the others: restored when it was minimised (a
// maximised window stays maximised), raised and made the active window.
void bringToFront(QWidget& window);

// The size and position of top-level windows by object name, for as long as it lives (the
// main window keeps one for the whole run of the program).
class WindowPlaces : public QObject {
public:
    using QObject::QObject;

    // Gives the window the place the window of the same object name had when it last closed,
    // and records its place each time it closes.
    void keep(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QString, QByteArray> places_;
};

}  // namespace tarnwick
