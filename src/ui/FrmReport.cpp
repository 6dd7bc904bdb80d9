/*
 * Shows the annual report in a read-only, unwrapped, fixed-pitch text box. Each update writes the
 * report file for the session, reads it back and displays it, or shows an error when no file was
 * produced. Printing lays the shown text out in a QTextDocument with the same fixed font. Saving
 * writes the text back with CRLF line ends through a QSaveFile, under a name the dialog proposes
 * from the current date in the user files folder.
 */
#include "FrmReport.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>

#include "base/file_places.h"
#include "project/startup.h"
#include "base/day_number.h"
#include "session/session.h"
#include "fonts.h"
#include "report/annual_report.h"
#include "report/text_file.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {


// The class is named in full: lupdate would file the text under "FrmReport" otherwise, a name the
// program never looks it up by.
std::string missingReportMessage(const std::string& path, const std::string& description) {
    return tarnwick::FrmReport::tr("ERROR: the annual report file path in the following location:\r%1\rcould not "
                                   "be found when the file should have been generated.\r\r%2")
        .arg(QString::fromStdString(pathLine(path)), QString::fromStdString(description))
        .toStdString();
}

// A file that cannot be opened yields empty text, not an error. CRLF becomes LF so the plain-text
// box shows one break per line.
QString readWholeFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    return text.replace("\r\n", "\n");
}

}  // namespace

FrmReport::FrmReport(Session& session, ViewHost& host, QWidget* parent) : ViewWindow(session, host, parent) {
    setObjectName("FrmReport");
    setFont(sansFont(8.25));

    RichTextBox1 = new QPlainTextEdit(this);
    RichTextBox1->setObjectName("RichTextBox1");
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox1->setFont(fixedFont());
    // At least six lines of the report stay visible however far the layout shrinks.
    RichTextBox1->setMinimumHeight(6 * QFontMetrics(RichTextBox1->font()).height());

    Label1 = new QLabel(tr("NOTE: Look under View to find the FarmOptions window, and under \"Tools\" to export your "
                           "archived reports to a text file."),
                        this);
    Label1->setObjectName("Label1");
    fitWrappingLabel(*Label1, 3492);

    CmdSave = new QPushButton(tr("Save this report to a text file"), this);
    CmdSave->setObjectName("CmdSave");
    connect(CmdSave, &QPushButton::clicked, this, &FrmReport::saveReport);
    CmdPrint = new QPushButton(tr("Print this report"), this);
    CmdPrint->setObjectName("CmdPrint");
    connect(CmdPrint, &QPushButton::clicked, this, &FrmReport::printReport);

    // The report takes every bit of room the view gains; the note and buttons stay below it.
    auto* layout = new QVBoxLayout(this);
    const int margin = twipsX(this, 120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(RichTextBox1, 1);
    auto* below = new QHBoxLayout;
    below->addWidget(Label1, 1, Qt::AlignTop);
    below->addWidget(CmdSave, 0, Qt::AlignTop);
    below->addWidget(CmdPrint, 0, Qt::AlignTop);
    layout->addLayout(below);
    // Starts at the standard view size but never smaller than the layout needs.
    resize(twipsSize(this, kLayoutWidthTwips, kLayoutHeightTwips).expandedTo(minimumSizeHint()));

    // Called here so the view opens already showing the current report.
    update_Form();
}

void FrmReport::update_Form() {
    // The report is regenerated on every update. The file is read only when the run reports it
    // written and it exists; otherwise the box keeps its previous text and the error is shown.
    const ReportRun run = WriteAnnualReport(session_);
    const std::string& path = session_.paths.annualReportPath;
    if (run.written && FileExists(path)) {
        RichTextBox1->setPlainText(readWholeFile(path));
        return;
    }
    session_.ui.message(missingReportMessage(path, run.errorDescription), Icon::Error);
}

QString FrmReport::reportText() const { return RichTextBox1->toPlainText(); }

void FrmReport::printTo(QPagedPaintDevice& printer) const {
    QTextDocument document;
    document.setDefaultFont(fixedFont());
    document.setPlainText(reportText());
    document.print(&printer);
}

void FrmReport::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // Printing takes the whole text from reportText, whatever the cursor position.
    RichTextBox1->moveCursor(QTextCursor::Start);
    if (dialog.exec() != QDialog::Accepted) return;
    printTo(printer);
}

QString FrmReport::defaultSaveName(int dayNumber) {
    const CalendarDate date = calendarDate(dayNumber);
    // Each part is written as a plain integer, with no zero padding.
    return QString("Report_%1-%2-%3.txt").arg(date.day).arg(date.month).arg(date.year);
}

bool FrmReport::saveTo(const QString& path) {
    QString text = reportText() + "\n";
    // The added newline becomes CRLF too, so "a\nb" is saved as "a\r\nb\r\n".
    text.replace("\n", "\r\n");
    // The file is replaced only once the whole report is written.
    QSaveFile file(path);
    // A write returning -1 counts as failure. Any failing step skips commit, and an uncommitted
    // QSaveFile discards its temporary file.
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit()) return true;
    session_.ui.message(joinLines({tr("ERROR: The report could not be saved to the file").toStdString(),
                                   pathLine(path.toStdString()), "", file.errorString().toStdString()}),
                        Icon::Error);
    return false;
}

void FrmReport::saveReport() {
    FileDialogRequest request;
    request.title = tr("Save Report").toStdString();
    request.filter = textFileFilter();
    request.startPath = (session_.paths.userFilesDir / defaultSaveName(session_.state.curDate).toStdString()).string();
    request.confirmOverwrite = true;
    const QString path = QString::fromStdString(session_.ui.saveFileName(request));
    // An empty path means the dialog was cancelled. Success shows in the host's status bar rather
    // than in a message box.
    if (!path.isEmpty() && saveTo(path)) host_.showStatusMessage(tr("Report saved to %1").arg(path));
}

}  // namespace tarnwick
