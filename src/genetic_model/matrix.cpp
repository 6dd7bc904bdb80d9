#include "genetic_model/matrix.h"

#include <cmath>

#include "genetic_model/random_source.h"

namespace tarnwick {

bool CholeskyFactor(int n, Matrix& m) {
    for (int j = 0; j < n; ++j) {
        for (int i = j; i < n; ++i) {
            // A[i][j] comes from the upper triangle, which the factor never overwrites.
            double e = m[j][i];
            for (int k = 0; k < j; ++k) e -= m[j][k] * m[i][k];
            if (i == j) {
                // Written so that a NaN pivot fails as well.
                if (!(e > 0)) return true;
                m[j][j] = std::sqrt(e);
            } else {
                m[i][j] = e / m[j][j];
            }
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) m[i][j] = 0;
    return false;
}

std::vector<double> CorrelatedNormal(RandomSource& random, int n, const Matrix& l) {
    std::vector<double> z(static_cast<std::size_t>(n));
    for (double& deviate : z) deviate = random.NormalDeviate();
    std::vector<double> y(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) y[i] += l[i][j] * z[j];
    return y;
}

}  // namespace tarnwick
