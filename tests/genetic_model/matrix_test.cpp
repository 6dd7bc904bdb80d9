/*
 * Tests RandomSource's uniform and NormalDeviate, and the Matrix routines CholeskyFactor and
 * CorrelatedNormal. A copied source starts from the same state, so a test can replay its uniforms
 * and recompute the expected deviates by hand with the polar method. CholeskyFactor works in place
 * and returns false on success. It reads only the upper triangle and leaves the lower factor with
 * zeros above the diagonal. CorrelatedNormal multiplies that factor by deviates drawn in order, so
 * feeding it a factor gives samples with the factored covariance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "genetic_model/matrix.h"
#include "genetic_model/random_source.h"

namespace tarnwick {
namespace {

TEST(NormalDeviate, ReturnsBothHalvesOfOneAcceptedPairAndCachesTheSecond) {
    RandomSource source(99);
    RandomSource replay = source;
    double a, b, s;
    do {
        a = 2 * replay.uniform() - 1;
        b = 2 * replay.uniform() - 1;
        s = a * a + b * b;
    } while (!(s > 0 && s < 1));
    const double f = std::sqrt(-2 * std::log(s) / s);

    EXPECT_DOUBLE_EQ(source.NormalDeviate(), a * f);
    EXPECT_DOUBLE_EQ(source.NormalDeviate(), b * f);
    // The second deviate came from the cache: both sources now stand at the same uniform.
    EXPECT_EQ(source.uniform(), replay.uniform());
}

TEST(NormalDeviate, SameSeedSameStreamAndStandardMoments) {
    RandomSource first(7), second(7);
    constexpr int kDraws = 200000;
    double sum = 0, sumSquares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double z = first.NormalDeviate();
        // ASSERT stops at the first mismatch rather than reporting 200000 failures.
        ASSERT_EQ(z, second.NormalDeviate());
        sum += z;
        sumSquares += z * z;
    }
    // Standard errors: 1/sqrt(n) = 0.0022 for the mean, sqrt(2/n) = 0.0032 for the variance.
    EXPECT_NEAR(sum / kDraws, 0.0, 0.01);
    // The tolerances are about 4.5 and 4.7 standard errors.
    EXPECT_NEAR(sumSquares / kDraws, 1.0, 0.015);
}

TEST(Uniform, StaysInTheHalfOpenUnitInterval) {
    RandomSource source(3);
    for (int i = 0; i < 100000; ++i) {
        const double u = source.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(CholeskyFactor, OneByOne) {
    Matrix positive{{4.0}};
    // False means success: the factor of 4 is 2.
    EXPECT_FALSE(CholeskyFactor(1, positive));
    EXPECT_DOUBLE_EQ(positive[0][0], 2.0);
    // A zero or negative variance has no real square root, so the factor fails.
    for (double bad : {0.0, -1.0}) {
        Matrix m{{bad}};
        EXPECT_TRUE(CholeskyFactor(1, m)) << bad;
    }
}

TEST(CholeskyFactor, DiagonalGivesSquareRoots) {
    Matrix m{{4, 0, 0}, {0, 9, 0}, {0, 0, 0.25}};
    ASSERT_FALSE(CholeskyFactor(3, m));
    EXPECT_EQ(m, (Matrix{{2, 0, 0}, {0, 3, 0}, {0, 0, 0.5}}));
}

TEST(CholeskyFactor, FactorTimesTransposeRebuildsTheMatrixWithZerosAbove) {
    const Matrix a{{4, 2, -2}, {2, 10, 5}, {-2, 5, 11}};
    Matrix l = a;
    ASSERT_FALSE(CholeskyFactor(3, l));
    // Worked: l10 = 2/2 = 1, l11 = sqrt(10 - 1) = 3, l20 = -2/2 = -1, l21 = (5 - (-1)(1))/3 = 2,
    // l22 = sqrt(11 - 1 - 4) = sqrt(6).
    EXPECT_EQ(l, (Matrix{{2, 0, 0}, {1, 3, 0}, {-1, 2, std::sqrt(6.0)}}));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += l[i][k] * l[j][k];
            EXPECT_NEAR(sum, a[i][j], 1e-12) << i << "," << j;
        }
}

TEST(CholeskyFactor, ReadsOnlyTheUpperTriangle) {
    Matrix mirrored{{4, 2, -2}, {2, 10, 5}, {-2, 5, 11}};
    // Only the entries below the diagonal differ; both results match, so those entries are
    // overwritten and never read.
    Matrix lopsided{{4, 2, -2}, {77, 10, 5}, {-8, 1e6, 11}};
    ASSERT_FALSE(CholeskyFactor(3, mirrored));
    ASSERT_FALSE(CholeskyFactor(3, lopsided));
    EXPECT_EQ(lopsided, mirrored);
}

TEST(CholeskyFactor, SingularAndIndefiniteMatricesFail) {
    const Matrix cases[] = {
        {{1, 2}, {2, 4}},             // two proportional rows
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 1}},  // two identical rows
        {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}},  // a zero variance
        {{1, 3}, {3, 1}},             // indefinite
    };
    for (const Matrix& original : cases) {
        Matrix m = original;
        EXPECT_TRUE(CholeskyFactor(static_cast<int>(m.size()), m));
    }
}

TEST(CorrelatedNormal, MultipliesTheFactorByDeviatesDrawnInOrder) {
    const Matrix l{{2, 0, 0}, {1, 3, 0}, {-1, 2, 0.5}};
    RandomSource source(11);
    RandomSource replay = source;
    const double z0 = replay.NormalDeviate(), z1 = replay.NormalDeviate(), z2 = replay.NormalDeviate();
    const std::vector<double> y = CorrelatedNormal(source, 3, l);
    ASSERT_EQ(y.size(), 3u);
    // y = L z with z drawn in index order: row i uses z0 to zi.
    EXPECT_DOUBLE_EQ(y[0], 2 * z0);
    EXPECT_DOUBLE_EQ(y[1], z0 + 3 * z1);
    EXPECT_DOUBLE_EQ(y[2], -z0 + 2 * z1 + 0.5 * z2);
}

TEST(CorrelatedNormal, ReproducesTheCovarianceOfTheFactoredMatrix) {
    const Matrix a{{4, 2, -2}, {2, 10, 5}, {-2, 5, 11}};
    Matrix l = a;
    ASSERT_FALSE(CholeskyFactor(3, l));
    RandomSource source(5);
    constexpr int kDraws = 100000;
    Matrix sums(3, std::vector<double>(3, 0.0));
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<double> y = CorrelatedNormal(source, 3, l);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) sums[i][j] += y[i] * y[j];
    }
    // The sampling error of each covariance is about sqrt((a_ii a_jj + a_ij^2) / n) < 0.04.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(sums[i][j] / kDraws, a[i][j], 0.2) << i << "," << j;
}

}  // namespace
}  // namespace tarnwick
