#include "FrmSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "FrmAbout.h"
#include "HoverLabel.h"
#include "MDISheep.h"
#include "ModResFiles.h"
#include "about_texts.h"
#include "app/splash_choices.h"
#include "session/session.h"
#include "fonts.h"
#include "open_website.h"
#include "twips.h"

namespace tarnwick {
namespace {

constexpr int kLineTop = 4920;
constexpr std::array<int, FrmSplash::kItemCount> kItemTops{2400, 3000, 3600, 4200};

QLabel* addGreenLabel(QWidget* parent, const char* text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setFont(serifFont(12, true, true, true));
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label->setPalette(green);
    label->setGeometry(place);
    return label;
}

}  // namespace

FrmSplash::FrmSplash(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session) {
    setObjectName("FrmSplash");
    setWindowTitle("Tarnwick");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMouseTracking(true);
    setFixedSize(twipsSize(this, 5595, 6480));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* banner = new QLabel(this);
    banner->setObjectName("ImgBanner");
    banner->setScaledContents(true);
    banner->setGeometry(twipsRect(this, 480, 480, 4572, 972));
    banner->setPixmap(loadResourcePicture(kSplashBanner));
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* rights = new QLabel(kRightsText, this);
    rights->setObjectName("LblRights");
    rights->setWordWrap(true);
    rights->setAlignment(Qt::AlignCenter);
    rights->setFont(sansFont(8.25));
    rights->setGeometry(twipsRect(this, 480, 1560, 4572, 720));
    rights->setAttribute(Qt::WA_TransparentForMouseEvents);

    buildPictureMenu();
    addGreenLabel(this, kVersionText, twipsRect(this, 480, 5040, 4572, 360))->setObjectName("LblVersion");
    addGreenLabel(this, kReleaseText, twipsRect(this, 480, 5460, 4572, 360))->setObjectName("LblRelease");
}

void FrmSplash::buildPictureMenu() {
    for (int item = 0; item < kItemCount; ++item) {
        for (int highlighted = 0; highlighted < 2; ++highlighted) {
            const int index = 2 * item + highlighted;
            auto* picture = new HoverLabel(this);
            picture->setObjectName(QString("imgMnu%1").arg(index));
            picture->setScaledContents(true);
            picture->setGeometry(twipsRect(this, 1200, kItemTops[item], 3012, 492));
            picture->setPixmap(loadResourcePicture(ResourcePicture::kNewItem + index));
            picture->setCursor(Qt::PointingHandCursor);
            connect(picture, &HoverLabel::hovered, this, [this, item] { highlightItem(item); });
            connect(picture, &HoverLabel::clicked, this, [this, item] { chooseItem(item); });
            imgMnu_[index] = picture;
        }
    }
    highlightItem(-1);
}

void FrmSplash::highlightItem(int item) {
    for (int j = 0; j < kItemCount; ++j) {
        imgMnu_[2 * j]->setVisible(j != item);
        imgMnu_[2 * j + 1]->setVisible(j == item);
    }
}

void FrmSplash::chooseItem(int item) {
    switch (item) {
    case kNewItem: newProjectChosen(); break;
    case kOpenItem: openProjectChosen(); break;
    case kAboutItem: showAbout(); break;
    default: close(); break;
    }
}

void FrmSplash::newProjectChosen() {
    if (!splashNewProject(session_)) return;
    handOverToMainWindow();
    if (session_.state.openTutorial) openWebsite(session_.ui, session_.paths.documentationIndex());
}

void FrmSplash::openProjectChosen() {
    if (splashOpenProject(session_)) handOverToMainWindow();
}

void FrmSplash::handOverToMainWindow() {
    hide();
    MDISheep::showMainWindow(session_);
    close();
}

void FrmSplash::showAbout() {
    FrmAbout about(this);
    about.exec();
}

void FrmSplash::mouseMoveEvent(QMouseEvent* event) {
    highlightItem(-1);
    QWidget::mouseMoveEvent(event);
}

void FrmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int lineY = twipsY(this, kLineTop);
    painter.drawLine(twipsX(this, 480), lineY, width() - twipsX(this, 480), lineY);
}

}  // namespace tarnwick
