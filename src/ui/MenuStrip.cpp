#include "MenuStrip.h"

#include <QPainter>

#include "HoverLabel.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {
namespace {

constexpr int kStripHeight = 732;
constexpr int kLineTop = 360;
constexpr int kLineLeft = 120;
constexpr int kLabelWidth = 1095;
constexpr std::array<int, MenuStrip::kLabelCount> kLabelLefts{120, 1440, 2760, 5040};
constexpr std::array<const char*, MenuStrip::kLabelCount> kCaptions{"Matings", "Sell/Buy", "Reports", "Options"};
constexpr std::array<int, 3> kSeparatorLefts{1320, 2640, 3960};

}  // namespace

MenuStrip::MenuStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("PicMenu");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMouseTracking(true);
    setFixedHeight(twipsY(this, kStripHeight));

    auto* title = new QLabel("Tarnwick", this);
    title->setObjectName("LblTitle");
    title->setFont(serifFont(14.25, true, true, true));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->adjustSize();
    title->move(twipsX(this, kLineLeft), qMax(0, twipsY(this, kLineTop) - title->height()));

    const int labelHeight = twipsY(this, kStripHeight - kLineTop) - 2;
    for (int i = 0; i < kLabelCount; ++i) {
        auto* label = new HoverLabel(this);
        label->setObjectName(QString("LblMenu%1").arg(i));
        label->setText(kCaptions[i]);
        label->setFont(sansFont(9.75));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(twipsX(this, kLabelLefts[i]), twipsY(this, kLineTop) + 1, twipsX(this, kLabelWidth),
                           labelHeight);
        connect(label, &HoverLabel::hovered, this, [this, i] { emit labelHovered(i); });
        connect(label, &HoverLabel::clicked, this, [this, i] { emit labelClicked(i); });
        labels_[i] = label;
    }
    labels_[kOptionsLabel]->hide();
}

void MenuStrip::paintLabel(int index, const QColor& colour, bool underline) {
    HoverLabel* label = labels_[index];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

void MenuStrip::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int lineY = twipsY(this, kLineTop);
    painter.drawLine(twipsX(this, kLineLeft), lineY, width(), lineY);
    for (int left : kSeparatorLefts) painter.drawLine(twipsX(this, left), lineY, twipsX(this, left), height() - 4);
}

void MenuStrip::mouseMoveEvent(QMouseEvent* event) {
    emit backgroundHovered();
    QWidget::mouseMoveEvent(event);
}

}  // namespace tarnwick
