#include "evaluation/selected_inverse.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>

namespace tarnwick {
namespace {

// Columns between looks at the stop token.
constexpr Eigen::Index kColumnsBetweenStops = 256;

}  // namespace

SelectedInverse::SelectedInverse(const Eigen::SparseMatrix<double>& matrix, const std::stop_token& stop) {
    Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> factor(matrix);
    if (factor.info() != Eigen::Success) throw std::domain_error("the equations are not positive definite");
    // The factor's columns hold their diagonal first and the rows below it in increasing order.
    inverse_ = factor.matrixL().nestedExpression();
    inverse_.makeCompressed();
    position_ = factor.permutationP().indices();
    invert(stop);
}

// Z = (L L')^-1, on L's pattern, from the last column: for the rows i > j of column j,
//   Z(i, j) = -(1 / L(j, j)) sum over k > j of L(k, j) Z(k, i),
//   Z(j, j) = 1 / L(j, j)^2 - (1 / L(j, j)) sum over k > j of L(k, j) Z(k, j),
// where every Z(k, i) needed lies on the pattern: the rows of a column are linked to each other.
void SelectedInverse::invert(const std::stop_token& stop) {
    const Eigen::Index n = inverse_.cols();
    const int* start = inverse_.outerIndexPtr();
    const int* row = inverse_.innerIndexPtr();
    double* value = inverse_.valuePtr();
    const std::vector<double> factor(value, value + inverse_.nonZeros());
    std::vector<int> slot(static_cast<std::size_t>(n), -1);  // of each row in the current column
    std::vector<double> sum;
    for (Eigen::Index j = n - 1; j >= 0; --j) {
        if (j % kColumnsBetweenStops == 0 && stop.stop_requested()) return;
        const int first = start[j] + 1, end = start[j + 1];
        const double diagonal = factor[static_cast<std::size_t>(start[j])];
        sum.assign(static_cast<std::size_t>(end - first), 0.0);
        for (int p = first; p < end; ++p) slot[static_cast<std::size_t>(row[p])] = p - first;
        for (int p = first; p < end; ++p) {
            const int k = row[p];
            const double lk = factor[static_cast<std::size_t>(p)];
            const auto sk = static_cast<std::size_t>(p - first);
            sum[sk] += lk * value[start[k]];
            for (int q = start[k] + 1; q < start[k + 1]; ++q) {
                const int s = slot[static_cast<std::size_t>(row[q])];
                if (s < 0) continue;
                sum[static_cast<std::size_t>(s)] += lk * value[q];
                sum[sk] += factor[static_cast<std::size_t>(first + s)] * value[q];
            }
        }
        double diagonalSum = 0;
        for (int p = first; p < end; ++p) {
            value[p] = -sum[static_cast<std::size_t>(p - first)] / diagonal;
            diagonalSum += factor[static_cast<std::size_t>(p)] * value[p];
            slot[static_cast<std::size_t>(row[p])] = -1;
        }
        value[start[j]] = 1 / (diagonal * diagonal) - diagonalSum / diagonal;
    }
    complete_ = true;
}

double SelectedInverse::operator()(Eigen::Index rowOfC, Eigen::Index columnOfC) const {
    const int a = position_(rowOfC), b = position_(columnOfC);
    const int column = std::min(a, b), wanted = std::max(a, b);
    const int* begin = inverse_.innerIndexPtr() + inverse_.outerIndexPtr()[column];
    const int* end = inverse_.innerIndexPtr() + inverse_.outerIndexPtr()[column + 1];
    const int* found = std::lower_bound(begin, end, wanted);
    if (found == end || *found != wanted) throw std::out_of_range("an entry off the factor's pattern");
    return inverse_.valuePtr()[found - inverse_.innerIndexPtr()];
}

}  // namespace tarnwick
