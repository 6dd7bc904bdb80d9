/*
 * Finds texts in a window that their widgets cannot show in full, and measured widgets that their
 * parents cut off. clippedTexts walks the window and all its descendants, skips hidden ones and
 * sends each to a measuring function by type. Each function passes the needed and available size
 * to one Inspection, which records a line only when the need exceeds the room in width or height.
 * The order of the type tests matters: a check box is also a QAbstractButton, and a QHeaderView is
 * also a QAbstractItemView, so headers must be tested before item views.
 */
#include "text_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <algorithm>

namespace tarnwick::testing {
namespace {

// The line edit's own margins around its text (fixed in Qt's line edit).
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// Builds the path from the widget up to its window, using the class name for any part without an
// object name. For example, a box named "ChkTrueValues" directly in a window named "FrmTrends"
// gives "FrmTrends > ChkTrueValues". The walk stops at the first window, so a dialog's path leaves
// out its owner.
std::string nameOf(const QWidget& widget) {
    std::string path;
    for (const QWidget* part = &widget; part; part = part->isWindow() ? nullptr : part->parentWidget()) {
        const QString name = part->objectName().isEmpty() ? part->metaObject()->className() : part->objectName();
        path = name.toStdString() + (path.empty() ? "" : " > " + path);
    }
    return path;
}

// Gathers the findings of one clippedTexts call.
class Inspection {
public:
    // A grid's cells of one text in one column are reported once.
    void text(const QWidget& widget, const QString& text, QSize need, QSize has) {
        // Callers that measure only widths pass zero heights, which always pass the height test.
        if (need.width() <= has.width() && need.height() <= has.height()) return;
        const std::string line = nameOf(widget) + ": '" + text.toStdString() + "' needs " +
                                 std::to_string(need.width()) + "x" + std::to_string(need.height()) + " px, has " +
                                 std::to_string(has.width()) + "x" + std::to_string(has.height());
        // Equal lines arise only from the same text with the same sizes in the same widget, and
        // only the first is kept.
        if (std::find(found.begin(), found.end(), line) == found.end()) found.push_back(line);
    }

    // A widget partly outside one of its parents is cut off whatever its own size.
    void wholeInSight(const QWidget& widget) {
        // Moves the widget's rectangle into each parent's coordinates and clips it to that parent,
        // up to the window. For example, a 100x20 widget at x=250 in a 300-wide parent keeps 50x20
        // and is reported. Unlike text, these lines are not checked for duplicates.
        QRect inSight = widget.rect();
        for (const QWidget* part = &widget; !part->isWindow() && part->parentWidget(); part = part->parentWidget())
            inSight = inSight.translated(part->pos()) & part->parentWidget()->rect();
        if (inSight.size() != widget.size())
            found.push_back(nameOf(widget) + ": only " + std::to_string(inSight.width()) + "x" +
                            std::to_string(inSight.height()) + " px of it are in sight");
    }

    // One line per finding, in the order the widgets were visited.
    std::vector<std::string> found;
};

void checkLabel(Inspection& inspection, const QLabel& label) {
    const QString text = label.text();
    // Rich text, or AutoText that Qt guesses to be rich, is skipped because plain font metrics do
    // not follow its layout.
    if (text.isEmpty() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return;
    // The room is the contents rectangle less the label's margin on all four sides.
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // A label with a buddy shows its "&" as the underline of the next letter.
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() ? Qt::TextShowMnemonic : 0);
    // Measuring within the room with TextWordWrap wraps the text to the room's width, so a wrapped
    // label can overflow only in height.
    const QRect needed = label.fontMetrics().boundingRect(room, flags, text);
    inspection.text(label, text, needed.size(), room.size());
}

void checkButton(Inspection& inspection, const QAbstractButton& button) {
    const QString text = button.text();
    if (text.isEmpty()) return;
    // The option is filled as for drawing, so the style's sub-element gives the room it leaves for
    // text. The auto-default and default features are set because a style can reserve extra frame
    // for them.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else {
        // Other kinds of button, such as tool buttons, have no text measured. They still count as
        // measured for the in-sight check.
        return;
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    // The mnemonic flag keeps an "&" from being counted as width.
    inspection.text(button, text, button.fontMetrics().size(Qt::TextShowMnemonic, text), room.size());
}

void checkLineEdit(Inspection& inspection, const QLineEdit& edit) {
    const QString text = edit.text();
    // Masked or hidden echo modes do not show the text as written, so they are skipped.
    if (text.isEmpty() || edit.echoMode() != QLineEdit::Normal) return;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    // The frame width is zero for a frameless edit, so the contents rectangle is not shrunk for a
    // frame that is never drawn.
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    room = room.marginsRemoved(edit.textMargins());
    room.adjust(kLineEditHorizontalMargin, kLineEditVerticalMargin, -kLineEditHorizontalMargin,
                -kLineEditVerticalMargin);
    const QFontMetrics& metrics = edit.fontMetrics();
    // A line edit never wraps, so it needs the text's full advance on one line.
    inspection.text(edit, text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
}

void checkHeader(Inspection& inspection, const QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    if (!model) return;
    if (header.orientation() == Qt::Vertical) {
        // Row headings are judged as a whole by width, against the header's size hint.
        const int need = header.sizeHint().width();
        if (need > header.width()) inspection.text(header, "the row headings", {need, 0}, {header.width(), 0});
        return;
    }
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) continue;
        const QString heading = model->headerData(section, Qt::Horizontal).toString();
        // Its size hint is that of the bold heading of a selected column.
        inspection.text(header, heading, {header.sectionSizeHint(section), 0}, {header.sectionSize(section), 0});
    }
}

void checkItems(Inspection& inspection, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model) return;
    const auto* table = qobject_cast<const QTableView*>(&view);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table && table->isColumnHidden(column)) continue;
        // A table cell's room is the column width less one pixel when the grid is drawn, so an
        // 80-pixel column gives 79. Other views give every item the viewport's width.
        const int room = table ? table->columnWidth(column) - (table->showGrid() ? 1 : 0) : view.viewport()->width();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            // Every cell is measured, but equal findings in one column merge in Inspection.
            inspection.text(view, index.data().toString(), {view.sizeHintForIndex(index).width(), 0}, {room, 0});
        }
    }
}

void checkTabs(Inspection& inspection, const QTabBar& tabs) {
    // The style's horizontal tab padding is added to each tab's text width.
    const int padding = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
    for (int tab = 0; tab < tabs.count(); ++tab) {
        const QString text = tabs.tabText(tab);
        const QRect place = tabs.tabRect(tab);
        // The room is only the part of the tab inside the bar, so a tab scrolled partly out of
        // sight counts as too small.
        inspection.text(tabs, text, {tabs.fontMetrics().size(Qt::TextShowMnemonic, text).width() + padding, 0},
                        {(place & tabs.rect()).width(), 0});
    }
}

}  // namespace

std::vector<std::string> clippedTexts(const QWidget& window) {
    Inspection inspection;
    QList<const QWidget*> widgets{&window};
    // findChildren searches recursively, so widgets nested at any depth are included after the
    // window itself.
    for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible()) continue;
        bool measured = true;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(inspection, *label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(inspection, *button);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            checkLineEdit(inspection, *edit);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(inspection, *header);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            checkItems(inspection, *view);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            checkTabs(inspection, *tabs);
        else
            measured = false;
        // Windows are skipped because no parent can cut them off.
        if (measured && !widget->isWindow()) inspection.wholeInSight(*widget);
    }
    return inspection.found;
}

}  // namespace tarnwick::testing
