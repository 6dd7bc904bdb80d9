/*
 * A fixed-width white panel laid out top to bottom: the date and farm year, four head-count rows,
 * the ewes-not-lambed row, a feed line, then the simulate caption, picture and auto-mate check
 * box. showFigures writes a set of figures into the labels, and showFeed also watches for the
 * flock first growing past its feed. Most child widgets let mouse events pass through, so a move
 * over them reaches the bar's own mouseMoveEvent and becomes backgroundHovered. The caption and
 * check box keep their mouse events, and the event filter reports their moves the same way.
 */
#include "SideBar.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "HoverLabel.h"
#include "flock_views/side_bar.h"
#include "fonts.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

// Sizes in the unit that twipsX and twipsSize turn into pixels for this widget.
constexpr int kBarWidth = 1995;
constexpr int kPictureWidth = 1452;
constexpr int kPictureHeight = 1212;
constexpr int kCaptionWidth = 1215;

// Indexes into labels_ and suffixes of the labels' object names. Each count sits one below its
// caption, as the count loop needs; the not-lambed pair is the other way round, so it is added on
// its own.
enum SideBarLabel {
    kDateCaption = 0,
    kDate = 1,
    kRams = 2,
    kRamsCaption = 3,
    kEwes = 4,
    kEwesCaption = 5,
    kRamLambs = 6,
    kRamLambsCaption = 7,
    kEweLambs = 8,
    kEweLambsCaption = 9,
    kNotLambedCaption = 10,
    kNotLambed = 11,
};

}  // namespace

SideBar::SideBar(QWidget* parent) : QWidget(parent) {
    setObjectName("PicSideBar");
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(sansFont(9.75));
    // Without tracking, mouseMoveEvent would come only while a button is held.
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    auto* date = new QGridLayout;
    date->addWidget(addLabel(kDateCaption, tr("Date:")), 0, 0);
    // A placeholder that stays until the first showFigures.
    date->addWidget(addLabel(kDate, "01/01/2000"), 0, 1);
    year_ = new QLabel(tr("Year 1"), this);
    year_->setObjectName("LblYear");
    year_->setAttribute(Qt::WA_TransparentForMouseEvents);
    date->addWidget(year_, 1, 1);
    layout->addLayout(date);
    layout->addWidget(line());

    auto* counts = new QGridLayout;
    const std::array<std::pair<int, QString>, 4> rows{
        {{kRamsCaption, tr("Rams:")},
         {kEwesCaption, tr("Ewes:")},
         {kRamLambsCaption, tr("Ram Lambs:")},
         {kEweLambsCaption, tr("Ewe Lambs:")}}};
    for (int row = 0; row < 4; ++row) {
        counts->addWidget(addLabel(rows[row].first, rows[row].second), row, 0);
        // The count's index is its caption's minus one: kRamsCaption 3 gives kRams 2.
        counts->addWidget(addLabel(rows[row].first - 1, "0"), row, 1);
    }
    QLabel* notLambed = addLabel(kNotLambedCaption, tr("Ewes that haven't lambed in past year:"));
    fitWrappingLabel(*notLambed, kCaptionWidth);
    counts->addWidget(notLambed, 4, 0);
    // Bottom alignment keeps the count level with the last line of the wrapped caption beside it.
    counts->addWidget(addLabel(kNotLambed, "0"), 4, 1, Qt::AlignBottom);
    layout->addLayout(counts);
    feed_ = new QLabel(this);
    feed_->setObjectName("LblFeed");
    feed_->setWordWrap(true);
    feed_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(feed_);
    layout->addWidget(line());

    simulateCaption_ = new QLabel(tr("Simulate ORBA Period"), this);
    simulateCaption_->setAlignment(Qt::AlignCenter);
    simulateCaption_->setMouseTracking(true);
    // The caption takes mouse events, so the bar sees its moves only through this filter, and only
    // with tracking on.
    simulateCaption_->installEventFilter(this);
    layout->addWidget(simulateCaption_);

    simulate_ = new HoverLabel(this);
    simulate_->setObjectName("ImgSimulate");
    simulate_->setToolTip(tr("Simulate 73 day Orba Period"));
    simulate_->makeKeyboardReachable(tr("Simulate 73 day Orba Period"));
    simulate_->setFixedSize(twipsSize(this, kPictureWidth, kPictureHeight));
    simulate_->setAlignment(Qt::AlignCenter);
    connect(simulate_, &HoverLabel::hovered, this, &SideBar::simulateHovered);
    connect(simulate_, &HoverLabel::clicked, this, &SideBar::simulateClicked);
    layout->addWidget(simulate_, 0, Qt::AlignHCenter);

    autoMate_ = new QCheckBox(tr("Auto-Mate every period"), this);
    autoMate_->setObjectName("ChkAutoMate");
    autoMate_->setMouseTracking(true);
    autoMate_->installEventFilter(this);
    // toggled fires for the person's clicks and for setChecked; showAutoMate blocks the second so
    // that only the person's choice is reported.
    connect(autoMate_, &QCheckBox::toggled, this, &SideBar::autoMateChanged);
    layout->addWidget(autoMate_);
    // The stretch keeps every control at the top of a bar taller than they need.
    layout->addStretch();
    // The platform's sans face is wider than the one the bar was drawn for: the bar grows to
    // keep every caption whole.
    setFixedWidth(qMax(twipsX(this, kBarWidth), layout->minimumSize().width()));
}

