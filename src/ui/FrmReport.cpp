#include "FrmReport.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include "WrapButton.h"
#include "app/startup.h"
#include "base/day_number.h"
#include "session/session.h"
#include "fonts.h"
#include "report/annual_report.h"
#include "twips.h"

namespace tarnwick {
namespace {

constexpr const char* kTextFileFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|";

std::string missingReportMessage(const std::string& path, const std::string& description) {
    return "ERROR: the annual report file path in the following location:\r" + pathLine(path) +
           "\rcould not be found when the file should have been generated.\r\r" + description;
}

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
    RichTextBox1->setGeometry(twipsRect(this, 120, 120, 7092, 3612));

    Label1 = new QLabel("NOTE: Look under View to find the FarmOptions window, and under \"Tools\" to export your "
                        "archived reports to a text file.",
                        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setGeometry(twipsRect(this, 240, 3960, 3492, 732));

    CmdSave = new WrapButton("Save this report to a text file", this);
    CmdSave->setObjectName("CmdSave");
    CmdSave->setGeometry(twipsRect(this, 4200, 3960, 1452, 615));
    connect(CmdSave, &QPushButton::clicked, this, &FrmReport::saveReport);

    CmdPrint = new WrapButton("Print this report", this);
    CmdPrint->setObjectName("CmdPrint");
    CmdPrint->setGeometry(twipsRect(this, 6120, 3960, 972, 615));
    connect(CmdPrint, &QPushButton::clicked, this, &FrmReport::printReport);

    update_Form();
}

void FrmReport::update_Form() {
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
    RichTextBox1->moveCursor(QTextCursor::Start);
    if (dialog.exec() != QDialog::Accepted) return;
    printTo(printer);
}

QString FrmReport::defaultSaveName(int dayNumber) {
    const CalendarDate date = calendarDate(dayNumber);
    return QString("Report_%1-%2-%3.txt").arg(date.day).arg(date.month).arg(date.year);
}

bool FrmReport::saveTo(const QString& path) {
    QString text = reportText() + "\n";
    text.replace("\n", "\r\n");
    // The file is replaced only once the whole report is written.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit()) return true;
    session_.ui.message(joinLines({"ERROR: The report could not be saved to the file", pathLine(path.toStdString()), "",
                                   file.errorString().toStdString()}),
                        Icon::Error);
    return false;
}

void FrmReport::saveReport() {
    FileDialogRequest request;
    request.title = "Save Report";
    request.filter = kTextFileFilter;
    request.startPath = (session_.paths.userFilesDir / defaultSaveName(session_.state.curDate).toStdString()).string();
    request.confirmOverwrite = true;
    const std::string path = session_.ui.saveFileName(request);
    if (!path.empty()) saveTo(QString::fromStdString(path));
}

}  // namespace tarnwick
