/*
 * Turns the value of --units into a unit system, or into the message when parseUnitSystem rejects
 * it.
 */
#include "cli/units_switch.h"

#include "cli/cli_arguments.h"
#include "cli/cli_text.h"

namespace tarnwick {

std::string readUnitsSwitch(const CliArguments& arguments, std::optional<UnitSystem>& units) {
    const auto name = arguments.value("--units");
    if (!name) return {};
    UnitSystem system = UnitSystem::Imperial;
    if (!parseUnitSystem(*name, system)) return cliText(QT_TRANSLATE_NOOP("Cli", "--units needs metric or imperial"));
    // Set only after a successful parse, so units keeps its old value when the switch is missing
    // or wrong.
    units = system;
    return {};
}

}  // namespace tarnwick
