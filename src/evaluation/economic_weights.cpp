/*
 * Turns the farm's prices and its sheep records into dollars a year per adult ewe for one unit
 * more of each breeding value. readFarmPrices converts the options row into dollar prices.
 * economicBudget walks the held sheep once. It charges interest on what the sheep on the farm
 * carry, credits sales and culls by the pound through growthShares, charges grain and marketing,
 * and counts lambings and surviving lambs, then divides by the adult ewes. presetWeights and
 * presetOf map those weights to and from the named indexes, and the two text functions describe
 * them.
 */
#include "evaluation/economic_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "base/translatable.h"
#include "db/database.h"
#include "evaluation/flock_census.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

constexpr double kCentsPerDollar = 100;
constexpr double kPercent = 100;
constexpr double kPoundsPerTon = 2000;
constexpr double kTenths = 10;
constexpr int kYear = 365;
constexpr int kSalesYear = 366;  // the report's sales count exits of the last 366 days
// Growth curve ages, in days.
constexpr double kWeaningAge = 120, kYearlingAge = 365, kMatureAge = 420;
// Sale classes by live weight in pounds: below 50 by the head, from 80 at the heavyweight price,
// from 120 at the hotel price, and the intermediate price in between.
constexpr double kPerHeadBelow = 50, kHeavyweightFrom = 80, kHotelFrom = 120;

// The heaviest class is checked first, so a boundary weight takes the higher class: 80 lb is
// heavyweight and 120 lb is hotel. Weights below 50 lb fall to the intermediate price here, so
// each caller tests kPerHeadBelow before it.
double pricePerPound(const FarmPrices& prices, double weight) {
    if (weight >= kHotelFrom) return prices.hotelPerPound;
    if (weight >= kHeavyweightFrom) return prices.heavyweightPerPound;
    return prices.intermediatePerPound;
}

// Example: a 90 lb lamb at a heavyweight price of $1.50 a pound sells for $135, while a 45 lb lamb
// brings the hothouse price a head whatever it weighs.
double saleValue(const FarmPrices& prices, double weight) {
    return weight < kPerHeadBelow ? prices.hothousePerHead : pricePerPound(prices, weight) * weight;
}

// Only sheep with a nonzero damID enter the lambing and survival counts of economicBudget.
bool bornAsLamb(const HeldSheep& sheep) { return sheep.damID != 0; }

// What a pound more of a sheep on the farm adds to the report's sheep inventory: breeding
// sheep at their value a pound, lambs as they would sell (a hothouse lamb by the head).
double inventoryPerPound(const FarmPrices& prices, const HeldSheep& sheep) {
    // Adults ('A') are valued at their sex's breeding price whatever they weigh. Any other sheep
    // adds nothing a pound when it is unweighed or under 50 lb.
    if (sheep.status == 'A') return sheep.sex == kSexRam ? prices.breedingRamPerPound : prices.breedingEwePerPound;
    if (!sheep.weight || *sheep.weight < kPerHeadBelow) return 0;
    return pricePerPound(prices, *sheep.weight);
}

}  // namespace

