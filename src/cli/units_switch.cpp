#include "cli/units_switch.h"

#include <charconv>

#include "base/csv.h"
#include "base/numbers.h"
#include "cli/cli_arguments.h"

namespace tarnwick {
namespace {

constexpr std::string_view kPoundMark = " (lb)";

int decimalsOf(const std::string& cell) {
    const std::size_t point = cell.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(cell.size() - point - 1);
}

}  // namespace

std::string readUnitsSwitch(const CliArguments& arguments, std::optional<UnitSystem>& units) {
    const auto name = arguments.value("--units");
    if (!name) return {};
    UnitSystem system = UnitSystem::Imperial;
    if (!parseUnitSystem(*name, system)) return "--units needs metric or imperial";
    units = system;
    return {};
}

void showWeightColumns(CsvTable& table, const Units& units) {
    if (!units.metric()) return;
    for (std::size_t column = 0; column < table.headings.size(); ++column) {
        std::string& heading = table.headings[column];
        if (!heading.ends_with(kPoundMark)) continue;
        heading = heading.substr(0, heading.size() - kPoundMark.size()) + " (" + units.weightUnit() + ")";
        for (auto& row : table.rows)
            if (column < row.size()) row[column] = shownWeightCell(row[column], units);
    }
}

std::string shownWeightCell(const std::string& cell, const Units& units) {
    double pounds = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), pounds);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) return cell;
    return fixedText(units.weight(pounds), units.weightDecimals(decimalsOf(cell)));
}

}  // namespace tarnwick
