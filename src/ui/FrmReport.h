#pragma once
#include <QString>

#include "view_host.h"

class QLabel;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace tarnwick {

// The Reports view: the annual report of the current date in a read-only fixed-pitch view,
// which the person can print or save as a text file.
class FrmReport : public ViewWindow {
    Q_OBJECT
public:
    FrmReport(Session& session, ViewHost& host, QWidget* parent = nullptr);

    // Writes the report of the current date and shows it.
    void update_Form() override;

    QString reportText() const;
    // Prints the whole report on a printer that is already set up (a PDF file works too).
    void printTo(QPagedPaintDevice& printer) const;
    // Writes the report to path, followed by a line end; a failure is shown to the person.
    bool saveTo(const QString& path);

    // "Report_1-3-2006.txt" for the report of 1 March 2006.
    static QString defaultSaveName(int dayNumber);

private:
    void printReport();
    void saveReport();

    QPlainTextEdit* RichTextBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdPrint = nullptr;
};

}  // namespace tarnwick