FarmPrices readFarmPrices(Database& db) {
    FarmPrices prices;
    Recordset row = db.OpenRecordset(
        "SELECT HothouseLambsPrice, IntermediateLambsPrice, HeavyweightLambsPrice, HotelLambsPrice, CullRamPrice, "
        "CullEwePrice, PriceFleece, GrainMixPerPoundGain, PricePurchasedGrain, MarketingCost, BreedingEweValue, "
        "BreedingRamValue, SheepPercentageFinanced, SheepInterestRate FROM FarmOptionsGeneral");
    // Without a row every price keeps its default, and a null column reads as 0.
    if (row.eof()) return prices;
    const auto number = [&row](std::size_t column) {
        const Value& value = row.field(column);
        return value.isNull() ? 0.0 : value.toDouble();
    };
    // The hothouse price is taken in dollars a head; the cents prices below are divided by 100.
    prices.hothousePerHead = number(0);
    prices.intermediatePerPound = number(1) / kCentsPerDollar;
    prices.heavyweightPerPound = number(2) / kCentsPerDollar;
    prices.hotelPerPound = number(3) / kCentsPerDollar;
    prices.cullRamPerPound = number(4) / kCentsPerDollar;
    prices.cullEwePerPound = number(5) / kCentsPerDollar;
    prices.fleecePerPound = number(6) / kCentsPerDollar;
    // The first column is divided by 10 and the second spread over a 2000 lb ton. Example: 45 and
    // 300 give 4.5 × 300 / 2000 = $0.675 a pound of gain.
    prices.grainPerPoundOfGain = number(7) / kTenths * number(8) / kPoundsPerTon;
    prices.marketingPerLamb = number(9) / kCentsPerDollar;
    prices.breedingEwePerPound = number(10) / kCentsPerDollar;
    prices.breedingRamPerPound = number(11) / kCentsPerDollar;
    // Example: 50 % financed at 8 % gives 0.5 × 0.08 = 0.04 dollars of interest a year per dollar
    // of inventory.
    prices.sheepInterestPerDollar = number(12) / kPercent * number(13) / kPercent;
    return prices;
}

// Interpolates linearly between the two curve weights around the age, so the pair's shares sum to
// 1 and the other traits stay 0. Example: at 200 days, (200 − 120) / (365 − 120) ≈ 0.33 goes to
// yearling weight and 0.67 to weaning weight. The clamp gives all of it to mature weight past 420
// days and to birth weight at a negative age.
TraitValues growthShares(double age) {
    TraitValues shares{};
    const auto between = [&shares, age](int from, int to, double fromAge, double toAge) {
        const double toShare = std::clamp((age - fromAge) / (toAge - fromAge), 0.0, 1.0);
        shares[static_cast<std::size_t>(from)] = 1 - toShare;
        shares[static_cast<std::size_t>(to)] = toShare;
    };
    if (age <= kWeaningAge)
        between(kBirthWeight, kWeaningWeight, 0, kWeaningAge);
    else if (age <= kYearlingAge)
        between(kWeaningWeight, kYearlingWeight, kWeaningAge, kYearlingAge);
    else
        between(kYearlingWeight, kMatureWeight, kYearlingAge, kMatureAge);
    return shares;
}

