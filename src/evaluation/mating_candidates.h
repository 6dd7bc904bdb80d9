#pragma once
#include <optional>
#include <vector>

#include <Eigen/Dense>

#include "evaluation/evaluation.h"

namespace tarnwick {

// The generation interval assumed before any lamb with both parents known has been born.
inline constexpr double kAssumedGenerationInterval = 3.0;

// The additive relationships among candidates given by their positions in the pedigree; a
// candidate it does not hold (none) is taken as an unrelated, not inbred newcomer.
Eigen::MatrixXd relationshipsAmong(const Relationships& relationships,
                                   const std::vector<std::optional<int>>& positions);

// The mean age of the parents, in years, at the birth of the last year's lambs with both
// parents known (the year up to the youngest such lamb); kAssumedGenerationInterval when there
// are none.
double generationInterval(const PedigreeAnalysis& analysis);

}  // namespace tarnwick
