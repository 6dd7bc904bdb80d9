#pragma once
#include <Eigen/Dense>

namespace tarnwick {

// The candidates of one mating: sires first, then dams. The dams all take an equal share of
// the dams' half of the lambs' genes; the sires' shares are chosen.
struct ContributionCandidates {
    Eigen::MatrixXd relationship;  // additive relationships among the candidates
    Eigen::VectorXd index;         // each candidate's index, $
    int sires = 0;                 // the first `sires` candidates are the sires
    Eigen::VectorXd largestShare;  // each sire's most contribution (of the whole, at most 1/2)

    int dams() const { return static_cast<int>(index.size()) - sires; }
};

// The candidates' contributions to the next generation: the sires' sum to 1/2 and so do the
// dams'.
struct Contributions {
    Eigen::VectorXd share;
    double coancestry = 0;  // c'Ac/2, the lambs' mean inbreeding under random union of gametes
    double meanIndex = 0;   // c'EBV, the lambs' expected index
};

Contributions contributionsOf(const ContributionCandidates& candidates, Eigen::VectorXd share);

// Every sire used equally: the reference the limit on coancestry rises from.
Contributions equalContributions(const ContributionCandidates& candidates);

// The best sires used as far as each may be, next best after them: plain truncation selection.
Contributions truncationContributions(const ContributionCandidates& candidates);

// Optimum contribution selection (Meuwissen, 1997): the sires' shares that maximise the lambs'
// expected index while the parents' coancestry stays at most coancestryLimit. The Lagrangian
// solution over the sires not held at a bound, c = tP + Q with t solved from the quadratic
// constraint; a sire whose share falls below zero or above his largest is held there and the
// rest solved again. When the limit cannot be met, the shares of least coancestry.
Contributions optimumContributions(const ContributionCandidates& candidates, double coancestryLimit);

// The coancestry limit for the next lambs: the reference coancestry risen by deltaF of what is
// left, deltaF(1 - C), as the rate of inbreeding allows over one mating.
double coancestryLimit(double referenceCoancestry, double deltaF);

}  // namespace tarnwick
