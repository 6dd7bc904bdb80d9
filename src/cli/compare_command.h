#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli compare FILE... [--out PATH|-] [--teacher]: the class table of the projects
// named, one line each, as CSV. A file that gives no figures has its line saying why; it does
// not fail the command. Returns 0 when the table was written, 1 when it could not be, 2 on a
// usage error.
int runCompareCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