QLabel* SideBar::addLabel(int index, const QString& text) {
    auto* label = new QLabel(text, this);
    // Index 3 gives "LblSideBar3".
    label->setObjectName(QString("LblSideBar%1").arg(index));
    // The counts and captions belong to the bar's background as far as the mouse goes.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The index must be below kLabelCount.
    labels_[index] = label;
    return label;
}

QWidget* SideBar::line() {
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    return rule;
}

void SideBar::showFigures(const SideBarFigures& figures) {
    labels_[kDate]->setText(QString::fromStdString(figures.date));
    year_->setText(tr("Year %1").arg(figures.farmYear));
    labels_[kRams]->setText(QString::number(figures.rams));
    labels_[kEwes]->setText(QString::number(figures.ewes));
    labels_[kRamLambs]->setText(QString::number(figures.ramLambs));
    labels_[kEweLambs]->setText(QString::number(figures.eweLambs));
    labels_[kNotLambed]->setText(QString::number(figures.ewesNotLambedInPastYear));
    showFeed(figures);
}

void SideBar::showFeed(const SideBarFigures& figures) {
    const bool over = figures.outgrewFeed();
    feed_->setText(QString::fromStdString(figures.feedText()));
    // Over the feed, the line turns red and bold; otherwise the style sheet is cleared back to the
    // bar's colours.
    feed_->setStyleSheet(over ? "color: #b00000; font-weight: bold" : "");
    feed_->setToolTip(over ? QString::fromStdString(figures.outgrewFeedWarning()) : QString());
    // The line is hidden when the figures carry no count of adults fed.
    feed_->setVisible(figures.adultsFed.has_value());
    // An empty optional never equals false, so the first figures never warn. The signal comes only
    // on a change from shown-not-over to over: unknown then over stays quiet, false then true
    // warns once, and true then true stays quiet.
    const bool justOutgrew = over && outgrewFeed_ == false;
    outgrewFeed_ = over;
    if (justOutgrew) emit outgrewFeed(QString::fromStdString(figures.outgrewFeedWarning()));
}

void SideBar::showAutoMate(bool on) {
    // The blocker lasts to the end of the function and stops toggled, so autoMateChanged is not
    // emitted.
    const QSignalBlocker quiet(autoMate_);
    autoMate_->setChecked(on);
}

void SideBar::showSimulatePicture(const QPixmap& picture) { simulate_->setPixmap(picture); }

void SideBar::mouseMoveEvent(QMouseEvent* event) {
    emit backgroundHovered();
    QWidget::mouseMoveEvent(event);
}

bool SideBar::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse moves over the simulate caption or the check box count as background.
    if (event->type() == QEvent::MouseMove && (watched == simulateCaption_ || watched == autoMate_))
        emit backgroundHovered();
    // The event is not consumed, so the watched widget still handles it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarnwick
