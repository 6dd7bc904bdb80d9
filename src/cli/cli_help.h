#pragma once
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// One switch of a command: how it is written, and one line on what it does.
struct CliSwitchHelp {
    std::string_view syntax;
    std::string_view text;
};

// One command of tarnwick-cli with its switches.
struct CliCommandHelp {
    std::string_view syntax;
    std::string_view text;
    std::span<const CliSwitchHelp> switches;
};

// Every command of tarnwick-cli, in the order the help lists them.
std::span<const CliCommandHelp> cliCommands();

// The help text: the usage lines, then one line for each command and each switch.
std::string cliUsageText();

}  // namespace tarnwick
