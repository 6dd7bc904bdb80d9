/*
 * Builds the usage text from the command table and the program's own switches. Each command and
 * switch gets one line, with its description starting at column 32 and translated in the Cli
 * context.
 */
#include "cli/cli_help.h"

#include <array>
#include <ostream>

#include "base/translatable.h"
#include "cli/cli_arguments.h"

namespace tarnwick {
namespace {

constexpr std::array<CliSwitchHelp, 2> kProgramSwitches = {{
    {"--help", QT_TRANSLATE_NOOP("Cli", "prints this text")},
    {"--version", QT_TRANSLATE_NOOP("Cli", "prints the version")},
}};

constexpr std::size_t kTextColumn = 32;

// The text is a marked text of the command table, shown translated.
std::string line(std::string_view indent, std::string_view syntax, std::string_view text) {
    std::string result(indent);
    result += syntax;
    // Pads to column 32: an indent of "  " and a 10-character syntax make 12 characters, so 20
    // spaces follow. A syntax that reaches column 32 or goes past it gets one space.
    result.append(result.size() < kTextColumn ? kTextColumn - result.size() : 1, ' ');
    // The text is copied into a std::string to get a null-terminated pointer, since a string_view
    // need not end in one.
    result += translatedText(kCliTextContext, std::string(text).c_str());
    return result + '\n';
}

}  // namespace

std::string cliUsageText() {
    std::string text =
        translatedText(kCliTextContext, QT_TRANSLATE_NOOP("Cli",
                                                          "usage: tarnwick-cli COMMAND FILE [SWITCH VALUE]...\n"
                                                          "       tarnwick-cli --help | --version\n"
                                                          "Switches are written \"--name value\" or "
                                                          "\"--name=value\".\n\n"
                                                          "commands:\n"));
    for (const CliCommandHelp& command : cliCommands()) {
        text += line("  ", command.syntax, command.text);
        for (const CliSwitchHelp& option : command.switches) text += line("      ", option.syntax, option.text);
    }
    text += translatedText(kCliTextContext, QT_TRANSLATE_NOOP("Cli", "\nswitches of tarnwick-cli itself:\n"));
    for (const CliSwitchHelp& option : kProgramSwitches) text += line("  ", option.syntax, option.text);
    return text;
}

int usageError(std::ostream& errors, const std::string& problem) {
    // The problem comes first, then the whole usage text, all on errors; the return value is
    // always kUsageError.
    errors << "tarnwick-cli: " << problem << '\n' << cliUsageText();
    return kUsageError;
}

}  // namespace tarnwick
