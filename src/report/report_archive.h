#pragma once
#include <string>

namespace tarnwick {

class Session;
struct HeldSheepTables;

// Stores the report of the current date in ReportArchive under the next number. A report
// that cannot be made, or an archive that cannot be read, is reported and nothing is
// stored; the caller (the period run) goes on either way. Returns whether a row was added.
// Given held tables, the report counts the sheep in them.
bool ArchiveReport(Session& session, const HeldSheepTables* held = nullptr);

// 1 for an empty archive, else the number of stored reports plus one. When the table cannot
// be read, shows why, sets failed and returns 0.
int NextReportID(Session& session, bool& failed);

enum class ExportOutcome { Written, NothingToExport, ReadFailed, Cancelled, WriteFailed };

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Cancelled;
    std::string path;  // the file chosen, when one was
};

// The "Export Report Archive..." command: asks for a file and writes every stored report to
// it in number order, each followed by a line end, in the session's units and conventions.
ExportResult ExportReportArchive(Session& session);

// What the export writes: every stored report in number order, each followed by a line end.
// Written with the text, or why there is none (an empty archive or one that cannot be read,
// both told to the person).
ExportOutcome ReportArchiveText(Session& session, std::string& text);

// Deletes every stored report; reports a failure. Returns whether it succeeded.
bool EraseReportArchive(Session& session);

// Deletes every row of EweArchive and RamArchive; reports a failure. Returns whether it
// succeeded.
bool EraseSheepArchive(Session& session);

// The two erase commands of the Tools menu: ask first, then erase and confirm.
void runEraseReportArchive(Session& session);
void runEraseSheepArchive(Session& session);

}  // namespace tarnwick
