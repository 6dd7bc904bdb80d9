#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Database;

// The evaluation works on the five weight and wool traits, in the genetic model's trait order:
// birth, weaning, yearling, mature and fleece weight (kBirthWeight to kFleeceWeight).
inline constexpr int kEvaluatedTraitCount = 5;
using TraitValues = std::array<double, kEvaluatedTraitCount>;
// A 5 x 5 matrix in trait order, [row][column].
using TraitMatrix = std::array<TraitValues, kEvaluatedTraitCount>;

// Ages from which the information grids show a sheep's own weights, in days.
inline constexpr int kYearlingShownFromAge = 365;  // yearling and fleece weight
inline constexpr int kMatureShownFromAge = 420;

// What the program has shown of one sheep's five traits by the evaluation date, the only
// data the evaluation may use. Each shown weight is the whole number of pounds the grids
// show. The weaning trait is recorded through the adjusted sixty-day weight, which lies
// between the birth and the weaning weight: value[kWeaningWeight] is that record turned
// back into a record of the weaning weight (see flock_records.cpp), with its extra noise.
struct ShownRecords {
    std::array<std::optional<double>, kEvaluatedTraitCount> value;
    // Residual variance of each record on top of the environmental variance of its trait:
    // the rounding to whole pounds and, for the weaning record, the noise of the weighing.
    TraitValues extraVariance{};
    // The extra residual covariance of the birth and the weaning record: the weaning record
    // is derived from the shown birth weight, so the two share its rounding.
    double extraBirthWeaningCovariance = 0;

    bool has(int trait) const { return value[static_cast<std::size_t>(trait)].has_value(); }
};

// One sheep the project holds (in Ewes, Rams or their archives), as the evaluation reads it.
struct HeldSheep {
    std::int32_t id = 0;
    int sex = 0;  // kSexRam or kSexEwe
    int flockID = 0;
    char status = 0;    // 'A', 'L', 'D', 'C' or 'S'
    int birthdate = 0;  // day number
    std::optional<int> exitDate;
    std::int32_t sireID = 0;  // as stored; 0 when the sheep has no recorded sire
    std::int32_t damID = 0;
    bool archived = false;  // read from EweArchive or RamArchive
    ShownRecords shown;
    // The size of the litter it was born in, as the grids show it (LitterSize).
    std::optional<int> bornInLitterOf;
    std::optional<double> weight;  // currentWeight: its weight now, or when it left
    // The simulation's own breeding values. Never an input of the evaluation: they only
    // measure it (realised accuracy, the teacher's view).
    TraitValues trueBreedingValue{};
    double trueLitterSizeValue = 0;  // on the liability scale the simulation draws litters on

    bool onFarm() const { return status == 'A' || status == 'L'; }
};

// Index weights: dollars per pound of each trait and per lamb per lambing of litter size.
struct IndexWeights {
    TraitValues dollarsPerPound{};
    double dollarsPerLamb = 0;
};

// The prices of the farm options the economic weights use, in dollars (FarmOptionsGeneral).
struct FarmPrices {
    double hothousePerHead = 0;
    double intermediatePerPound = 0, heavyweightPerPound = 0, hotelPerPound = 0;
    double cullRamPerPound = 0, cullEwePerPound = 0;
    double fleecePerPound = 0;
    double grainPerPoundOfGain = 0;  // grain mix per pound of gain times its price
    double marketingPerLamb = 0;
    // The inventory prices of breeding sheep a pound, and the interest a year on each dollar of
    // sheep inventory (the share financed times its rate): heavier sheep cost interest.
    double breedingEwePerPound = 0, breedingRamPerPound = 0;
    double sheepInterestPerDollar = 0;
};

// Everything the evaluation reads from a project, read in one read transaction so that the
// rows belong together.
struct FlockRecords {
    int today = 0;  // the project's current date (ProjectVariables.curDate)
    std::vector<HeldSheep> sheep;
    // A problem that makes the flock unusable (no current date, a SheepID held both as a ewe
    // and as a ram, a sheep without a birth date), as a message for a person; empty if none.
    std::string problem;
    // This farm's prices, for the economic weights of the default index (economic_weights.h).
    FarmPrices prices;
    // Weaning weight at the price per pound of intermediate lambs, fleece weight at the
    // price of sold fleece: the growth (terminal) preset.
    IndexWeights salePriceWeights;
};

// Reads every sheep the project holds. A sheep held twice in the same sex (a row copied
// to the archive and not yet deleted from its table) counts once, from its table.
// Database failures throw DbError. The connection may be read-only and may belong to a
// worker thread: nothing here touches a session.
FlockRecords readFlockRecords(Database& db);

// The index weights the farm options' sale prices give (see FlockRecords). Database failures
// throw DbError.
IndexWeights readSalePriceWeights(Database& db);

// What the grids show of a sheep at the date today; age is the age the grids use (to today
// for a sheep on the farm, to its exit day for one that left).
struct StoredSheepValues {
    std::optional<double> birthWeight, sixtyDayWeight, yearlingWeight, matureWeight, fleeceWeight;
};
ShownRecords shownRecords(const StoredSheepValues& stored, int birthdate, int age);

// The day a lamb born on birthdate had its sixty-day weight taken: the first period start
// after it was 15 days old.
int sixtyDayWeighingDay(int birthdate);

}  // namespace tarnwick
