/*
 * Bounds-checked readers of the genetic model's tables, each giving 0 for an index out of range,
 * and a check that the trait count and both Cholesky factors can serve a seven-trait model.
 */
#include "genetic_model/genetic_parameters.h"

#include "db/value.h"

namespace tarnwick {
namespace {

bool within(int index, int size) { return index >= 0 && index < size; }

constexpr int kSevenTraits = 7;

// Larger matrices pass: m needs at least n rows, each at least n long.
bool covers(const Matrix& m, int n) {
    if (static_cast<int>(m.size()) < n) return false;
    for (const auto& row : m)
        if (static_cast<int>(row.size()) < n) return false;
    return true;
}

}  // namespace

double GeneticParameters::sexEffect(int sex) const {
    return within(sex, static_cast<int>(sexEffectMultiplier.size())) ? sexEffectMultiplier[sex] : 0.0;
}

double GeneticParameters::breedMean(int trait, int flockID) const {
    return within(trait, kMeanTraits) && within(flockID, kFlockCodes) ? breedMeans[trait][flockID] : 0.0;
}

double GeneticParameters::threshold(int flockID, int row, int period) const {
    if (!within(flockID, kFlockCodes) || !within(row, kThresholdRows) || !within(period, kPeriods)) return 0.0;
    return fertilityMatrixes[flockID][row][period];
}

void GeneticParameters::requireSevenTraits() const {
    // Example: 8 traits with 8 by 8 factors pass, 6 traits throw, and so do 7 traits with one
    // factor row of length 6.
    if (numTraits < kSevenTraits || !covers(gvMatrix, numTraits) || !covers(evMatrix, numTraits))
        throw DbError("Subscript out of range");
}

}  // namespace tarnwick
