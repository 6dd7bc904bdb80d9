#pragma once
#include <optional>
#include <string>

#include "base/units.h"
#include "base/translatable.h"
#include "cli/command_table.h"

namespace tarnwick {

struct CliArguments;

// --units of the commands that print weights, areas or prices. Only the output changes: the
// project file keeps its choice, which the command follows without the switch.
inline constexpr CliSwitchHelp kUnitsSwitch = {
    "--units metric|imperial",
    QT_TRANSLATE_NOOP("Cli",
                      "shows weights in kg or lb, areas in ha or acres, feed in tonnes or tons, prices per kg "
                      "or lb (default: the project's choice)")};

// The units --units names, when given; the problem when its value names none.
std::string readUnitsSwitch(const CliArguments& arguments, std::optional<UnitSystem>& units);

}  // namespace tarnwick
