#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli evaluate FILE [--out PATH|-] [--traits LIST] [--on-farm]: breeding values of
// every sheep as CSV (to standard output without --out or with "-"), and a summary of the
// evaluation on the other stream. Returns 0 on success, 1 when the project could not be
// evaluated or written, 2 on a usage error.
int runEvaluateCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

// tarnwick-cli inbreeding FILE [--out PATH|-]: inbreeding of every sheep as CSV, and by
// birth year with the farm's figures as a summary. Same streams and results.
int runInbreedingCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

// tarnwick-cli trends FILE [--out PATH|-]: the tables behind the Trends charts as one long
// CSV (one value a row), and a summary with what the project's history lacks. Same streams
// and results.
int runTrendsCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
