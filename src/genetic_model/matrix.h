#pragma once
#include <vector>

namespace tarnwick {

class RandomSource;

// A square matrix indexed [row][column] from 0.
using Matrix = std::vector<std::vector<double>>;

// Factorises the symmetric matrix made of m's entries on and above the diagonal (the lower
// triangle is ignored, as if it mirrored the upper one) into its lower Cholesky factor L,
// in place: afterwards m holds L with zeros above the diagonal. Returns failed: true when
// the matrix is not positive definite, and m is then left half-done.
bool CholeskyFactor(int n, Matrix& m);

// n deviates whose covariance matrix is L times L-transposed, for a factor l as left by
// CholeskyFactor. The standard deviates are drawn in index order.
std::vector<double> CorrelatedNormal(RandomSource& random, int n, const Matrix& l);

}  // namespace tarnwick
