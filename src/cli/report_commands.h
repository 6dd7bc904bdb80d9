#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli report FILE [--out PATH|-]: the annual report of the project's current date,
// to standard output (without --out or with "-") or written to PATH. Returns 0 on success, 1
// when the project or the report failed, 2 on a usage error.
int runReportCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

// tarnwick-cli export-archive FILE --out PATH|-: every archived report of the project, in
// number order, written to PATH (or to standard output with "-"). Same results.
int runExportArchiveCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
