#pragma once
#include <array>

#include "genetic_model/matrix.h"

namespace tarnwick {

// The genetic model of the open project, as the last load left it. Kept apart from the
// sheep it acts on. A load that fails part-way leaves it partly filled.
struct GeneticParameters {
    static constexpr int kMeanTraits = 5;  // birth, weaning, yearling, mature and fleece weight
    static constexpr int kFlockCodes = 8;  // indexed by FlockID 1 to 7; 0 unused
    static constexpr int kThresholdRows = 6;  // conception, then litter sizes 1|2 ... 5|6
    static constexpr int kPeriods = 6;        // indexed by Orba period 1 to 5; 0 unused

    int numTraits = 7;
    Matrix gvMatrix;  // lower Cholesky factor of the additive genetic (co)variances
    Matrix evMatrix;  // lower Cholesky factor of the environmental (co)variances
    std::array<double, 3> sexEffectMultiplier{};  // by sex: 1 ram, 2 ewe
    std::array<std::array<double, kFlockCodes>, kMeanTraits> breedMeans{};  // [trait][FlockID]
    std::array<std::array<std::array<double, kPeriods>, kThresholdRows>, kFlockCodes>
        fertilityMatrixes{};  // [FlockID][row][period]

    // Entries the model has no value for (FlockID 7, the threshold traits, codes out of
    // range) read as 0.
    double sexEffect(int sex) const;
    double breedMean(int trait, int flockID) const;
    double threshold(int flockID, int row, int period) const;

    // Throws DbError "Subscript out of range" unless there are at least seven traits and both
    // factors are numTraits square, as after a failed load of a project whose trait count is
    // not 7; callers report it like any run-time error of the database.
    void requireSevenTraits() const;
};

}  // namespace tarnwick
