/*
 * Sizes widgets from their texts, twips layouts and the current style, orders their tab stops, and
 * remembers where windows were. The fitting functions all measure with widestText. tabStops and
 * nextTabStop walk the focus chain and keep widgets isTabStop accepts. WindowPlaces restores a
 * window's geometry when keep is called and records it through its event filter each time the
 * window closes.
 */
#include "window_layout.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include "twips.h"

namespace tarnwick {

int widestText(const QFontMetrics& metrics, const QStringList& texts) {
    int widest = 0;
    // TextShowMnemonic measures a caption as shown, so "&Open" counts as "Open". An empty list
    // gives 0.
    for (const QString& text : texts) widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, text).width());
    return widest;
}

QSize openingSize(const QWidget& window, QSize layoutTwips, QSize contentsNeed) {
    // expandedTo takes the larger of each dimension separately; boundedTo then caps each at the
    // screen's area, so the screen wins over the contents.
    QSize size = twipsSize(&window, layoutTwips.width(), layoutTwips.height()).expandedTo(contentsNeed);
    if (const QScreen* screen = window.screen()) size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

void fitListWidth(QAbstractItemView& list, const QStringList& samples, int widthTwips) {
    const QStyle* style = list.style();
    // The focus frame's margin plus one pixel, on each side of an item.
    const int itemMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int chrome = 2 * list.frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    const int needed = widestText(list.fontMetrics(), samples) + itemMargins + chrome + 2;
    list.setMinimumWidth(qMax(twipsX(&list, widthTwips), needed));
}

int lineEditWidthFor(const QLineEdit& edit, const QStringList& texts) {
    // The line edit keeps two pixels beside its text, and one for the cursor.
    const QMargins margins = edit.textMargins();
    // Two pixels on each side and one for the cursor: with no text margins, a 100-pixel text gives
    // 105 pixels before the style adds its frame.
    const int contents = widestText(edit.fontMetrics(), texts) + 2 * 2 + 1 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // A frameless edit gets no frame width.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, 0), &edit).width();
}

void fitWrappingLabel(QLabel& label, int widthTwips) {
    label.setWordWrap(true);
    // Its minimum width is the width of its longest word.
    const int width = qMax(twipsX(&label, widthTwips), label.minimumSizeHint().width());
    label.setMinimumWidth(width);
    // The height for the minimum width; any more width needs no more height.
    label.setMinimumHeight(label.heightForWidth(width));
}

void chainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Each widget is linked after the one before it; an empty list or a single widget sets
        // nothing.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

namespace {

// Shown within its window, whether or not the window is shown yet.
bool isTabStop(QWidget& widget) {
    // isVisibleTo the window also counts widgets of a window not shown yet. Disabled widgets and
    // those without Tab focus are skipped.
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isVisibleTo(widget.window()) && widget.isEnabled();
}

}  // namespace

QList<QWidget*> tabStops(QWidget& container) {
    QList<QWidget*> stops;
    // Walks the focus chain once round, from the container back to it, skipping widgets outside
    // the container.
    for (QWidget* widget = container.nextInFocusChain(); widget != &container; widget = widget->nextInFocusChain())
        if (container.isAncestorOf(widget) && isTabStop(*widget)) stops << widget;
    return stops;
}

QWidget* nextTabStop(QWidget& from, bool forward) {
    QWidget* window = from.window();
    const auto step = [forward](QWidget* widget) {
        return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    // The walk ends on coming back to from, giving null when the window holds no other tab stop.
    for (QWidget* widget = step(&from); widget != &from; widget = step(widget))
        if (window->isAncestorOf(widget) && isTabStop(*widget)) return widget;
    return nullptr;
}

void bringToFront(QWidget& window) {
    // Only the minimised flag is cleared, so a maximised window stays maximised.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void WindowPlaces::keep(QWidget& window) {
    const auto place = places_.constFind(window.objectName());
    // A window whose name has no entry keeps its own geometry. Windows that share an object name
    // share one entry.
    if (place != places_.constEnd()) window.restoreGeometry(*place);
    window.installEventFilter(this);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        const auto* window = static_cast<QWidget*>(watched);
        // insert replaces the earlier place for that name.
        places_.insert(window->objectName(), window->saveGeometry());
    }
    // The event is never consumed, so the window still handles its own close.
    return QObject::eventFilter(watched, event);
}

}  // namespace tarnwick
