#include "qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tarnwick {
namespace {

QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

// "Name (*.mdb)|*.mdb|All Files (*.*)|*.*|" -> "Name (*.mdb);;All Files (*)"
QString qtFilter(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|', Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace("*.*", "*");
        QString label = parts[i];
        entries << label.left(label.indexOf('(')).trimmed() + " (" + pattern + ")";
    }
    return entries.join(";;");
}

}  // namespace

Answer QtUi::message(const std::string& text, Icon icon, Buttons buttons, std::string_view title) {
    QMessageBox box(qtIcon(icon), toQt(title), toQt(text), qtButtons(buttons), parent_);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
    }
}

std::string QtUi::openFileName(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(parent_, toQt(request.title), toQt(request.startPath),
                                        qtFilter(request.filter), nullptr, QFileDialog::ReadOnly)
        .toStdString();
}

std::string QtUi::saveFileName(const FileDialogRequest& request) {
    const QFileDialog::Options options =
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent_, toQt(request.title), toQt(request.startPath),
                                        qtFilter(request.filter), nullptr, options)
        .toStdString();
}

std::string QtUi::inputBox(const std::string& prompt, std::string_view title, const std::string& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, toQt(title), toQt(prompt), QLineEdit::Normal, toQt(defaultText), &ok);
    return ok ? text.toStdString() : std::string();
}

void QtUi::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace tarnwick
