// The economic weights: a partial budget of the farm's last year, as the annual report counts it.
#include <gtest/gtest.h>

#include "evaluation/economic_weights.h"
#include "genetics/traits.h"

namespace tarnwick::testing {
namespace {

TEST(EconomicWeightsTest, GrowthSharesFollowTheGrowthCurve) {
    struct Case {
        double age;
        TraitValues shares;
    };
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0}},       {60, {0.5, 0.5, 0, 0, 0}}, {120, {0, 1, 0, 0, 0}},
        {242.5, {0, 0.5, 0.5, 0, 0}}, {392.5, {0, 0, 0.5, 0.5, 0}}, {900, {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const TraitValues shares = growthShares(c.age);
        for (std::size_t t = 0; t < shares.size(); ++t) EXPECT_NEAR(shares[t], c.shares[t], 1e-12) << c.age;
    }
}

HeldSheep sheepOf(int sex, char status, int birthdate, std::int32_t dam = 0) {
    HeldSheep sheep;
    sheep.sex = sex;
    sheep.status = status;
    sheep.birthdate = birthdate;
    sheep.damID = dam;
    return sheep;
}

// Two ewes and a ram; last year one ewe lambed twins: a hothouse lamb sold by the head and a
// heavy lamb sold by the pound at 240 days (half way from weaning to yearling weight).
TEST(EconomicWeightsTest, OnlyLambsSoldByThePoundPayForGrowth) {
    const int today = 40000;
    std::vector<HeldSheep> sheep = {sheepOf(kSexEwe, 'A', today - 1000), sheepOf(kSexEwe, 'A', today - 1000),
                                    sheepOf(kSexRam, 'A', today - 1000)};
    sheep[0].id = 1;
    HeldSheep light = sheepOf(kSexRam, 'S', today - 300, 1), heavy = sheepOf(kSexRam, 'S', today - 300, 1);
    light.exitDate = heavy.exitDate = today - 300 + 242;  // sold at 242.5 days, rounded down
    light.weight = 45;
    heavy.weight = 90;
    sheep.push_back(light);
    sheep.push_back(heavy);

    FarmPrices prices;
    prices.hothousePerHead = 60;
    prices.heavyweightPerPound = 1.0;
    prices.fleecePerPound = 0.3;
    const EconomicBudget budget = economicBudget(sheep, prices, today);
    EXPECT_EQ(budget.adultEwes, 2);
    EXPECT_DOUBLE_EQ(budget.lambingsPerEwe, 0.5);
    EXPECT_DOUBLE_EQ(budget.lambsSoldPerEwe, 1.0);
    EXPECT_DOUBLE_EQ(budget.shareSoldByThePound, 0.5);
    // The heavy lamb's pounds: a pound of weaning or yearling weight adds about half a pound
    // at 242 days, per two ewes; the hothouse lamb's weight earns nothing.
    const TraitValues shares = growthShares(242);
    EXPECT_NEAR(budget.weights.dollarsPerPound[kWeaningWeight], shares[kWeaningWeight] / 2, 1e-12);
    EXPECT_NEAR(budget.weights.dollarsPerPound[kYearlingWeight], shares[kYearlingWeight] / 2, 1e-12);
    // Three adults shorn per two ewes.
    EXPECT_NEAR(budget.weights.dollarsPerPound[kFleeceWeight], 0.3 * 1.5, 1e-12);
    // A lamb born is worth the mean sale value, (60 + 90) / 2; half a lambing a ewe a year.
    EXPECT_NEAR(budget.valueOfALambBorn, 75, 1e-9);
    EXPECT_NEAR(budget.weights.dollarsPerLamb, 37.5, 1e-9);

    prices.grainPerPoundOfGain = 0.2;
    const EconomicBudget withGrain = economicBudget(sheep, prices, today);
    EXPECT_LT(withGrain.weights.dollarsPerPound[kYearlingWeight], budget.weights.dollarsPerPound[kYearlingWeight])
        << "growth after weaning costs grain";
    EXPECT_LT(withGrain.valueOfALambBorn, budget.valueOfALambBorn);
}

// The report's sheep inventory is financed: a pound more on the sheep on the farm costs the
// interest on its value, breeding sheep at their value a pound, a lamb of 50 lb or more at its
// sale price, a hothouse lamb nothing (it is valued by the head). Sheep that left cost none.
TEST(EconomicWeightsTest, WeightOnTheFarmCostsInterestOnItsValue) {
    const int today = 40000;
    std::vector<HeldSheep> sheep = {sheepOf(kSexEwe, 'A', today - 1000), sheepOf(kSexEwe, 'A', today - 1000),
                                    sheepOf(kSexRam, 'A', today - 1000), sheepOf(kSexEwe, 'L', today - 242),
                                    sheepOf(kSexEwe, 'L', today - 100), sheepOf(kSexEwe, 'D', today - 1000)};
    sheep[3].weight = 90;
    sheep[4].weight = 45;
    sheep[5].exitDate = today - 10;
    FarmPrices prices;
    prices.breedingEwePerPound = 0.5;
    prices.breedingRamPerPound = 2.0;
    prices.heavyweightPerPound = 1.0;
    prices.sheepInterestPerDollar = 0.5 * 0.1;
    const EconomicBudget budget = economicBudget(sheep, prices, today);
    ASSERT_EQ(budget.adultEwes, 2);
    const TraitValues lamb = growthShares(242);
    EXPECT_NEAR(budget.weights.dollarsPerPound[kMatureWeight], -0.05 * (0.5 + 0.5 + 2.0) / 2, 1e-12);
    EXPECT_NEAR(budget.weights.dollarsPerPound[kWeaningWeight], -0.05 * 1.0 * lamb[kWeaningWeight] / 2, 1e-12);
    EXPECT_NEAR(budget.weights.dollarsPerPound[kYearlingWeight], -0.05 * 1.0 * lamb[kYearlingWeight] / 2, 1e-12);
    EXPECT_EQ(budget.weights.dollarsPerPound[kBirthWeight], 0) << "the hothouse lamb is valued by the head";
    prices.sheepInterestPerDollar = 0;
    EXPECT_EQ(economicBudget(sheep, prices, today).weights.dollarsPerPound[kMatureWeight], 0);
}

TEST(EconomicWeightsTest, TheMeaningOfTheIndexIsInThePersonsCurrency) {
    Conventions euro;
    euro.currency = "€";
    euro.decimalPoint = ',';
    euro.thousandsSeparator = ' ';
    const struct {
        Conventions conventions;
        std::string text;
    } cases[] = {
        {{},
         "$1 of index is $1 a year per ewe: a flock whose sheep carry $1 more earns about $1 more a year for each ewe, "
         "as the annual report counts it; the lambs of a ram $1 better earn $0.50 more."},
        {euro,
         "€1 of index is €1 a year per ewe: a flock whose sheep carry €1 more earns about €1 more a year for each ewe, "
         "as the annual report counts it; the lambs of a ram €1 better earn €0,50 more."},
    };
    for (const auto& each : cases)
        EXPECT_EQ(indexMeaning(IndexPreset::FarmEconomics, each.conventions), each.text) << each.text;
    EXPECT_EQ(indexMeaning(IndexPreset::Custom, euro), "Custom weights: €1 of index is what these weights make it.");
}

TEST(EconomicWeightsTest, PresetsAndTheirMeaning) {
    EconomicBudget economics;
    economics.adultEwes = 100;
    economics.weights.dollarsPerPound = {0.1, 0.2, 0.3, 0.4, 0.5};
    economics.weights.dollarsPerLamb = 12;
    IndexWeights salePrices;
    salePrices.dollarsPerPound[kWeaningWeight] = 1.1;
    salePrices.dollarsPerPound[kFleeceWeight] = 0.3;
    for (const IndexPreset preset :
         {IndexPreset::FarmEconomics, IndexPreset::Terminal, IndexPreset::Maternal, IndexPreset::DualPurpose}) {
        const IndexWeights weights = presetWeights(preset, economics, salePrices);
        EXPECT_EQ(presetOf(weights, economics, salePrices), preset);
        EXPECT_NE(indexMeaning(preset).find("$1"), std::string::npos);
    }
    EXPECT_EQ(presetWeights(IndexPreset::Maternal, economics, salePrices).dollarsPerLamb, 12);
    EXPECT_EQ(presetWeights(IndexPreset::Maternal, economics, salePrices).dollarsPerPound[kWeaningWeight], 0);
    EXPECT_NE(budgetSummary(economics).find("100 ewes"), std::string::npos);
    IndexWeights own = salePrices;
    own.dollarsPerLamb = 3;
    EXPECT_EQ(presetOf(own, economics, salePrices), IndexPreset::Custom);
}

}  // namespace
}  // namespace tarnwick::testing
