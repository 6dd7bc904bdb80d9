/*
 * Converts stored imperial figures into the system chosen for display and back, and gives the unit
 * words. Each pair multiplies by a constant in one direction and divides by the same constant in
 * the other, so a round trip returns the stored figure up to floating-point rounding. In imperial
 * every conversion returns its argument unchanged. An amount per unit converts the opposite way to
 * the quantity itself.
 */
#include "base/units.h"

#include <algorithm>
#include <cctype>

namespace tarnwick {

std::string unitSystemName(UnitSystem system) { return system == UnitSystem::Metric ? "metric" : "imperial"; }

bool parseUnitSystem(const std::string& name, UnitSystem& system) {
    std::string lower = name;
    // Each byte is lower-cased through unsigned char, so std::tolower never gets a negative value.
    // "IMPERIAL" and "Metric" both parse, and on false the system is left as it was.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "imperial") {
        system = UnitSystem::Imperial;
        return true;
    }
    if (lower == "metric") {
        system = UnitSystem::Metric;
        return true;
    }
    return false;
}

double Units::weight(double pounds) const { return metric() ? pounds * kKilogramsPerPound : pounds; }
double Units::storedWeight(double shown) const { return metric() ? shown / kKilogramsPerPound : shown; }
double Units::area(double acres) const { return metric() ? acres * kHectaresPerAcre : acres; }
double Units::storedArea(double shown) const { return metric() ? shown / kHectaresPerAcre : shown; }
// A price per pound divided by kilograms per pound gives the price per kilogram: $1.00/lb shows as
// about $2.2046/kg.
double Units::perWeight(double perPound) const { return metric() ? perPound / kKilogramsPerPound : perPound; }
double Units::storedPerWeight(double shownPerUnit) const {
    return metric() ? shownPerUnit * kKilogramsPerPound : shownPerUnit;
}

double Units::perArea(double perAcre) const { return metric() ? perAcre / kHectaresPerAcre : perAcre; }
double Units::storedPerArea(double shownPerUnit) const {
    return metric() ? shownPerUnit * kHectaresPerAcre : shownPerUnit;
}
// A short ton is 0.90718474 t, so 10 tons shows as 9.0718474 t, and $100 a ton shows as about
// $110.23 a tonne.
double Units::bulk(double tons) const { return metric() ? tons * kTonnesPerTon : tons; }
double Units::storedBulk(double shown) const { return metric() ? shown / kTonnesPerTon : shown; }
double Units::perBulk(double perTon) const { return metric() ? perTon / kTonnesPerTon : perTon; }
double Units::storedPerBulk(double shownPerUnit) const { return metric() ? shownPerUnit * kTonnesPerTon : shownPerUnit; }

double Units::length(double feet) const { return metric() ? feet * kMetresPerFoot : feet; }
double Units::storedLength(double shown) const { return metric() ? shown / kMetresPerFoot : shown; }
double Units::perLength(double perFoot) const { return metric() ? perFoot / kMetresPerFoot : perFoot; }
double Units::storedPerLength(double shownPerUnit) const {
    return metric() ? shownPerUnit * kMetresPerFoot : shownPerUnit;
}
// The factor is the square of the feet-to-metres factor: 100 square feet shows as 9.290304 m².
double Units::floorArea(double squareFeet) const {
    return metric() ? squareFeet * kSquareMetresPerSquareFoot : squareFeet;
}
double Units::storedFloorArea(double shown) const { return metric() ? shown / kSquareMetresPerSquareFoot : shown; }
double Units::perFloorArea(double perSquareFoot) const {
    return metric() ? perSquareFoot / kSquareMetresPerSquareFoot : perSquareFoot;
}
double Units::storedPerFloorArea(double shownPerUnit) const {
    return metric() ? shownPerUnit * kSquareMetresPerSquareFoot : shownPerUnit;
}

std::string Units::weightUnit() const { return metric() ? "kg" : "lb"; }
std::string Units::areaUnit() const { return metric() ? "ha" : "acres"; }
std::string Units::bulkUnit() const { return metric() ? "t" : "tons"; }

// Metric adds one decimal to the imperial count: a weight shown to 2 decimals in lb is shown to 3
// in kg.
int Units::weightDecimals(int imperialDecimals) const { return metric() ? imperialDecimals + 1 : imperialDecimals; }
int Units::areaDecimals(int imperialDecimals) const { return metric() ? imperialDecimals + 1 : imperialDecimals; }

}  // namespace tarnwick
