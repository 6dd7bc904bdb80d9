#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"

int main(int argc, char** argv) {
    // Past a file size limit (ulimit -f) a write then fails with an error the program reports,
    // instead of the process being killed without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tarnwick::runCli(args, std::cout, std::cerr);
}
