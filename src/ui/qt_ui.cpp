/*
 * Implements the Ui interface with Qt dialogs. Each dialog method first picks a parent with
 * dialogParent and runs the dialog modally. It then calls returnTo so that parent gets the focus
 * back, while the constructor's focus tracker keeps lastWorkWindow_ current for that choice. Core
 * texts pass through coreText, and messageBoxText as well for message bodies, before they are
 * shown. Filters in the pipe-separated form are rewritten by qtFileFilter and defaultSuffixFor.
 * Change notices and the last step of closing go to the main window, when one is set.
 */
#include "qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include "FrmStartupOptions.h"
#include "core_text.h"
#include "MDISheep.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

// Built from the view's length, so the text need not end in a null character.
QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    // Any other Icon value shows no icon.
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Buttons::Ok and any unlisted value give a lone Ok button.
    default: return QMessageBox::Ok;
    }
}

// What closing the box without a button means: the box's "no" or "cancel".
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    // OkCancel and YesNoCancel both fall back to Cancel.
    default: return Answer::Cancel;
    }
}

// A message comes in lines of its own; the box would break a long one again at half the
// screen's width and leave its last word alone on a line. It is made as wide as its widest
// line instead, up to most of the screen.
void keepLinesWhole(QMessageBox& box) {
    int widest = widestText(box.fontMetrics(), box.text().split('\n'));
    // The cap is three quarters of the available width: a 1920-pixel area limits the label to 1440
    // pixels. With no screen the widest line stands uncapped.
    if (const QScreen* screen = box.screen()) widest = qMin(widest, screen->availableGeometry().width() * 3 / 4);
    // The selector reaches the box's text label by its object name and sets only its minimum
    // width.
    box.setStyleSheet(QString("QLabel#qt_msgbox_label { min-width: %1px; }").arg(widest));
}

}  // namespace

QString qtFileFilter(const std::string& filter) {
    // Empty parts are dropped, so the trailing '|' adds no entry.
    const QStringList parts = toQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList entries;
    // Parts are read as label and pattern pairs; an odd last part with no pattern is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        // "*.*" becomes "*", and ';' between patterns becomes a space: "*.mdb;*.accdb" gives
        // "*.mdb *.accdb".
        pattern.replace("*.*", "*").replace(';', ' ');
        const QString label = coreText(parts[i]);
        const qsizetype bracket = label.indexOf('(');
        // The label is cut at its first '(' and given the rewritten pattern, so "All Files (*.*)"
        // with "*.*" becomes "All Files (*)".
        entries << (bracket < 0 ? label : label.left(bracket)).trimmed() + " (" + pattern + ")";
    }
    return entries.join(";;");
}

QString defaultSuffixFor(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|', Qt::SkipEmptyParts);
    // Only the first choice's pattern counts, and only when it starts with "*.".
    if (parts.size() < 2 || !parts[1].startsWith("*.")) return {};
    const QString suffix = parts[1].mid(2);
    // "*.mdb" gives "mdb"; "*.md*" or "*.mdb;*.accdb" give no suffix.
    return suffix.contains('*') || suffix.contains(';') ? QString() : suffix;
}

QString messageBoxText(const std::string& text) {
    QString shown = toQt(text);
    // Windows line ends are replaced first, so "\r\n" becomes one line break and not two.
    shown.replace("\r\n", "\n").replace('\r', '\n');
    return coreText(shown);
}

QtUi::QtUi() {
    // tracker_ is the connection's context object, so the connection ends when the QtUi is
    // destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, &tracker_, [this](QWidget*, QWidget* now) {
        QWidget* window = now ? now->window() : nullptr;
        // Focus moving into a dialog leaves the last work window as it was.
        if (window && !qobject_cast<QDialog*>(window)) lastWorkWindow_ = window;
    });
}