EconomicBudget economicBudget(std::span<const HeldSheep> sheep, const FarmPrices& prices, int today) {
    EconomicBudget budget;
    // adults counts status 'A' of both sexes, for fleece, while adultEwes divides every per-ewe
    // figure.
    int adults = 0, lambsSold = 0, soldByThePound = 0, lambsBorn = 0, lambsLived = 0;
    double lambSales = 0, lambCosts = 0;
    TraitValues perPound{};  // dollars a year, by trait
    std::map<std::pair<std::int32_t, int>, bool> lambings;  // by dam and day, in the last year
    for (const HeldSheep& one : sheep) {
        if (one.status == 'A') {
            ++adults;
            budget.adultEwes += one.sex == kSexEwe;
        }
        const int age = (one.exitDate ? *one.exitDate : today) - one.birthdate;
        // Each sheep on the farm now costs interest on its inventory value for every pound a
        // breeding value adds at its current age.
        if (one.onFarm()) {
            const TraitValues shares = growthShares(age);
            const double interest = prices.sheepInterestPerDollar * inventoryPerPound(prices, one);
            for (std::size_t t = 0; t < shares.size(); ++t) perPound[t] -= interest * shares[t];
        }
        const bool leftThisYear = one.exitDate && *one.exitDate > today - kSalesYear && *one.exitDate <= today;
        // Keyed by dam and birth day, so lambs born together count as one lambing.
        if (bornAsLamb(one) && one.birthdate > today - kYear && one.birthdate <= today)
            lambings.try_emplace({one.damID, one.birthdate}, true);
        // Lambs born a year before the last, whose fate is known: how many lived.
        if (bornAsLamb(one) && one.birthdate > today - 2 * kYear && one.birthdate <= today - kYear) {
            // A lamb of that earlier year is lost only if it died ('D') within kLambDays of birth.
            ++lambsBorn;
            lambsLived += !(one.status == 'D' && age <= kLambDays);
        }
        // Only sheep that left in the window with a weight add sales, culls or grain.
        if (!leftThisYear || !one.weight) continue;
        const TraitValues shares = growthShares(age);
        if (one.status == 'S') {
            ++lambsSold;
            lambSales += saleValue(prices, *one.weight);
            // Grain for the gain from weaning to sale.
            const int weaned = sixtyDayWeighingDay(one.birthdate) - one.birthdate;
            const TraitValues atWeaning = growthShares(weaned);
            // Between weaning and sale a breeding value adds shares minus atWeaning pounds, each
            // eating grain. A trait weighing more at weaning than at sale saves grain, and one
            // weighing more at sale costs it.
            if (age > weaned) {
                for (std::size_t t = 0; t < shares.size(); ++t)
                    perPound[t] -= prices.grainPerPoundOfGain * (shares[t] - atWeaning[t]);
                // Its gain since weaning, on a straight line from its birth weight.
                const double birthWeight = one.shown.value[kBirthWeight].value_or(0);
                // Example: sold at 180 days weighing 100 lb, with a 10 lb birth weight and weaning
                // at 60 days, a lamb gained 90 × (1 − 60/180) = 60 lb after weaning. A missing
                // birth weight counts as 0.
                const double gain = (*one.weight - birthWeight) * (1 - static_cast<double>(weaned) / age);
                lambCosts += prices.grainPerPoundOfGain * std::max(0.0, gain);
            }
            // Marketing is charged on every weighed lamb sold, hothouse lambs included.
            lambCosts += prices.marketingPerLamb;
            // A hothouse lamb's price does not change with weight, so it adds no per-pound value.
            if (*one.weight < kPerHeadBelow) continue;
            ++soldByThePound;
            for (std::size_t t = 0; t < shares.size(); ++t)
                perPound[t] += pricePerPound(prices, *one.weight) * shares[t];
        } else if (one.status == 'C') {
            const double price = one.sex == kSexRam ? prices.cullRamPerPound : prices.cullEwePerPound;
            for (std::size_t t = 0; t < shares.size(); ++t) perPound[t] += price * shares[t];
        }
    }
    // With no adult ewe every per-ewe figure and weight stays 0, and no division by zero occurs.
    if (budget.adultEwes == 0) return budget;
    const double ewes = budget.adultEwes;
    budget.lambingsPerEwe = static_cast<double>(lambings.size()) / ewes;
    budget.lambsSoldPerEwe = lambsSold / ewes;
    if (lambsSold > 0) {
        budget.shareSoldByThePound = static_cast<double>(soldByThePound) / lambsSold;
        // With no lamb born in the earlier year, every lamb is taken to live.
        const double lived = lambsBorn > 0 ? static_cast<double>(lambsLived) / lambsBorn : 1.0;
        // Example: 40 lambs sold for $6000 with $1200 of grain and marketing, at 90 % survival,
        // give 0.9 × 4800 / 40 = $108 a lamb born.
        budget.valueOfALambBorn = lived * (lambSales - lambCosts) / lambsSold;
    }
    for (std::size_t t = 0; t < perPound.size(); ++t) budget.weights.dollarsPerPound[t] = perPound[t] / ewes;
    // Fleece is paid for every adult, rams included, and spread over the ewes. This replaces the
    // sum from the loop, which growthShares leaves at 0 for fleece.
    budget.weights.dollarsPerPound[kFleeceWeight] = prices.fleecePerPound * adults / ewes;
    // Example: 150 lambings for 100 ewes at $108 a lamb born give 1.5 × 108 = $162.
    budget.weights.dollarsPerLamb = budget.lambingsPerEwe * budget.valueOfALambBorn;
    return budget;
}

