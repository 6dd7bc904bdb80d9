#pragma once
#include <string>
#include <vector>

#include "base/conventions.h"
#include "evaluation/evaluation.h"
#include "evaluation/flock_census.h"
#include "report/archived_incomes.h"

// What the project still tells of the farm's past: the flock at each period's end and the
// net farm income of each archived report, with what is missing said plainly.
namespace tarnwick {

class Database;

struct FlockHistory {
    std::vector<CensusPoint> census;
    std::vector<ArchivedIncome> incomes;
    // Gaps in the history, for a person: sheep or reports the project no longer holds.
    std::vector<std::string> notes;
};

// Reads the project's start date, archiving switches, purchases and report archive, and
// counts the flock of the analysed sheep. Database failures throw DbError. The connection
// may be read-only and belong to a worker thread. The notes write dates in the conventions.
FlockHistory readFlockHistory(Database& db, const PedigreeAnalysis& analysis,
                             const Conventions& conventions = {});

}  // namespace tarnwick
