#include "cli/cli_commands.h"

#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/cli_help.h"

namespace tarnwick {
namespace {

int printHelp(std::ostream& out) {
    out << cliUsageText();
    return kSucceeded;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    if (args.size() == 1 && args[0] == "--version") {
        out << "tarnwick-cli " << TARNWICK_VERSION << '\n';
        return kSucceeded;
    }
    if (args.empty()) return usageError(errors, "a command is needed");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") return printHelp(out);
    const CliCommand* command = findCliCommand(args[0]);
    if (!command) return usageError(errors, "unknown command " + args[0]);
    const CliParse parse = parseCliArguments(*command, {args.begin() + 1, args.end()});
    if (parse.help) return printHelp(out);
    if (!parse.arguments) return usageError(errors, parse.usageProblem);
    return command->run(*parse.arguments, out, errors);
}

}  // namespace tarnwick
