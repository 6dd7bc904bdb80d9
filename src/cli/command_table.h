#pragma once
#include <iosfwd>
#include <span>
#include <string_view>

namespace tarnwick {

struct CliArguments;

// One switch of a command: how it is written ("--periods N", or "--force" for a switch that
// takes no value), and one line on what it does. The parser reads the name and whether a
// value follows from the syntax, so the help and the parser cannot disagree.
struct CliSwitchHelp {
    std::string_view syntax;
    std::string_view text;
};

// One command as the help shows it: "NAME FILE", one line on what it does, and its switches.
struct CliCommandHelp {
    std::string_view syntax;
    std::string_view text;
    std::span<const CliSwitchHelp> switches;
};

// Runs a command on its checked arguments. The figures go to out; messages go to errors.
// Returns the exit status.
using CliHandler = int (*)(const CliArguments& arguments, std::ostream& out, std::ostream& errors);

// One line of the command table: the help of a command and the function that runs it.
struct CliCommand : CliCommandHelp {
    CliHandler run = nullptr;
};

// Every command of tarnwick-cli, in the order the help lists them.
std::span<const CliCommand> cliCommands();

// The command whose name is the given word, or null.
const CliCommand* findCliCommand(std::string_view name);

// "--periods" of "--periods N", "report" of "report FILE".
std::string_view switchName(const CliSwitchHelp& option);
std::string_view commandName(const CliCommandHelp& command);
// Whether the switch is followed by a value.
bool takesValue(const CliSwitchHelp& option);

}  // namespace tarnwick
