#pragma once
#include <cstdint>

// The money values the report sections hand on to later sections, in whole dollars.
namespace tarnwick {

using Dollars = std::int64_t;

struct SheepSalesResult {
    Dollars sheepSalesIncome = 0;
    Dollars woolIncome = 0;
};

struct FarmInventoryResult {
    Dollars farmInventoryValue = 0;
    Dollars landTaxes = 0;
};

struct FeedResult {
    Dollars hayIncome = 0;
    Dollars hayExpense = 0;
    Dollars grainExpense = 0;
};

struct FinancingResult {
    Dollars totalInterest = 0;
    Dollars equity = 0;
};

// Everything one report run computed, in the order the sections produce it.
struct ReportValues {
    int adultEwes = 0;
    Dollars sheepInventoryValue = 0;
    SheepSalesResult sales;
    FarmInventoryResult farm;
    Dollars equipmentInventoryValue = 0;
    Dollars buildingInventoryValue = 0;
    FeedResult feed;
    FinancingResult financing;
    Dollars miscellaneousCosts = 0;
    Dollars depreciation = 0;
    Dollars cashReceipts = 0;
    Dollars cashExpenses = 0;
    Dollars netFarmIncome = 0;
    Dollars rolcm = 0;
    Dollars rolm = 0;
};

}  // namespace tarnwick
