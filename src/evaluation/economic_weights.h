#pragma once
#include <span>
#include <string>

#include "base/conventions.h"
#include "evaluation/flock_records.h"

// Economic weights from this farm's own economics: a partial budget over the money the annual
// report counts, in dollars a year per adult ewe for one unit more of a trait's breeding value
// in every sheep of the flock, other things equal. From the farm's options (prices) and its
// last 365 days (the lambs it sold, at what age and weight; its lambings, culls and adults):
//  - lambs sold by the pound (50 lb or more) bring their class's price for each pound a
//    breeding value adds to their weight at their age of sale, on the growth curve through
//    the birth (day 0), weaning (120), yearling (365) and mature (420) weights; hothouse lambs,
//    below 50 lb, are paid by the head whatever they weigh, so their weight earns nothing;
//  - growing lambs eat grain for every pound they gain after weaning (to their sale or to 219
//    days), so a heavier lamb at weaning saves grain and one that grows more after it costs;
//  - each adult shorn gives its fleece weight at the fleece price;
//  - culled rams and ewes are sold by the pound at their mature weight;
//  - the sheep on the farm are valued in the report's inventory by the pound (breeding sheep
//    at their value a pound, lambs of 50 lb or more at their sale price), and the share of it
//    financed pays interest, so a pound more of the weight they carry now costs that interest;
//  - one lamb more per lambing is worth, per lambing, what a lamb born brings on this farm:
//    the mean sale value of a lamb sold, less its marketing cost and grain, times the share
//    of lambs born that live to be sold or kept.
// Adults need the same dry matter whatever they weigh in this farm's feed budget, so size
// costs only the interest on their value; the budget leaves out the step of a lamb crossing
// 50 lb.
namespace tarnwick {

class Database;

// Reads the prices; all 0 without a FarmOptionsGeneral row. Database failures throw DbError.
FarmPrices readFarmPrices(Database& db);

// The budget's figures, per adult ewe and year, with the weights they give.
struct EconomicBudget {
    int adultEwes = 0;
    double lambingsPerEwe = 0;
    double lambsSoldPerEwe = 0;
    double shareSoldByThePound = 0;  // of the lambs sold
    double valueOfALambBorn = 0;     // dollars
    IndexWeights weights;
};

// The partial budget of the farm as its sheep show it today. With no adult ewe, or no lamb
// sold yet, the weights that rest on them are 0.
EconomicBudget economicBudget(std::span<const HeldSheep> sheep, const FarmPrices& prices, int today);

// The indexes a person can start from. This farm's economics is the default; the terminal
// index weighs growth as lambs are priced (weaning weight at the intermediate lambs' price per
// pound, fleece at its price), the maternal one litter size and fleece at this farm's values,
// the dual-purpose one both. Custom weights are the person's own.
enum class IndexPreset { FarmEconomics, Terminal, Maternal, DualPurpose, Custom };

// The weights of a preset (Custom: none of its own, the economics' weights).
IndexWeights presetWeights(IndexPreset preset, const EconomicBudget& economics, const IndexWeights& salePrices);

// The preset these weights are, or Custom.
IndexPreset presetOf(const IndexWeights& weights, const EconomicBudget& economics, const IndexWeights& salePrices);

// What $1 of the index means, for a person, with amounts in the conventions; and the budget's figures.
std::string indexMeaning(IndexPreset preset, const Conventions& conventions = {});
std::string budgetSummary(const EconomicBudget& economics);

// The pounds one pound more of the birth, weaning, yearling and mature weight adds to a
// sheep's weight on its growth curve at an age in days (fleece weight 0).
TraitValues growthShares(double age);

}  // namespace tarnwick
