/*
 * Stores annual reports in the ReportArchive table and reads them back for export, either to a
 * file the user chooses or into a string, and erases that table or the ewe and ram archives. A
 * report is stored under the next ReportID, the row count plus one, and export reads IDs 1 up to
 * the row count, so it expects them numbered without gaps. Database errors raised by these queries
 * are caught here, shown to the user as a message, and turned into a false return, a -1 or 0
 * count, or an ExportOutcome.
 */
#include "report/report_archive.h"

#include <string>

#include "base/translatable.h"
#include "report/annual_report.h"
#include "report/shown_report.h"
#include "report/text_file.h"
#include "session/session.h"

namespace tarnwick {
namespace {

void showArchiveReadError(Session& session, const std::string& description) {
    session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                     "ERROR: There has been an error reading from the ReportArchive\n"
                                                     "table.  This error could occur if you manually delete "
                                                     "records\nfrom the ReportArchive table.  Please use the "
                                                     "'Erase Report Archive'\nmenu option to clear the "
                                                     "ReportArchive table.\n\n%1"),
                                   {description}),
                       Icon::Error);
}

void showExportWriteError(Session& session, const std::string& path, const std::string& description) {
    session.ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core", "ERROR: The report archive could not be written to the file\n%1\n\n%2"),
                    {pathLine(path), description}),
        Icon::Error);
}

// The stored reports 1 to count, each followed by a line end; false with the reason when one
// cannot be read.
bool archiveText(Session& session, int count, std::string& text, std::string& description) {
    try {
        // IDs are read one at a time from 1 to count; a gap, as left by deleting a row by hand,
        // stops the read with a "missing" description.
        for (int id = 1; id <= count; ++id) {
            const Recordset report =
                session.projectDb.OpenRecordset("SELECT ReportText FROM ReportArchive WHERE ReportID = ?", {id});
            if (report.eof()) {
                description = "Report number " + std::to_string(id) + " is missing.";
                return false;
            }
            // Each stored text is converted by shownReport with the session's units and
            // conventions before it joins the export, and ends with a CR LF line end.
            text += shownReport(report["ReportText"].toText(), session.units(), session.conventions) + "\r\n";
        }
        return true;
    } catch (const DbError& error) {
        description = error.description();
        return false;
    }
}

ExportOutcome exportTo(Session& session, const std::string& path, int count) {
    std::string text;
    std::string description;
    // Reading comes first, so a failed read never creates or overwrites the file.
    if (!archiveText(session, count, text, description)) {
        showArchiveReadError(session, description);
        return ExportOutcome::ReadFailed;
    }
    if (!writeTextFile(path, text, description)) {
        showExportWriteError(session, path, description);
        return ExportOutcome::WriteFailed;
    }
    return ExportOutcome::Written;
}

// The number of stored reports, or -1 after reporting why the table cannot be read.
int countReports(Session& session) {
    // -1 is kept for a failed read, since COUNT(*) is never negative.
    try {
        return session.projectDb.scalar("SELECT COUNT(*) FROM ReportArchive").toInt();
    } catch (const DbError& error) {
        showArchiveReadError(session, error.description());
        return -1;
    }
}

// The stored reports to export, or 0 after saying why there is nothing to do.
int reportsToExport(Session& session, ExportOutcome& outcome) {
    const int count = countReports(session);
    // The failed count has already been shown, so the 0 returned just tells the caller to stop
    // with ReadFailed.
    if (count < 0) {
        outcome = ExportOutcome::ReadFailed;
        return 0;
    }
    if (count == 0) {
        session.ui.message(
            QT_TRANSLATE_NOOP("Core",
                              "You do not have any reports in the archive.\nThe export function has been canceled."),
            Icon::Warning);
        outcome = ExportOutcome::NothingToExport;
    }
    // A positive count leaves outcome as the caller set it.
    return count;
}

bool executeErase(Session& session, std::initializer_list<std::string_view> statements, const char* failureText) {
    try {
        // All statements share one transaction, and commit is reached only after every one of them
        // ran without throwing.
        Transaction transaction(session.projectDb);
        for (const auto statement : statements) session.projectDb.Execute(statement);
        transaction.commit();
        return true;
    } catch (const DbError& error) {
        // failureText is only marked for translation at the call site, so it is translated here
        // when shown.
        session.ui.message(translatedText(kCoreTextContext, failureText) + "\n\n" + error.description(), Icon::Error);
        return false;
    }
}

}  // namespace

int NextReportID(Session& session, bool& failed) {
    failed = false;
    try {
        const Recordset ids = session.projectDb.OpenRecordset("SELECT ReportID FROM ReportArchive");
        // The next ID is the number of rows plus one: 3 stored reports give 4.
        return ids.RecordCount() + 1;
    } catch (const DbError& error) {
        session.ui.message(
            coreMessage(
                QT_TRANSLATE_NOOP("Core", "There has been an error reading from the ReportArchive table.\r\r%1"),
                {error.description()}),
            Icon::Error);
        failed = true;
        // Returns 0 with failed set; callers must check failed rather than the ID.
        return 0;
    }
}

