/*
 * Drives the report view that the main window's Reports label opens. The fixture adds founders,
 * sets the current date to 15 March 2001 and marks reports available before any window exists. The
 * view then shows the annual report file at annualReportPath. Saving uses the scripted ui's queued
 * file names and its record of dialog requests, and printing is checked by writing a PDF. Dropping
 * a project table shows how a report that cannot be produced is announced.
 */
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <filesystem>

#include "ui/FrmReport.h"
#include "ui/MenuStrip.h"
#include "shell_fixture.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::click;
using testing::MainWindowTest;
using testing::readFile;

class ReportViewTest : public MainWindowTest {
protected:
    // Runs before openReports, so this state is in place when the view is built.
    ReportViewTest() {
        addFounders();
        session.state.curDate = dayNumber(2001, 3, 15);
        session.state.reportsAvailable = true;
    }

    FrmReport& openReports() {
        MDISheep& main = openWindow();
        click(*main.menuStrip().label(MDISheep::kReportsLabel));
        // The dynamic_cast to a reference throws std::bad_cast if the Reports label made anything
        // other than the report view current.
        return dynamic_cast<FrmReport&>(*main.currentView());
    }
};

TEST_F(ReportViewTest, ShowsTheReportFileReadOnlyInAFixedPitchFont) {
    FrmReport& report = openReports();
    QPlainTextEdit& text = testing::child<QPlainTextEdit>(report, "RichTextBox1");
    EXPECT_TRUE(text.isReadOnly());
    const QFontMetrics metrics(text.font());
    // Equal advances for a narrow and a wide glyph show a fixed-pitch font.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W')) << "columns line up";
    EXPECT_EQ(metrics.horizontalAdvance('!'), metrics.horizontalAdvance('$'));

    QString file = QString::fromStdString(readFile(session.paths.annualReportPath));
    ASSERT_FALSE(file.isEmpty());
    // The view shows the file with its CRLF line ends turned into LF.
    EXPECT_EQ(text.toPlainText(), file.replace("\r\n", "\n"));
    EXPECT_NE(text.toPlainText().indexOf("Tarnwick Annual Report       03/15/2001"), -1);
    EXPECT_EQ(testing::child<QPushButton>(report, "CmdSave").text(), "Save this report to a text file");
    EXPECT_EQ(testing::child<QPushButton>(report, "CmdPrint").text(), "Print this report");
}

TEST_F(ReportViewTest, SaveOffersTheDatedNameAndWritesTheWholeReport) {
    FrmReport& report = openReports();
    const std::string target = dir.file("mine.txt");
    // A longer old text in the target proves the save truncates the file instead of overwriting
    // only its start.
    dir.write("mine.txt", "an older and much longer text that must not survive the save at all");
    // The scripted ui returns this name from the next file dialog.
    ui.fileNames.push_back(target);
    click(testing::child<QPushButton>(report, "CmdSave"));

    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    const FileDialogRequest& request = ui.fileDialogs.front();
    // The dialog starts in appDir with the dated name, and 15-3-2001 comes from the curDate set in
    // the fixture.
    EXPECT_EQ(request.startPath, (session.paths.appDir / "Report_15-3-2001.txt").string());
    EXPECT_EQ(request.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
    EXPECT_TRUE(request.confirmOverwrite);

    const std::string saved = readFile(target);
    const std::string shown = report.reportText().replace("\n", "\r\n").toStdString();
    // The file holds the shown text with LF turned back into CRLF, plus one closing CRLF.
    EXPECT_EQ(saved, shown + "\r\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReportViewTest, CancelledSaveWritesNothing) {
    FrmReport& report = openReports();
    // An empty name stands for a cancelled dialog.
    ui.fileNames.push_back("");
    click(testing::child<QPushButton>(report, "CmdSave"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(session.paths.appDir / "Report_15-3-2001.txt"));
}

TEST_F(ReportViewTest, SaveIntoAMissingFolderSaysSo) {
    FrmReport& report = openReports();
    const std::string target = dir.file("no such folder/report.txt");
    ui.fileNames.push_back(target);
    click(testing::child<QPushButton>(report, "CmdSave"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().icon, Icon::Error);
    // The error text carries the target path indented by two spaces.
    EXPECT_NE(ui.last().text.find("  " + target), std::string::npos);
}

TEST_F(ReportViewTest, PrintsToAPdfFile) {
    FrmReport& report = openReports();
    const std::string pdf = dir.file("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    report.printTo(printer);
    const std::string bytes = readFile(pdf);
    // rfind at position 0 only checks whether the file begins with the PDF header.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_GT(bytes.size(), 2000u);
}

TEST_F(ReportViewTest, AReportThatCannotBeWrittenIsReported) {
    // Removing this table makes report generation fail while the view opens.
    session.projectDb.ExecuteScript("DROP TABLE FarmOptionsGeneral");
    openReports();
    ASSERT_FALSE(ui.messages.empty());
    // The lines are separated by "\r", and after the blank line comes the description of the
    // error.
    const std::string expectedStart = "ERROR: the annual report file path in the following location:\r  " +
                                      session.paths.annualReportPath +
                                      "\rcould not be found when the file should have been generated.\r\r";
    EXPECT_EQ(ui.last().text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_GT(ui.last().text.size(), expectedStart.size()) << "ends with the description of the error";
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

TEST(ReportSaveName, DayMonthAndYearWithoutLeadingZeros) {
    // Day and month lose leading zeros: 1 March 2006 gives "1-3-2006".
    EXPECT_EQ(FrmReport::defaultSaveName(dayNumber(2006, 3, 1)), "Report_1-3-2006.txt");
    EXPECT_EQ(FrmReport::defaultSaveName(dayNumber(2001, 12, 20)), "Report_20-12-2001.txt");
}

}  // namespace
}  // namespace tarnwick
