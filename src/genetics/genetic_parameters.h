#pragma once
#include <array>
#include <vector>

namespace tarnwick {

using Matrix = std::vector<std::vector<double>>;

// The genetic model of the open project, as the last load left it. Kept apart from the
// sheep it acts on.
struct GeneticParameters {
    int numTraits = 7;
    Matrix gvMatrix;  // lower Cholesky factor of the additive genetic (co)variances
    Matrix evMatrix;  // lower Cholesky factor of the environmental (co)variances
    std::array<double, 3> sexEffectMultiplier{};                            // by sex 1 ram, 2 ewe
    std::array<std::array<double, 8>, 5> breedMeans{};                      // [trait 0..4][FlockID 0..7]
    std::array<std::array<std::array<double, 6>, 6>, 8> fertilityMatrixes{};  // [FlockID][row 0..5][period 1..5]
};

}  // namespace tarnwick
