#include "FrmSplash.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "FrmAbout.h"
#include "HoverLabel.h"
#include "MDISheep.h"
#include "ModResFiles.h"
#include "about_texts.h"
#include "project/splash_choices.h"
#include "session/session.h"
#include "fonts.h"
#include "open_website.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

constexpr int kMargin = 480;
constexpr int kContentWidth = 4572;
constexpr int kItemIndent = 720;
constexpr std::array<const char*, FrmSplash::kItemCount> kItemNames{
    QT_TRANSLATE_NOOP("tarnwick::FrmSplash", "New project"), QT_TRANSLATE_NOOP("tarnwick::FrmSplash", "Open project"),
    QT_TRANSLATE_NOOP("tarnwick::FrmSplash", "About Tarnwick"), QT_TRANSLATE_NOOP("tarnwick::FrmSplash", "Exit")};

QLabel* addGreenLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(serifFont(12, true, true, true));
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label->setPalette(green);
    return label;
}

}  // namespace

// A splash window: no title bar and no place in the task bar. Its layout size grows only when
// its texts need more room.
FrmSplash::FrmSplash(Session& session, QWidget* parent) : QWidget(parent, Qt::SplashScreen), session_(session) {
    setObjectName("FrmSplash");
    setWindowTitle("Tarnwick");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    const int margin = twipsX(this, kMargin);
    layout->setContentsMargins(margin, margin, margin, margin);

    auto* banner = new QLabel(this);
    banner->setObjectName("ImgBanner");
    banner->setScaledContents(true);
    banner->setFixedSize(twipsSize(this, kContentWidth, 972));
    banner->setPixmap(loadResourcePicture(kSplashBanner));
    banner->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(banner, 0, Qt::AlignHCenter);

    auto* rights = new QLabel(rightsText(), this);
    rights->setObjectName("LblRights");
    rights->setAlignment(Qt::AlignCenter);
    rights->setFont(sansFont(8.25));
    fitWrappingLabel(*rights, kContentWidth);
    rights->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(rights);

    layout->addLayout(buildPictureMenu());
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    layout->addWidget(rule);
    for (QLabel* label : {addGreenLabel(this, "LblVersion", versionText()),
                          addGreenLabel(this, "LblRelease", releaseText())}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
    }
    layout->addStretch();

    setFixedSize(twipsSize(this, 5595, 6480).expandedTo(minimumSizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Each item is a pair of pictures in one place, exactly one of them shown. Tab moves between
// the items and lights up the one it reaches, as the mouse does; Space or Enter chooses it.
QLayout* FrmSplash::buildPictureMenu() {
    auto* items = new QGridLayout;
    items->setContentsMargins(twipsX(this, kItemIndent), twipsY(this, 120), 0, twipsY(this, 120));
    items->setColumnStretch(1, 1);
    for (int item = 0; item < kItemCount; ++item) {
        for (int highlighted = 0; highlighted < 2; ++highlighted) {
            const int index = 2 * item + highlighted;
            auto* picture = new HoverLabel(this);
            picture->setObjectName(QString("imgMnu%1").arg(index));
            picture->setScaledContents(true);
            picture->setFixedSize(twipsSize(this, 3012, 492));
            picture->setPixmap(loadResourcePicture(ResourcePicture::kNewItem + index));
            picture->setCursor(Qt::PointingHandCursor);
            picture->makeKeyboardReachable(tr(kItemNames[item]));
            connect(picture, &HoverLabel::hovered, this, [this, item] { highlightItem(item); });
            connect(picture, &HoverLabel::clicked, this, [this, item] { chooseItem(item); });
            connect(picture, &HoverLabel::focusEntered, this, [this, item](Qt::FocusReason reason) {
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) highlightItem(item);
            });
            items->addWidget(picture, item, 0);
            imgMnu_[index] = picture;
        }
    }
    highlightItem(-1);
    return items;
}

void FrmSplash::highlightItem(int item) {
    for (int j = 0; j < kItemCount; ++j) {
        HoverLabel* shown = imgMnu_[2 * j + (j == item ? 1 : 0)];
        HoverLabel* hidden = imgMnu_[2 * j + (j == item ? 0 : 1)];
        shown->setVisible(true);
        // The focus stays with the item rather than moving on to the next one.
        if (hidden->hasFocus()) shown->setFocus(Qt::OtherFocusReason);
        hidden->setVisible(false);
    }
}

void FrmSplash::chooseItem(int item) {
    switch (item) {
    case kNewItem: newProjectChosen(); break;
    case kOpenItem: openProjectChosen(); break;
    case kAboutItem: showAbout(); break;
    default: close(); return;
    }
    // Back from a dialog, the keyboard is the splash's again.
    if (isVisible()) activateWindow();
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

// Window managers do not hand the focus to a splash window of their own accord, and its items
// are reached with the keyboard too.
void FrmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
}

void FrmSplash::mouseMoveEvent(QMouseEvent* event) {
    highlightItem(-1);
    QWidget::mouseMoveEvent(event);
}

// Without a title bar the window draws its own border.
void FrmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tarnwick
