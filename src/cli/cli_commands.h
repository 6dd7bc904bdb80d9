#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick {

// Runs tarnwick-cli on the arguments that follow the program name. The figures go to out;
// messages and the usage text go to errors. Returns the exit status: 0 success, 1 the
// operation failed, 2 a usage error.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

}  // namespace tarnwick
