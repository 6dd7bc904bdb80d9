#pragma once
#include <stop_token>

#include <Eigen/SparseCore>

// The entries of the inverse of a sparse symmetric positive definite matrix on the pattern
// of its Cholesky factor, which holds the diagonal and every entry between unknowns that
// share an equation: enough for the prediction error (co)variances of each animal, without
// the dense inverse. From the factor L L' = P C P' by the recurrences of Takahashi, Fagan and
// Chen (1973), column by column from the last: Z = L^-T L^-1 needs, for a column, only the
// entries of Z already found between the rows of that column. About as much work as the
// factorisation itself.
namespace tarnwick {

class SelectedInverse {
public:
    // C's lower triangle is read. Throws std::domain_error when C is not positive definite.
    // Stops early, holding nothing, when stop is requested.
    explicit SelectedInverse(const Eigen::SparseMatrix<double>& matrix, const std::stop_token& stop = {});

    bool complete() const { return complete_; }
    // The entry of C's inverse at (row, column), both unknowns of one equation of C or of its
    // factor's fill-in (any other pair throws std::out_of_range).
    double operator()(Eigen::Index row, Eigen::Index column) const;

private:
    void invert(const std::stop_token& stop);

    Eigen::SparseMatrix<double> inverse_;  // on the factor's pattern, lower, permuted
    Eigen::VectorXi position_;             // of each unknown of C in the permuted order
    bool complete_ = false;
};

}  // namespace tarnwick
