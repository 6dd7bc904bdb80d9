/*
 * Parses a command's arguments against that command's switch table. Words that do not start with
 * "--" are files. Any other word is looked up by its name before '=', takes its value from after
 * '=' or from the next word, and is added to given under that name, so repeated switches keep
 * their order. --help or -h anywhere stops parsing with help set, and the first problem stops it
 * with usageProblem set.
 */
#include "cli/cli_arguments.h"

#include <algorithm>

#include "cli/cli_text.h"
#include "cli/command_table.h"

namespace tarnwick {
namespace {

CliParse unusable(std::string problem) { return {std::nullopt, std::move(problem)}; }

const CliSwitchHelp* findSwitch(const CliCommandHelp& command, std::string_view name) {
    const auto found = std::find_if(command.switches.begin(), command.switches.end(),
                                    [name](const CliSwitchHelp& option) { return switchName(option) == name; });
    return found == command.switches.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::string> CliArguments::value(std::string_view name) const {
    const auto found = given.find(name);
    if (found == given.end()) return std::nullopt;
    // The last value given wins, so "--title A --title B" gives "B".
    return found->second.back();
}

std::vector<std::string> CliArguments::values(std::string_view name) const {
    const auto found = given.find(name);
    return found == given.end() ? std::vector<std::string>() : found->second;
}

CliParse parseCliArguments(const CliCommandHelp& command, const std::vector<std::string>& args) {
    CliArguments arguments;
    // Whether several files are allowed is read from the command's syntax text containing
    // "FILE...".
    const bool severalFiles = command.syntax.find("FILE...") != std::string_view::npos;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return {std::nullopt, {}, true};
        if (!arg.starts_with("--")) {
            // file keeps the first file named, and files keeps every one of them.
            if (!arguments.file.empty() && !severalFiles)
                return unusable(cliText(QT_TRANSLATE_NOOP("Cli", "only one project file can be named")));
            if (arguments.file.empty()) arguments.file = arg;
            arguments.files.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CliSwitchHelp* option = findSwitch(command, name);
        // "--name=x" for a switch that takes no value is reported as an unknown option.
        if (!option || (!takesValue(*option) && equals != std::string::npos))
            return unusable(cliText(QT_TRANSLATE_NOOP("Cli", "unknown option %1"), {name}));
        std::string value;  // a switch written alone gives the empty value
        if (takesValue(*option)) {
            // "--out=" gives the empty value. A value in the next word is taken whatever it is, so
            // "--title --force" gives the title "--force".
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return unusable(cliText(QT_TRANSLATE_NOOP("Cli", "%1 needs a value"), {name}));
        }
        arguments.given[name].push_back(std::move(value));
    }
    // A project file is needed even when the switches alone parse well.
    if (arguments.file.empty()) return unusable(cliText(QT_TRANSLATE_NOOP("Cli", "a project file is needed")));
    return {std::move(arguments), {}};
}

}  // namespace tarnwick
