#include "cli/cli_commands.h"

#include <cerrno>
#include <ostream>

#include "cli/cli_arguments.h"
#include "cli/cli_help.h"
#include "cli/cli_text.h"
#include "cli/command_output.h"

namespace tarnwick {
namespace {

// The usage text is longer than the output's buffer, so the write that fails comes before the
// last flush: its cause is taken here.
int printHelp(std::ostream& out, std::ostream& errors) {
    errno = 0;
    if (out << cliUsageText() << std::flush) return kSucceeded;
    errors << cliText(QT_TRANSLATE_NOOP("Cli", "error")) << ": "
           << standardOutputFailedMessage(cliText(QT_TRANSLATE_NOOP("Cli", "The help")), errno) << '\n';
    return kFailed;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    if (args.size() == 1 && args[0] == "--version") {
        out << "tarnwick-cli " << TARNWICK_VERSION << '\n';
        return kSucceeded;
    }
    if (args.empty()) return usageError(errors, cliText(QT_TRANSLATE_NOOP("Cli", "a command is needed")));
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") return printHelp(out, errors);
    const CliCommand* command = findCliCommand(args[0]);
    if (!command) return usageError(errors, cliText(QT_TRANSLATE_NOOP("Cli", "unknown command %1"), {args[0]}));
    const CliParse parse = parseCliArguments(*command, {args.begin() + 1, args.end()});
    if (parse.help) return printHelp(out, errors);
    if (!parse.arguments) return usageError(errors, parse.usageProblem);
    return command->run(*parse.arguments, out, errors);
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    const int result = runCommand(args, out, errors);
    // A command that wrote to a full device or a closed pipe did not succeed, whatever it did else.
    // The cause is known only when this last flush is the write that failed.
    errno = 0;
    if (result != kSucceeded || out << std::flush) return result;
    errors << cliText(QT_TRANSLATE_NOOP("Cli", "error")) << ": "
           << standardOutputFailedMessage(cliText(QT_TRANSLATE_NOOP("Cli", "The output")), errno) << '\n';
    return kFailed;
}

}  // namespace tarnwick
