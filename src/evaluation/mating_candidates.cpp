/*
 * Gives the additive relationships among chosen candidates, read from the pedigree's
 * relationships, and the generation interval from the birth dates of recent lambs with both
 * parents known.
 */
#include "evaluation/mating_candidates.h"

#include <algorithm>

namespace tarnwick {

Eigen::MatrixXd relationshipsAmong(const Relationships& relationships,
                                   const std::vector<std::optional<int>>& positions) {
    const auto n = static_cast<Eigen::Index>(positions.size());
    // Starting from the identity gives a candidate with no position 1 on his diagonal and 0 to
    // everyone else, in both his row and his column.
    Eigen::MatrixXd among = Eigen::MatrixXd::Identity(n, n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const std::optional<int> position = positions[static_cast<std::size_t>(i)];
        if (!position) continue;
        // One pedigree row is fetched for each placed candidate and read only at the other
        // candidates' positions.
        const std::vector<double> toAll = relationships.relationshipsTo(*position);
        for (Eigen::Index j = 0; j < n; ++j)
            if (const std::optional<int> other = positions[static_cast<std::size_t>(j)])
                among(i, j) = toAll[static_cast<std::size_t>(*other)];
    }
    return among;
}

double generationInterval(const PedigreeAnalysis& analysis) {
    constexpr double kDaysPerYear = 365.25;
    const Pedigree& pedigree = analysis.pedigree;
    const auto birthOf = [&](int animal) { return analysis.sheep[static_cast<std::size_t>(animal)].birthdate; };
    const auto bothParents = [&](int animal) {
        return pedigree.sire(animal) != kUnknownParent && pedigree.dam(animal) != kUnknownParent;
    };
    int youngest = 0;
    bool any = false;
    for (int animal = 0; animal < pedigree.size(); ++animal)
        if (bothParents(animal)) youngest = std::max(youngest, birthOf(animal)), any = true;
    if (!any) return kAssumedGenerationInterval;
    double ages = 0;
    int lambs = 0;
    for (int animal = 0; animal < pedigree.size(); ++animal) {
        // Only lambs born less than a year before the youngest count. The youngest always does, so
        // lambs is at least 1 at the division below.
        if (!bothParents(animal) || birthOf(animal) <= youngest - kDaysPerYear) continue;
        // The mean of the parents' ages in days: a lamb of day 1000 with a sire of day 270 and a
        // dam of day 635 adds (2000 - 270 - 635)/2 = 547.5, about 1.5 years.
        ages += (2.0 * birthOf(animal) - birthOf(pedigree.sire(animal)) - birthOf(pedigree.dam(animal))) / 2;
        ++lambs;
    }
    return std::max(1.0, ages / lambs / kDaysPerYear);
}

}  // namespace tarnwick
