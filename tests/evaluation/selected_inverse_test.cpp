// The selected inverse against the dense inverse of the same matrix.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <Eigen/SparseCore>
#include <random>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include "evaluation/selected_inverse.h"

namespace tarnwick::testing {
namespace {

// A sparse symmetric positive definite matrix with the shape of mixed model equations: a few
// dense rows (the group effects) linked to many unknowns, and chains of links between the
// others (parents and offspring), so that the factor fills in.
Eigen::SparseMatrix<double> equationsLike(int size, int dense, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> earlier(0, size - 1);
    std::uniform_real_distribution<double> weight(-1.0, 1.0);
    Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(size, size);
    for (int i = dense; i < size; ++i) {
        for (const int j : {earlier(random) % i, earlier(random) % i, earlier(random) % dense}) {
            const double w = weight(random);
            matrix(i, j) += w;
            matrix(j, i) += w;
        }
    }
    for (int i = 0; i < size; ++i) matrix(i, i) = matrix.row(i).cwiseAbs().sum() + 0.5;
    return matrix.sparseView();
}

TEST(SelectedInverse, MatchesTheDenseInverseOnTheDiagonalAndEveryLink) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        const Eigen::SparseMatrix<double> matrix = equationsLike(120, 4, seed);
        const Eigen::MatrixXd dense = Eigen::MatrixXd(matrix).inverse();
        const SelectedInverse selected(matrix);
        ASSERT_TRUE(selected.complete());
        int compared = 0;
        for (int column = 0; column < matrix.outerSize(); ++column)
            for (Eigen::SparseMatrix<double>::InnerIterator e(matrix, column); e; ++e) {
                EXPECT_NEAR(selected(e.row(), e.col()), dense(e.row(), e.col()), 1e-12) << seed;
                ++compared;
            }
        EXPECT_GT(compared, 600);
    }
}

TEST(SelectedInverse, RefusesWhatIsNotPositiveDefiniteAndEntriesOffThePattern) {
    // Two flocks with nothing in common: no entry between them is on the pattern.
    const Eigen::MatrixXd flock = Eigen::MatrixXd(equationsLike(30, 2, 4));
    Eigen::MatrixXd both = Eigen::MatrixXd::Zero(60, 60);
    both.topLeftCorner(30, 30) = flock;
    both.bottomRightCorner(30, 30) = flock;
    Eigen::SparseMatrix<double> matrix = both.sparseView();
    const SelectedInverse selected(matrix);
    EXPECT_NEAR(selected(31, 31), selected(1, 1), 1e-14);
    EXPECT_THROW(static_cast<void>(selected(0, 30)), std::out_of_range);
    matrix.coeffRef(10, 10) = -1;
    EXPECT_THROW(SelectedInverse{matrix}, std::domain_error);
}

TEST(SelectedInverse, StopsWhenAsked) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(SelectedInverse(equationsLike(600, 4, 5), source.get_token()).complete());
}

}  // namespace
}  // namespace tarnwick::testing
