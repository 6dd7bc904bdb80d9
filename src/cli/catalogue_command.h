#pragma once
#include <iosfwd>

namespace tarnwick {

struct CliArguments;

// tarnwick-cli catalogue FILE [--rams ID,ID,...] [--out PATH|-]: evaluates the project and
// writes the ram catalogue of the rams named (default: every ram on the farm, best index
// first) as a page of HTML to print. Returns 0 on success, 1 when the project could not be
// evaluated or the page written, 2 on a usage error.
int runCatalogueCommand(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