bool ArchiveReport(Session& session, const HeldSheepTables* held) {
    // The date is taken before WriteAnnualReport runs, so the stored date is the one current when
    // archiving began.
    const int reportDate = session.state.curDate;
    const ReportRun run = WriteAnnualReport(session, held);
    if (!run.written) {
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                         "ERROR: The annual report could not be made, so it was not "
                                                         "stored in the\rReportArchive table.\r\r%1"),
                                       {run.errorDescription}),
                           Icon::Error);
        return false;
    }
    bool failed = false;
    const int id = NextReportID(session, failed);
    if (failed) return false;  // a report numbered 0 would never be exported
    try {
        session.projectDb.Execute("INSERT INTO ReportArchive (ReportID, ReportDate, ReportText) VALUES (?, ?, ?)",
                                  {id, reportDate, run.storedText});
        return true;
    } catch (const DbError& error) {
        session.ui.message(
            coreMessage(
                QT_TRANSLATE_NOOP("Core", "ERROR: There has been an error writing to the ReportArchive table.\r\r%1"),
                {error.description()}),
            Icon::Error);
        return false;
    }
}

ExportResult ExportReportArchive(Session& session) {
    ExportOutcome outcome = ExportOutcome::Written;
    const int count = reportsToExport(session, outcome);
    // Zero covers both an empty archive and a failed count; outcome already says which, and the
    // message has been shown.
    if (count == 0) return {outcome, {}};
    FileDialogRequest request;
    request.title = QT_TRANSLATE_NOOP("Core", "Export Report Archive");
    request.filter = textFileFilter();
    request.startPath = (session.paths.userFilesDir / "Report_Archive.txt").string();
    request.confirmOverwrite = true;
    const std::string path = session.ui.saveFileName(request);
    // An empty path from the dialog means the user cancelled.
    if (path.empty()) return {ExportOutcome::Cancelled, {}};
    return {exportTo(session, path, count), path};
}

ExportOutcome ReportArchiveText(Session& session, std::string& text) {
    ExportOutcome outcome = ExportOutcome::Written;
    const int count = reportsToExport(session, outcome);
    if (count == 0) return outcome;
    std::string description;
    // Same flow as ExportReportArchive without the file: the reports are appended to text.
    if (archiveText(session, count, text, description)) return ExportOutcome::Written;
    showArchiveReadError(session, description);
    return ExportOutcome::ReadFailed;
}

bool EraseReportArchive(Session& session) {
    return executeErase(session, {"DELETE * FROM ReportArchive"},
                        QT_TRANSLATE_NOOP("Core",
                                          "ERROR: There has been an error trying to delete records\nfrom the "
                                          "ReportArchive table."));
}

bool EraseSheepArchive(Session& session) {
    // Both deletes run in the one transaction of executeErase, which commits only when both
    // succeed.
    return executeErase(session, {"DELETE * FROM EweArchive", "DELETE * FROM RamArchive"},
                        QT_TRANSLATE_NOOP("Core",
                                          "ERROR: There has been an error trying to delete records\n"
                                          "from the EweArchive or RamArchive tables."));
}

void runEraseReportArchive(Session& session) {
    const Answer answer =
        session.ui.message(coreMessage(QT_TRANSLATE_NOOP("Core",
                                                         "The report archive stores all reports for your farm.\r"
                                                         "If you want to see past reports then it is recommended\r"
                                                         "that you keep this archive.\r\r"
                                                         "Are you sure that you want to erase the report archive?")),
                           Icon::Warning, Buttons::YesNo);
    // The success message shows only when the user said yes and the erase returned true; a failure
    // was already reported by executeErase.
    if (answer == Answer::Yes && EraseReportArchive(session))
        session.ui.message(QT_TRANSLATE_NOOP("Core", "Report archive has been erased."));
}

void runEraseSheepArchive(Session& session) {
    const Answer answer = session.ui.message(
        coreMessage(QT_TRANSLATE_NOOP("Core",
                                      "The sheep archive stores all non-recent dead/sold/culled sheep.\r"
                                      "If you want to analyze your database file with another program\r"
                                      "it is recommended that you keep this archive.\r\r"
                                      "Are you sure that you want to erase the sheep archive?")),
        Icon::Warning, Buttons::YesNo);
    // As above: confirm, erase, then report success.
    if (answer == Answer::Yes && EraseSheepArchive(session))
        session.ui.message(QT_TRANSLATE_NOOP("Core", "Sheep archive has been erased."));
}

}  // namespace tarnwick
