#pragma once
#include <array>
#include <vector>

#include <Eigen/Dense>

namespace tarnwick {

// Candidates for a fixed number of places in each of two groups (the ram lambs and the ewe
// lambs a flock keeps). A kept candidate's contribution is an equal share of its group's half
// of the whole (the whole, when only one group has places), as when the kept sheep become
// parents together.
struct KeepCandidates {
    Eigen::MatrixXd relationship;  // additive relationships among the candidates
    Eigen::VectorXd index;         // each candidate's index, $
    std::vector<int> group;        // 0 or 1, for each candidate
    std::array<int, 2> places{};   // to fill in each group, at most its candidates

    int size() const { return static_cast<int>(index.size()); }
    // The contribution of a kept candidate of the group.
    double share(int inGroup) const;
};

struct KeptCandidates {
    std::vector<int> kept;  // positions of the kept candidates, in the order chosen
    double coancestry = 0;  // c'Ac/2 of the kept: their lambs' mean inbreeding under random mating
    double meanIndex = 0;   // c'EBV of the kept
};

// The coancestry expected when the places are filled at random: the level the limit is set
// from, since a random choice of so few sheep already raises it above that of all of them.
double randomKeepCoancestry(const KeepCandidates& candidates);

// The coancestry `years` after `last` at deltaF a generation of generationInterval years:
// 1 - (1 - last)(1 - deltaF)^(years / generationInterval), so that steps compose.
double coancestryAfter(double last, double deltaF, double years, double generationInterval);

// The kept candidates of the best index whose coancestry is at most the limit: the places
// filled one at a time by the index less lambda times the rise in coancestry, then improved by
// exchanges, with lambda the least (found by bisection) that holds the limit. Lambda 0 is
// truncation on the index. When no lambda tried holds the limit, the least related choice found.
KeptCandidates keptUnderCoancestryLimit(const KeepCandidates& candidates, double coancestryLimit);

}  // namespace tarnwick
