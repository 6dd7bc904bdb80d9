/*
 * Provides a help window that reads local HTML pages in a QTextBrowser. Only one window is ever
 * found by openWindow, which looks up the object name among the top-level widgets. showPage either
 * reuses that window or creates one, then loads the page. Link clicks are intercepted by openLink:
 * local pages load here and other addresses go to QDesktopServices. A find bar docked at the
 * bottom stays hidden until openFind shows it, and its searches go through find, which wraps round
 * the page once.
 */
#include "FrmGuide.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>

#include "window_layout.h"

namespace tarnwick {
namespace {

constexpr const char* kObjectName = "FrmGuide";

}  // namespace

// The browser is created in the initializer list as a child of the window, before anything below
// uses it.
FrmGuide::FrmGuide() : browser_(new QTextBrowser(this)) {
    setObjectName(kObjectName);
    // Closing deletes the window, so a later showPage builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Tarnwick Guide"));
    browser_->setObjectName("GuideText");
    // Links are followed here only for local pages; web addresses go to the desktop.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &FrmGuide::openLink);
    // The title follows the loaded page's document title on every source change.
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(tr("Tarnwick Guide - %1").arg(browser_->documentTitle())); });
    setCentralWidget(browser_);
    buildToolBar();
    buildFindBar();
    const QFontMetrics metrics(font());
    // Sized in font units, about 110 average characters by 44 lines, so it scales with the font.
    resize(metrics.averageCharWidth() * 110, metrics.height() * 44);
}

void FrmGuide::buildToolBar() {
    QToolBar* bar = addToolBar(tr("Pages"));
    bar->setObjectName("GuidePages");
    bar->setMovable(false);
    QAction* back = bar->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setObjectName("GuideBack");
    QAction* forward = bar->addAction(tr("&Forward"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setObjectName("GuideForward");
    QAction* home = bar->addAction(tr("&Contents"), browser_, &QTextBrowser::home);
    home->setShortcut(QKeySequence("Alt+Home"));
    QAction* find = bar->addAction(tr("F&ind..."), this, &FrmGuide::openFind);
    find->setShortcut(QKeySequence::Find);
    find->setObjectName("GuideFind");
    // Back and forward start disabled. The browser's availability signals switch them on and off
    // from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Each tooltip is the action's text without its mnemonic plus its native shortcut. For
    // example, "F&ind..." becomes "Find... (Ctrl+F)" where Find is Ctrl+F.
    for (QAction* action : {back, forward, home, find})
        action->setToolTip(action->text().remove('&') + " (" + action->shortcut().toString(QKeySequence::NativeText) +
                           ")");
}

void FrmGuide::buildFindBar() {
    findBar_ = new QToolBar(tr("Find"), this);
    findBar_->setObjectName("GuideFindBar");
    findBar_->setMovable(false);
    addToolBar(Qt::BottomToolBarArea, findBar_);
    auto* caption = new QLabel(tr("Find: "), findBar_);
    findText_ = new QLineEdit(findBar_);
    findText_->setObjectName("GuideFindText");
    findText_->setClearButtonEnabled(true);
    caption->setBuddy(findText_);
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName("GuideFindStatus");
    findBar_->addWidget(caption);
    findBar_->addWidget(findText_);
    findBar_->addAction(tr("&Next"), this, [this] { findTyped(false); })->setShortcut(QKeySequence::FindNext);
    findBar_->addAction(tr("&Previous"), this, [this] { findTyped(true); })->setShortcut(QKeySequence::FindPrevious);
    findBar_->addWidget(findStatus_);
    connect(findText_, &QLineEdit::returnPressed, this, [this] { findTyped(false); });
    // Works only while the find text has focus. It hides the bar and returns focus to the page.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), findText_);
    close->setContext(Qt::WidgetShortcut);
    connect(close, &QShortcut::activated, this, [this] {
        findBar_->hide();
        browser_->setFocus();
    });
    // Hidden until openFind shows it.
    findBar_->hide();
}

void FrmGuide::openFind() {
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

void FrmGuide::findTyped(bool backwards) {
    // An empty search does nothing and leaves the last status as it was.
    if (findText_->text().isEmpty()) return;
    const bool found = find(findText_->text(), backwards);
    // A match clears any earlier "not found" message.
    findStatus_->setText(found ? QString() : tr("  Not found on this page"));
}

// On a miss, moves the cursor to the page's start (or its end when searching backwards) and
// searches once more. For example, a forward search after the last match finds the first one. On a
// second miss, the old cursor is put back so the current selection is kept.
bool FrmGuide::find(const QString& text, bool backwards) {
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags)) return true;
    // Round again from the other end of the page.
    QTextCursor restart = browser_->textCursor();
    const QTextCursor kept = restart;
    restart.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(restart);
    if (browser_->find(text, flags)) return true;
    browser_->setTextCursor(kept);
    return false;
}

bool FrmGuide::load(const QUrl& page) {
    // The check uses the file path alone, so a URL with a "#" anchor still passes. An unreadable
    // file leaves the current page untouched.
    if (!QFileInfo(page.toLocalFile()).isReadable()) return false;
    browser_->setSource(page);
    return true;
}

void FrmGuide::openLink(const QUrl& url) {
    // Resolved against the current page, so relative links between guide pages work.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile()) {
        if (!load(target))
            QMessageBox::warning(
                this, tr("Tarnwick Guide"),
                tr("The page %1 of the guide is missing from this computer.").arg(target.toLocalFile()));
        return;
    }
    // Anything not a local file goes to the desktop. A warning shows when no program takes it.
    if (!QDesktopServices::openUrl(target))
        QMessageBox::warning(this, tr("Tarnwick Guide"),
                             tr("No program on this computer opens web pages, so %1 could not be shown. The guide "
                                "itself is all on this computer.")
                                 .arg(target.toString()));
}

// Finds the window by object name. The static_cast relies on only this class setting kObjectName.
FrmGuide* FrmGuide::openWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == kObjectName) return static_cast<FrmGuide*>(window);
    return nullptr;
}

bool FrmGuide::showPage(const QString& path) {
    const QUrl page = QUrl::fromLocalFile(path);
    // Checked before any window is made, so a missing page opens nothing.
    if (!QFileInfo(page.toLocalFile()).isReadable()) return false;
    FrmGuide* guide = openWindow();
    // A new window starts hidden. bringToFront is what shows it.
    if (!guide) guide = new FrmGuide;
    guide->load(page);
    bringToFront(*guide);
    guide->browser_->setFocus();
    return true;
}

}  // namespace tarnwick
