/*
 * Checks storing annual reports in the ReportArchive table, exporting them to a text file, and
 * erasing the report and sheep archives. A fake UI records the messages and file dialogs and
 * replays queued answers and file names. Stored reports take their ID from NextReportID, which
 * follows the number of stored rows, so erasing restarts numbering at 1. The export writes the
 * reports in ID order. A failed export must leave any earlier file as it was and no ".tarnwick-"
 * files beside it. Each failure is expected to show exactly one message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "project/startup.h"
#include "report/annual_report.h"
#include "report/report_archive.h"
#include "report_fixture.h"

namespace tarnwick {
namespace {

using testing::ReportTest;

// Reads in binary so the "\r\n" line ends compare byte for byte.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// This is the opening of the message shown when the archive can't be read. A line naming the cause
// follows it, which the tests check either by prefix or as a full string.
const std::string kReadError =
    "ERROR: There has been an error reading from the ReportArchive\n"
    "table.  This error could occur if you manually delete records\n"
    "from the ReportArchive table.  Please use the 'Erase Report Archive'\n"
    "menu option to clear the ReportArchive table.\n\n";

class ReportArchiveTest : public ReportTest {
protected:
    // The export's own temporary files left beside it.
    std::vector<std::string> exportTemporaries() const {
        // Collects names starting with ".tarnwick-" in the test folder. An empty list means the
        // export left nothing behind, and names such as Report_Archive.txt.partial are not
        // counted.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind(".tarnwick-", 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    }
    int storedReports() { return session.projectDb.scalar("SELECT COUNT(*) FROM ReportArchive").toInt(); }
    // Inserts a row directly with the fixture's report date, so IDs can be stored out of order or
    // with gaps.
    void storeText(int id, const std::string& text) {
        session.projectDb.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (?, ?, ?)",
                                  {id, d, text});
    }
    std::string exportPath() const { return dir.file("Report_Archive.txt"); }
};

TEST_F(ReportArchiveTest, ReportsAreNumberedInTheOrderStoredAndKeptIntact) {
    // A farm name with both kinds of quote checks that quotes come back from the table unchanged.
    session.projectDb.Execute("UPDATE FarmOptionsGeneral SET FarmName = ?", {"The \"Old\" Mill's Farm"});
    for (int run = 0; run < 3; ++run) {
        EXPECT_TRUE(ArchiveReport(session));
        // Moving the date 73 days per run gives each stored report its own date, checked below as
        // d + 73 * (id - 1).
        session.state.curDate += 73;
    }
    Recordset rows = session.projectDb.OpenRecordset("SELECT ReportID, ReportDate, ReportText FROM ReportArchive");
    ASSERT_EQ(rows.RecordCount(), 3);
    for (int id = 1; id <= 3; ++id, rows.MoveNext()) {
        EXPECT_EQ(rows["ReportID"].toInt(), id);
        EXPECT_EQ(rows["ReportDate"].toInt(), d + 73 * (id - 1));
        // The report's lines end in "\r\n", so the farm name is found as a line of its own.
        EXPECT_NE(rows["ReportText"].toText().find("\r\nThe \"Old\" Mill's Farm\r\n"), std::string::npos);
    }
    // The last stored text is the report file of that run, byte for byte.
    rows.MoveLast();
    EXPECT_EQ(rows["ReportText"].toText(), readFile(session.paths.annualReportPath));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReportArchiveTest, NextReportIdCountsTheStoredReports) {
    // It starts as true so the call has to clear it on success.
    bool failed = true;
    EXPECT_EQ(NextReportID(session, failed), 1);
    EXPECT_FALSE(failed);
    storeText(1, "one");
    storeText(2, "two");
    EXPECT_EQ(NextReportID(session, failed), 3);

    execute("DROP TABLE ReportArchive");
    // Without the table the ID is 0 and failed is set. The single error message opens with a
    // sentence and two carriage returns, followed by the cause.
    EXPECT_EQ(NextReportID(session, failed), 0);
    EXPECT_TRUE(failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text.rfind("There has been an error reading from the ReportArchive table.\r\r", 0), 0u);
    EXPECT_GT(ui.last().text.size(), std::string("There has been an error reading from the ReportArchive table.\r\r").size());
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

TEST_F(ReportArchiveTest, NothingIsStoredWhenTheNextNumberCannotBeRead) {
    execute("ALTER TABLE ReportArchive RENAME TO ReportArchiveMoved");
    // NextReportID fails first, so no report is stored and no second message is added.
    EXPECT_FALSE(ArchiveReport(session));
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM ReportArchiveMoved").toInt(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);  // NextReportID's own message, nothing more
}

TEST_F(ReportArchiveTest, NothingIsStoredWhenTheReportCannotBeMade) {
    // With no FarmOptionsGeneral row the report can't be built. The message joins the archive
    // error with that cause, and no row is stored.
    execute("DELETE FROM FarmOptionsGeneral");
    EXPECT_FALSE(ArchiveReport(session));
    EXPECT_EQ(storedReports(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "ERROR: The annual report could not be made, so it was not stored in the\r"
              "ReportArchive table.\r\rThere is no record in the FarmOptionsGeneral table.");
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

TEST_F(ReportArchiveTest, ExportWritesTheReportsInNumberOrder) {
    // The rows are stored out of order to check that the export sorts by ReportID.
    storeText(3, "third\r\n");
    storeText(1, "first\r\n");
    storeText(2, "second\r\n");
    ui.fileNames.push_back(exportPath());
    const ExportResult result = ExportReportArchive(session);
    EXPECT_EQ(result.outcome, ExportOutcome::Written);
    EXPECT_EQ(result.path, exportPath()) << "the main window names the file written";

    // Each report text is followed by "\r\n", so "first\r\n" becomes "first\r\n\r\n" in the file.
    EXPECT_EQ(readFile(exportPath()), "first\r\n\r\nsecond\r\n\r\nthird\r\n\r\n");
    ASSERT_EQ(ui.fileDialogs.size(), 1u);
    EXPECT_EQ(ui.fileDialogs[0].filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|");
    // The dialog opens on the same Report_Archive.txt path and asks before overwriting.
    EXPECT_EQ(ui.fileDialogs[0].startPath, exportPath());
    EXPECT_TRUE(ui.fileDialogs[0].confirmOverwrite);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(exportTemporaries().empty());
}

// The old file is replaced whole and keeps its permissions; a file of the person's that looks
// like a temporary name is not touched.
TEST_F(ReportArchiveTest, ExportReplacesAnExistingFile) {
    // The old content is longer than the new text, so any old bytes left after the new text would
    // show in the comparison below.
    dir.write("Report_Archive.txt", "an old export that is longer than the new one");
    std::filesystem::permissions(exportPath(), std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write |
                                                   std::filesystem::perms::group_read);
    // This name is close to a temporary one, and the export must leave it alone.
    dir.write("Report_Archive.txt.partial", "notes of the person's own");
    storeText(1, "new");
    ui.fileNames.push_back(exportPath());
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::Written);
    EXPECT_EQ(readFile(exportPath()), "new\r\n");
    // Masking with perms::all keeps only the permission bits, which must match the three set
    // above.
    EXPECT_EQ(std::filesystem::status(exportPath()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(readFile(exportPath() + ".partial"), "notes of the person's own");
}

TEST_F(ReportArchiveTest, AnEmptyArchiveExportsNothingAndWarns) {
    // With no reports the export warns and stops before any file dialog, and ReportArchiveText
    // leaves its output empty.
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::NothingToExport);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, "You do not have any reports in the archive.\nThe export function has been canceled.");
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_TRUE(ui.fileDialogs.empty());
    std::string text;
    EXPECT_EQ(ReportArchiveText(session, text), ExportOutcome::NothingToExport);
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(std::filesystem::exists(exportPath()));
}

TEST_F(ReportArchiveTest, CancellingTheDialogEndsTheExportSilently) {
    storeText(1, "one");
    // The dialog returns an empty name, which ends the export with no message and no file.
    ui.fileNames.push_back("");
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::Cancelled);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(exportPath()));
}

// IDs 1 and 3 leave a gap at 2. The export fails, names the missing number, and leaves the earlier
// file unchanged.
TEST_F(ReportArchiveTest, AMissingReportNumberLeavesTheOldFileAndSaysWhy) {
    dir.write("Report_Archive.txt", "the previous export");
    storeText(1, "one");
    storeText(3, "three");  // number 2 was deleted by hand
    ui.fileNames.push_back(exportPath());
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::ReadFailed);
    EXPECT_EQ(readFile(exportPath()), "the previous export");
    EXPECT_TRUE(exportTemporaries().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, kReadError + "Report number 2 is missing.");
}

TEST_F(ReportArchiveTest, AnUnreadableArchiveOrUnwritableFileIsReported) {
    storeText(1, "one");
    // The folder does not exist, so the write fails. The message names the full path on its own
    // indented line.
    ui.fileNames.push_back(dir.file("no such folder/out.txt"));
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::WriteFailed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text.rfind("ERROR: The report archive could not be written to the file\n  " +
                                       dir.file("no such folder/out.txt") + "\n\n",
                                   0),
              0u);
    EXPECT_EQ(ui.last().icon, Icon::Error);

    execute("DROP TABLE ReportArchive");
    // With the table dropped, reading fails before any file is asked for, so the dialog count
    // stays at one.
    EXPECT_EQ(ExportReportArchive(session).outcome, ExportOutcome::ReadFailed);
    EXPECT_EQ(ui.last().text.rfind(kReadError, 0), 0u);
    EXPECT_GT(ui.last().text.size(), kReadError.size());
    EXPECT_EQ(ui.fileDialogs.size(), 1u) << "only the first export got as far as the dialog";
}

// This question breaks its lines with "\r", while the export's messages use "\n".
const std::string kEraseReportsQuestion =
    "The report archive stores all reports for your farm.\r"
    "If you want to see past reports then it is recommended\r"
    "that you keep this archive.\r\r"
    "Are you sure that you want to erase the report archive?";

TEST_F(ReportArchiveTest, ErasingTheReportArchiveRestartsTheNumbering) {
    ArchiveReport(session);
    ArchiveReport(session);
    // A No answer keeps both reports. A Yes below deletes them and shows a plain confirmation with
    // no icon.
    ui.answers.push_back(Answer::No);
    runEraseReportArchive(session);
    EXPECT_EQ(storedReports(), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text, kEraseReportsQuestion);
    EXPECT_EQ(ui.last().icon, Icon::Warning);
    EXPECT_EQ(ui.last().buttons, Buttons::YesNo);

    ui.answers.push_back(Answer::Yes);
    runEraseReportArchive(session);
    EXPECT_EQ(storedReports(), 0);
    EXPECT_EQ(ui.last().text, "Report archive has been erased.");
    EXPECT_EQ(ui.last().icon, Icon::None);

    ArchiveReport(session);
    // The only row now has ID 1.
    EXPECT_EQ(session.projectDb.scalar("SELECT ReportID FROM ReportArchive").toInt(), 1);
}

TEST_F(ReportArchiveTest, ErasingTheSheepArchive) {
    execute("INSERT INTO EweArchive (SheepID, Status) VALUES (1, 'D')");
    execute("INSERT INTO RamArchive (SheepID, Status) VALUES (2, 'S')");
    // A live ewe checks that erasing the sheep archive clears only EweArchive and RamArchive.
    addEwe({.id = 3, .birth = d - 900});
    ui.answers.push_back(Answer::No);
    runEraseSheepArchive(session);
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM EweArchive").toInt(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.last().text,
              "The sheep archive stores all non-recent dead/sold/culled sheep.\r"
              "If you want to analyze your database file with another program\r"
              "it is recommended that you keep this archive.\r\r"
              "Are you sure that you want to erase the sheep archive?");

    ui.answers.push_back(Answer::Yes);
    runEraseSheepArchive(session);
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM EweArchive").toInt(), 0);
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM RamArchive").toInt(), 0);
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM Ewes").toInt(), 1);
    EXPECT_EQ(ui.last().text, "Sheep archive has been erased.");
}

TEST_F(ReportArchiveTest, EraseFailuresAreReportedAndChangeNothing) {
    execute("INSERT INTO EweArchive (SheepID) VALUES (1)");
    execute("DROP TABLE RamArchive");
    // RamArchive is gone, so the erase fails and the EweArchive row stays: both tables are cleared
    // together or not at all.
    EXPECT_FALSE(EraseSheepArchive(session));
    EXPECT_EQ(session.projectDb.scalar("SELECT COUNT(*) FROM EweArchive").toInt(), 1);
    EXPECT_EQ(ui.last().text.rfind("ERROR: There has been an error trying to delete records\n"
                                   "from the EweArchive or RamArchive tables.\n\n",
                                   0),
              0u);

    // After a Yes answer, a dropped ReportArchive gives the delete error with the Error icon.
    execute("DROP TABLE ReportArchive");
    ui.answers.push_back(Answer::Yes);
    runEraseReportArchive(session);
    EXPECT_EQ(ui.last().text.rfind("ERROR: There has been an error trying to delete records\n"
                                   "from the ReportArchive table.\n\n",
                                   0),
              0u);
    EXPECT_EQ(ui.last().icon, Icon::Error);
}

}  // namespace
}  // namespace tarnwick
