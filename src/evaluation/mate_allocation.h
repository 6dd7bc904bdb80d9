#pragma once
#include <vector>

#include <Eigen/Dense>

namespace tarnwick {

// Each sire's number of dams from his share of the lambs' genes (the sires' shares summing to
// 1/2): share x 2 x dams, rounded down, the dams left over going to the largest remainders
// among the sires below their most. The numbers sum to dams when the mosts allow.
std::vector<int> wholeMatings(const Eigen::VectorXd& sireShares, int dams, const std::vector<int>& mostMatings);

// Gives every dam a sire, each sire as many dams as matings says (their sum must be the number
// of dams), so that the sum of the relationships of the pairs, twice the lambs' inbreeding, is
// the least possible: the assignment problem over the sires' places, solved exactly by the
// Hungarian method (Kuhn-Munkres, with potentials; dams^3 steps). relationship is sires x dams.
// Returns each dam's sire.
std::vector<int> pairMates(const Eigen::MatrixXd& relationship, const std::vector<int>& matings);

}  // namespace tarnwick
