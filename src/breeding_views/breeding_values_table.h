#pragma once
#include <string>
#include <vector>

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
        LitterEbv, LitterAccuracy, LitterTrue  // in lambs per lambing
    };
    Kind kind = SheepID;
    int trait = 0;  // for Ebv, Accuracy and TrueValue
    std::string heading;
    bool descendingFirst = false;  // the order of the first sort by this column
};

// The columns: SheepID, flock, sex, status, age, inbreeding, the EBV and accuracy of each
// evaluated trait (with trueValues the true breeding value beside each EBV), the index and
// its accuracy (and its true value), then litter size when it was evaluated.
std::vector<BreedingValueColumn> breedingValueColumns(const Evaluation& evaluation, bool trueValues);

// The value a column sorts by, and the text it shows.
double columnKey(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column);
std::string columnText(const Evaluation& evaluation, int sheep, const BreedingValueColumn& column);

// Orders the sheep by a column; sheep with equal values keep their order.
void sortSheep(std::vector<int>& sheep, const Evaluation& evaluation, const BreedingValueColumn& column,
               bool ascending);

// What a ram and a ewe have in common: their additive relationship and the inbreeding
// coefficient their lambs would have.
std::string pairText(std::int32_t ramID, std::int32_t eweID, double relationship);

}  // namespace tarnwick
