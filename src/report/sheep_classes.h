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
};

// The lamb classes by currentWeight: hothouse below 50, intermediate below 80, heavyweight
// below 120, hotel from 120 pounds.
enum LambClass { kHothouse = 0, kIntermediate, kHeavyweight, kHotel, kLambClasses };

struct TableTally {
    ClassTally adults;
    std::array<ClassTally, kLambClasses> lambs{};
};

enum class SheepListing {
    OnFarm,      // adults "A" and lambs "L"
    SoldInYear,  // adults culled "C" and lambs sold "S" with an exit day on or after a given day
};

// One query over Rams or Ewes that sorts the listed sheep into the adult and lamb classes.
TableTally tallySheep(Database& db, std::string_view table, SheepListing listing, int exitOnOrAfter = 0);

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

}  // namespace tarnwick
