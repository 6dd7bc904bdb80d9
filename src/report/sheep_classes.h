#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "report/section_results.h"

namespace tarnwick {

class Database;
class Recordset;
class ReportLines;

// Number of sheep in one class and the sum of their currentWeight in whole pounds.
struct ClassTally {
    int count = 0;
    std::int64_t totalWeight = 0;
    bool operator==(const ClassTally&) const = default;
};

// The lamb classes by currentWeight: hothouse below 50, intermediate below 80, heavyweight
// below 120, hotel from 120 pounds.
enum LambClass { kHothouse = 0, kIntermediate, kHeavyweight, kHotel, kLambClasses };

struct TableTally {
    ClassTally adults;
    std::array<ClassTally, kLambClasses> lambs{};
    bool operator==(const TableTally&) const = default;
};

// Puts the sheep of one class (-1 for the adults) into the tally.
void addToTally(int sheepClass, const ClassTally& sheep, TableTally& tally);

// Writes class rows priced from the farm options and adds up their rounded values.
class SheepValueTable {
public:
    SheepValueTable(ReportLines& out, const Recordset& options);

    // label: 13 characters; priceColumn: a price in cents per pound.
    void adultRow(std::string_view label, const ClassTally& tally, std::string_view priceColumn);
    // The four lamb classes in the order hothouse, intermediate, heavyweight, hotel.
    void lambRows(const std::array<ClassTally, kLambClasses>& lambs);
    Dollars total() const { return total_; }

private:
    void perPoundRow(std::string_view label, const ClassTally& tally, double dollarsPerPound);
    void hothouseRow(const ClassTally& tally, double dollarsPerHead);

    ReportLines& out_;
    const Recordset& options_;
    Dollars total_ = 0;
};

// The words that make a sheep value section the inventory or the sales: the title, the weight
// heading, the group headings, the adults' price columns and the total's label.
struct SheepValueSection {
    std::string_view title;          // "Sheep Inventory"
    std::string_view weightHeading;  // six characters: "Final " or "Market"
    std::string_view adultsHeading, ramPriceColumn, ewePriceColumn;
    std::string_view ramLambsHeading, eweLambsHeading;
    std::string_view totalLabel;     // 23 characters
};

// Writes the section's table of the rams' and ewes' tallies, from its title to its total
// line, and returns the total.
Dollars writeSheepValueSection(ReportLines& out, const Recordset& options, const SheepValueSection& section,
                               const TableTally& rams, const TableTally& ewes);

}  // namespace tarnwick
