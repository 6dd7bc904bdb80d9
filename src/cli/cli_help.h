#pragma once
#include <iosfwd>
#include <string>

#include "cli/command_table.h"

namespace tarnwick {

// The help text: the usage lines, then one line for each command and each switch of the
// command table.
std::string cliUsageText();

// Tells errors why the command line is unusable, then the help text; returns kUsageError.
int usageError(std::ostream& errors, const std::string& problem);

}  // namespace tarnwick
