#pragma once
#include <string>
#include <vector>

#include "base/csv.h"
#include "base/units.h"
#include "evaluation/evaluation.h"

// The Breeding Values grid: which sheep it lists and what its columns show, read straight
// from an evaluation so that a grid of any size costs only the rows on screen.
namespace tarnwick {

struct BreedingValuesFilter {
    bool rams = true;   // adult rams
    bool ewes = true;   // adult ewes
    bool lambs = true;  // ram and ewe lambs
    int flockID = 0;    // 0: every flock
    bool includeDeparted = false;  // dead, culled and sold sheep the project still holds
};

// A sheep counts as a lamb while it is on the farm with the status "L", or when it left the
// farm before it was more than 219 days old.
bool countsAsLamb(const HeldSheep& sheep);
// Days from birth to the evaluation date, or to the exit day of a sheep that left.
int ageInDays(const HeldSheep& sheep, int today);

// The positions in the evaluation of the sheep the filter lets through, by SheepID.
std::vector<int> filteredSheep(const Evaluation& evaluation, const BreedingValuesFilter& filter);

struct BreedingValueColumn {
    enum Kind {
        SheepID, Flock, Sex, Status, Age, Inbreeding,  // the sheep
        Ebv, Accuracy, TrueValue, Index, IndexAccuracy, TrueIndex,  // its values
        LitterEbv, LitterAccuracy, LitterTrue,  // in lambs per lambing
        Percentile  // within its drop, of the EBV or index `trait` names (a measure of drop_standing.h)
    };
    Kind kind = SheepID;
    int trait = 0;  // for Ebv, Accuracy, TrueValue and Percentile
    std::string heading;
    bool descendingFirst = false;  // the order of the first sort by this column
    double scale = 1;              // stored pounds to the shown unit, for a weight's EBV and true value
    int decimals = 2;              // of the figure shown, where the kind has no fixed rule
};

// The columns: SheepID, flock, sex, status, age, inbreeding (%), the EBV, accuracy and
// percentile in its drop of each evaluated trait (with trueValues the true breeding value
// beside each EBV), litter size when it was evaluated, then the index, its accuracy and
// percentile (and its true value). Headings carry the units: lb or kg, lambs, $. A weight's EBV is
// shown to 0.01 lb or 0.001 kg.
std::vector<BreedingValueColumn> breedingValueColumns(const Evaluation& evaluation, bool trueValues,
                                                      const Units& units = {});

// The value a column sorts by, and the text it shows.
double columnKey(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column);
std::string columnText(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column);

// Orders the sheep by a column; sheep with equal values keep their order.
void sortSheep(std::vector<int>& sheep, const Evaluation& evaluation, const BreedingValueColumn& column,
               bool ascending);

// The headings of a measure of drop_standing.h with its unit: "Weaning EBV (lb)" (or kg),
// "Litter EBV (lambs)", "Index ($)", and the word for its percentile column: "Weaning %ile".
std::string measureHeading(int measure, const Units& units = {});
std::string percentileHeading(int measure);

// The percentile bands of a drop: a row for the drop's average and one a band ("Top 5 %" to
// "Top 95 %"), after the columns of leading (each row starts with them), then a column a
// measure the evaluation ranks, weights' EBVs in units. The drop is a position in
// evaluation.standing.drops.
CsvTable dropBandTable(const Evaluation& evaluation, int drop, const CsvTable& leading = {}, const Units& units = {});
// The band tables of every drop, oldest first, each row led by the drop's year and size.
CsvTable allDropBands(const Evaluation& evaluation, const Units& units = {});

// What a ram and a ewe have in common: their additive relationship and the inbreeding
// coefficient their lambs would have.
std::string pairText(std::int32_t ramID, std::int32_t eweID, double relationship);

}  // namespace tarnwick
