/*
 * Lays out and paints the white strip at the top of the main window: a title sitting on a
 * horizontal line, then four hover labels with vertical separators between them, positioned from
 * twips constants converted to pixels. The constructor builds the children and then calls
 * placeLabels, which sets every label's geometry and the separator positions that paintEvent
 * draws. Each label's hover and click are passed on as strip signals carrying the label's index.
 * Mouse moves that reach the strip itself, not a label, come out as backgroundHovered.
 */
#include "MenuStrip.h"

#include <QPainter>

#include "HoverLabel.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {
namespace {

// All lengths here are twips, converted with twipsX/twipsY against this widget.
constexpr int kStripHeight = 732;
constexpr int kLineTop = 360;
constexpr int kLineLeft = 120;
constexpr int kLabelWidth = 1095;
// From a label's right edge to the separator after it, and from a separator to the next label.
constexpr int kSeparatorGap = 105;
// With the layout widths this gives separators at 1320, 2640 and 3960 twips and labels starting at
// 120, 1440 and 2760.
constexpr int kLabelGap = 120;
// The hidden "Options" label stands apart from the three view labels.
constexpr int kOptionsLeft = 5040;
// Indexed by label number; the last entry belongs to kOptionsLabel.
constexpr std::array<const char*, MenuStrip::kLabelCount> kCaptions{
    QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Matings"), QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Sell/Buy"),
    QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Reports"), QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Options")};
constexpr std::array<const char*, MenuStrip::kLabelCount> kAccessibleNames{
    QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Matings view"), QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Sell/Buy view"),
    QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Reports view"), QT_TRANSLATE_NOOP("tarnwick::MenuStrip", "Farm options")};

}  // namespace

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("PicMenu");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Needed so that moves are delivered without a button held down.
    setMouseTracking(true);

    auto* title = new QLabel("Tarnwick", this);
    title->setObjectName("LblTitle");
    title->setFont(serifFont(14.25, true, true, true));
    // Lets moves over the title reach the strip, so they count as background hovering.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->adjustSize();
    // The line is lowered when the title's font is taller than the layout allows, so the title
    // always fits above it.
    lineY_ = qMax(twipsY(this, kLineTop), title->height());
    // The title's bottom edge rests on the line.
    title->move(twipsX(this, kLineLeft), lineY_ - title->height());

    for (int i = 0; i < kLabelCount; ++i) {
        auto* label = new HoverLabel(this);
        label->setObjectName(QString("LblMenu%1").arg(i));
        label->setText(tr(kCaptions[i]));
        label->setFont(sansFont(9.75));
        label->setAlignment(Qt::AlignCenter);
        label->makeKeyboardReachable(tr(kAccessibleNames[i]));
        // The index is captured by value, so each label reports its own number.
        connect(label, &HoverLabel::hovered, this, [this, i] { emit labelHovered(i); });
        connect(label, &HoverLabel::clicked, this, [this, i] { emit labelClicked(i); });
        labels_[i] = label;
    }
    // The Options label is hidden but still gets a place in placeLabels.
    labels_[kOptionsLabel]->hide();
    placeLabels();
}

// The labels keep their places of the layout unless a caption needs more room, in which case
// the labels after it move along.
void MenuStrip::placeLabels() {
    const int labelTop = lineY_ + 1;
    // The tallest label's text, plus 4 pixels, can make every label taller than the layout's
    // height.
    int labelHeight = twipsY(this, kStripHeight - kLineTop) - 2;
    for (HoverLabel* label : labels_) labelHeight = qMax(labelHeight, label->sizeHint().height() + 4);
    int left = twipsX(this, kLineLeft);
    for (int i = 0; i < kLabelCount; ++i) {
        HoverLabel* label = labels_[i];
        // Room for the underline of the current view's label and the focus frame.
        const int width = qMax(twipsX(this, kLabelWidth), label->sizeHint().width() + 12);
        // The first three labels end at 4080 twips, so Options moves to 5040 unless wider captions
        // have pushed it further.
        if (i == kOptionsLabel) left = qMax(left, twipsX(this, kOptionsLeft));
        label->setGeometry(left, labelTop, width, labelHeight);
        if (i < kOptionsLabel) separators_[i] = left + width + twipsX(this, kSeparatorGap);
        if (i < kOptionsLabel) left = separators_[i] + twipsX(this, kLabelGap);
    }
    // The strip ends 2 pixels below the labels, which start 1 pixel below the line.
    setFixedHeight(labelTop + labelHeight + 2);
    setMinimumWidth(separators_.back() + twipsX(this, kLabelGap));
}

void MenuStrip::paintLabel(int index, const QColor& colour, bool underline) {
    HoverLabel* label = labels_[index];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    // The change of font alters the label's sizeHint, but the label is not placed again.
    font.setUnderline(underline);
    label->setFont(font);
}

void MenuStrip::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawLine(twipsX(this, kLineLeft), lineY_, width(), lineY_);
    // Each separator runs from the line down to 4 pixels above the strip's bottom.
    for (int left : separators_) painter.drawLine(left, lineY_, left, height() - 4);
}

void MenuStrip::mouseMoveEvent(QMouseEvent* event) {
    emit backgroundHovered();
    QWidget::mouseMoveEvent(event);
}

}  // namespace tarnwick
