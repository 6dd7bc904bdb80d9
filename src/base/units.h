#pragma once
#include <string>

// How a project shows quantities. The project file keeps pounds, acres and dollars per pound
// whatever is chosen; the conversion happens only where a person reads or types a figure.
namespace tarnwick {

enum class UnitSystem { Imperial, Metric };

inline constexpr double kKilogramsPerPound = 0.45359237;   // exact, by definition
inline constexpr double kHectaresPerAcre = 0.40468564224;  // exact, by definition
inline constexpr double kMetresPerFoot = 0.3048;                             // exact, by definition
inline constexpr double kSquareMetresPerSquareFoot = kMetresPerFoot * kMetresPerFoot;  // 0.09290304
// Feed is bought and sold by the short ton of 2000 lb; metric shows the tonne of 1000 kg.
inline constexpr double kTonnesPerTon = 2000 * kKilogramsPerPound / 1000;

// "imperial" | "metric": the names the project file, the settings and --units use.
std::string unitSystemName(UnitSystem system);
// The system of such a name, case as typed; false when the text names neither.
bool parseUnitSystem(const std::string& name, UnitSystem& system);

struct Units {
    UnitSystem system = UnitSystem::Imperial;

    bool metric() const { return system == UnitSystem::Metric; }

    // Stored pounds as shown, and a shown weight back as stored pounds.
    double weight(double pounds) const;
    double storedWeight(double shown) const;
    // Stored acres as shown, and back.
    double area(double acres) const;
    double storedArea(double shown) const;
    // An amount per stored pound ($/lb, lb of feed per lb) as per shown unit, and back.
    double perWeight(double perPound) const;
    double storedPerWeight(double shownPerUnit) const;

    // An amount per stored acre ($/acre, tons of hay an acre) as per shown area unit, and back.
    double perArea(double perAcre) const;
    double storedPerArea(double shownPerUnit) const;
    // Stored short tons of feed as shown (tonnes in metric), and back; and per ton.
    double bulk(double tons) const;
    double storedBulk(double shown) const;
    double perBulk(double perTon) const;
    double storedPerBulk(double shownPerUnit) const;

    // Stored feet of fencing as shown (metres in metric), and back; and per foot.
    double length(double feet) const;
    double storedLength(double shown) const;
    double perLength(double perFoot) const;
    double storedPerLength(double shownPerUnit) const;
    // Stored square feet of a building as shown (square metres in metric), and back; and per
    // square foot.
    double floorArea(double squareFeet) const;
    double storedFloorArea(double shown) const;
    double perFloorArea(double perSquareFoot) const;
    double storedPerFloorArea(double shownPerUnit) const;

    std::string weightUnit() const;  // "lb" | "kg"
    std::string areaUnit() const;    // "acres" | "ha"
    std::string bulkUnit() const;    // "tons" | "t"

    // Decimals of a shown weight. A pound is 0.45 kg, so a weight shown to whole pounds is
    // shown to 0.1 kg: metric shows one decimal more, never a coarser figure than imperial.
    int weightDecimals(int imperialDecimals) const;
    // Decimals of a shown area. An acre is 0.40 ha: likewise one decimal more in hectares.
    int areaDecimals(int imperialDecimals) const;
    // A metre is 3.3 ft: one decimal more. A square metre is 10.8 square feet: two more, or a
    // typed figure could come back a square foot away.
    int lengthDecimals(int imperialDecimals) const { return metric() ? imperialDecimals + 1 : imperialDecimals; }
    int floorAreaDecimals(int imperialDecimals) const { return metric() ? imperialDecimals + 2 : imperialDecimals; }
    // Decimals of an amount per shown unit ($/kg is 2.2 times $/lb): cents stay cents.
    int perWeightDecimals(int imperialDecimals) const { return imperialDecimals; }
};

}  // namespace tarnwick
