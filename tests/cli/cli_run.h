#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"

namespace tarnwick::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string errors;
};

// Runs the command-line tool in this process with the given arguments, capturing both streams.
inline CliRun cli(const std::vector<std::string>& args) {
    std::ostringstream out, errors;
    CliRun run;
    run.status = runCli(args, out, errors);
    run.out = out.str();
    run.errors = errors.str();
    return run;
}

}  // namespace tarnwick::testing