// Maternal keeps only the budget's fleece and lamb weights, with every other trait at 0.
// Dual-purpose takes the sale-price weights with the budget's value a lamb.
IndexWeights presetWeights(IndexPreset preset, const EconomicBudget& economics, const IndexWeights& salePrices) {
    IndexWeights maternal;
    maternal.dollarsPerPound[kFleeceWeight] = economics.weights.dollarsPerPound[kFleeceWeight];
    maternal.dollarsPerLamb = economics.weights.dollarsPerLamb;
    switch (preset) {
    case IndexPreset::Terminal: return salePrices;
    case IndexPreset::Maternal: return maternal;
    case IndexPreset::DualPurpose: {
        IndexWeights both = salePrices;
        both.dollarsPerLamb = maternal.dollarsPerLamb;
        return both;
    }
    case IndexPreset::FarmEconomics:
    case IndexPreset::Custom: break;
    }
    return economics.weights;
}

// Presets are tried in order, so weights matching more than one report the first. Custom is never
// matched, since its weights equal FarmEconomics'.
IndexPreset presetOf(const IndexWeights& weights, const EconomicBudget& economics, const IndexWeights& salePrices) {
    // Weights are edited to the cent.
    const auto same = [](const IndexWeights& a, const IndexWeights& b) {
        for (std::size_t t = 0; t < a.dollarsPerPound.size(); ++t)
            if (std::abs(a.dollarsPerPound[t] - b.dollarsPerPound[t]) >= 0.005) return false;
        return std::abs(a.dollarsPerLamb - b.dollarsPerLamb) < 0.005;
    };
    for (const IndexPreset preset :
         {IndexPreset::FarmEconomics, IndexPreset::Terminal, IndexPreset::Maternal, IndexPreset::DualPurpose})
        if (same(weights, presetWeights(preset, economics, salePrices))) return preset;
    return IndexPreset::Custom;
}

std::string budgetSummary(const EconomicBudget& economics) {
    // snprintf cuts the text to the 399 characters the buffer holds.
    char text[400];
    std::snprintf(text, sizeof text,
                  "This farm's last year: %d ewes, %.2f lambings and %.2f lambs sold a ewe (%.0f %% by the pound, "
                  "the rest by the head); a lamb born is worth $%.2f after its grain and marketing.",
                  economics.adultEwes, economics.lambingsPerEwe, economics.lambsSoldPerEwe,
                  100 * economics.shareSoldByThePound, economics.valueOfALambBorn);
    return text;
}

std::string indexMeaning(IndexPreset preset, const Conventions& conventions) {
    const std::string dollar = conventions.money(1, 0);
    switch (preset) {
    case IndexPreset::FarmEconomics:
        // The 0.5 is because a ram passes half of its breeding value to its lambs.
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "%1 of index is %1 a year per ewe: a flock whose sheep carry %1 more earns about "
                                      "%1 more a year for each ewe, as the annual report counts it; the lambs of a ram "
                                      "%1 better earn %2 more."),
            {dollar, conventions.money(0.5, 2)});
    case IndexPreset::Terminal:
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "Terminal (growth): %1 of index is %1 more for a lamb's weaning weight at the "
                                      "price of intermediate lambs and its fleece at the fleece price, whether or not "
                                      "this farm sells by the pound."),
            {dollar});
    case IndexPreset::Maternal:
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "Maternal: %1 of index is %1 a year per ewe from more lambs per lambing and more "
                                      "wool; size costs nothing in this farm's feed budget, so mature weight "
                                      "weighs 0."),
            {dollar});
    case IndexPreset::DualPurpose:
        return coreMessage(
            QT_TRANSLATE_NOOP("Core", "Dual-purpose: %1 of index is %1 more from growth and wool at their prices and "
                                      "from lambs per lambing at this farm's worth of a lamb."),
            {dollar});
    case IndexPreset::Custom: break;
    }
    return coreMessage(QT_TRANSLATE_NOOP("Core", "Custom weights: %1 of index is what these weights make it."),
                       {dollar});
}

}  // namespace tarnwick
