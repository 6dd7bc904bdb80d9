#pragma once
#include <string>

#include "report/section_results.h"

namespace tarnwick {

class Session;
class ReportLines;
struct HeldSheepTables;

struct AnnualReport {
    std::string text;  // the stored form (see shownReport), lines ended by "\r\n", UTF-8
    ReportValues values;
};

// The report of the current simulation date, from the open project database. Every section
// in order, each handed the results of those before it. A failing query, or a figure too
// large to add up, throws DbError.
// Given held tables, the sheep are counted in them instead of the database.
AnnualReport composeAnnualReport(Session& session, const HeldSheepTables* held = nullptr);

struct ReportRun {
    bool written = false;
    std::string text;              // what the file holds when written: the session's units and conventions
    std::string storedText;        // the same report in the stored form the archive keeps
    std::string errorDescription;  // why not, when not written
};

// Writes the report of the current date to the annual report file, replacing it, as a person
// reads it (shownReport in the session's units and conventions). When a
// query or the file fails, the file is left absent and the run says why; nothing is shown,
// so the caller decides how to tell the person.
ReportRun WriteAnnualReport(Session& session, const HeldSheepTables* held = nullptr);

// The banner with the report date, and the farm name.
void WriteReportHeader(Session& session, ReportLines& out);

}  // namespace tarnwick