QWidget* QtUi::dialogParent() const {
    // A modal window on top comes first, so a box raised from a dialog belongs to that dialog.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // Between two message boxes no window may be active yet: the one before the first box
    // still owns the second.
    if (QWidget* active = QApplication::activeWindow(); active && !qobject_cast<QDialog*>(active)) return active;
    // lastWorkWindow_ is a QPointer, so a window that has been deleted reads as null here.
    if (lastWorkWindow_ && lastWorkWindow_->isVisible()) return lastWorkWindow_;
    // By this point an active window can only be a non-modal dialog.
    if (QWidget* active = QApplication::activeWindow()) return active;
    // mainWindow_ may itself be null, which gives a box without a parent.
    return mainWindow_;
}

void QtUi::returnTo(QWidget* window) {
    // A null or hidden window is left alone.
    if (window && window->isVisible()) window->activateWindow();
}

Answer QtUi::message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) {
    QWidget* parent = dialogParent();
    QMessageBox box(qtIcon(icon), coreText(title), messageBoxText(text), qtButtons(buttons), parent);
    keepLinesWhole(box);
    // A box shown in the middle of a long operation still takes the normal pointer.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    // Restored straight after exec, so this pair stays balanced with any busy cursor setBusy set
    // beneath it.
    QApplication::restoreOverrideCursor();
    returnTo(parent);
    switch (result) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any other result falls back to the answer escapeAnswer gives for these buttons.
    default: return escapeAnswer(buttons);
    }
}

std::string QtUi::openFileName(const FileDialogRequest& request) {
    QWidget* parent = dialogParent();
    QFileDialog dialog(parent, coreText(request.title), toQt(request.startPath), qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // With mustExist only an existing file can be chosen; otherwise any name may be typed.
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An accepted dialog with no selected file still counts as no choice, and the result is then
    // an empty string.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnTo(parent);
    return chosen ? dialog.selectedFiles().front().toStdString() : std::string();
}

std::string QtUi::saveFileName(const FileDialogRequest& request) {
    QWidget* parent = dialogParent();
    // The starting place is set below from startPath instead of here.
    QFileDialog dialog(parent, coreText(request.title), {}, qtFileFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is the inverse of confirmOverwrite: true suppresses the dialog's overwrite
    // question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setDefaultSuffix(defaultSuffixFor(request.filter));
    const QFileInfo start(toQt(request.startPath));
    // A directory opens as itself; a file path opens in its directory with its name filled in.
    if (start.isDir()) {
        dialog.setDirectory(start.absoluteFilePath());
    } else {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    returnTo(parent);
    return chosen ? dialog.selectedFiles().front().toStdString() : std::string();
}

std::string QtUi::inputBox(const std::string& prompt, std::string_view title, const std::string& defaultText) {
    bool ok = false;
    QWidget* parent = dialogParent();
    const QString text =
        QInputDialog::getText(parent, coreText(title), coreText(prompt), QLineEdit::Normal, toQt(defaultText), &ok);
    returnTo(parent);
    // Cancel gives an empty string, as does an empty entry.
    return ok ? text.toStdString() : std::string();
}

void QtUi::setBusy(bool busy) {
    // Override cursors stack, so each setBusy(true) needs its own setBusy(false) to restore the
    // pointer.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::showStartupOptions(StartupOptions& dialog) {
    QWidget* parent = dialogParent();
    // The window edits the StartupOptions passed in; the result of exec is not used.
    FrmStartupOptions window(dialog, parent);
    window.exec();
    returnTo(parent);
}

void QtUi::closeAllWindows() {
    // The main window goes last: it was opened first, and everything else belongs beside it.
    QList<QPointer<QWidget>> others;
    // Windows are gathered before any is closed, and the QPointers skip any deleted while others
    // close.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != mainWindow_) others << window;
    for (const QPointer<QWidget>& window : others)
        if (window) window->close();
    if (mainWindow_) mainWindow_->closeAfterShutDown();
}

void QtUi::notifyChanged(ProjectChanges changes, const ChangeSender* sender) {
    // Notices are dropped while no main window is set.
    if (mainWindow_) mainWindow_->projectChanged(changes, sender);
}

}  // namespace tarnwick
