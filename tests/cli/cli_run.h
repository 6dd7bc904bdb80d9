#pragma once
#include <fstream>
#include <iostream>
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

// Runs the tool as cli does, with input as its standard input (as a pipe gives it).
inline CliRun cliWithInput(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::streambuf* const saved = std::cin.rdbuf(in.rdbuf());
    CliRun run = cli(args);
    std::cin.rdbuf(saved);
    return run;
}

// A new farm run three years with auto-mating (reports archived, breeding values with spread):
// the start several suites share. The failing run when either step fails.
inline CliRun makeThreeYearFarm(const std::string& file) {
    const CliRun made = cli({"new", file, "--year", "2001", "--seed", "8"});
    if (made.status != 0) return made;
    return cli({"simulate", file, "--periods", "15", "--auto-mate", "on", "--seed", "9"});
}

// The whole content of a file, as bytes.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tarnwick::testing
