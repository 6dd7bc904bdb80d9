// The K x K blocks of the mixed model equations that the solver and the prediction error
// approximation share, with K, the number of evaluated traits, fixed at compile time so
// that the many small products stay on the stack. Internal to the evaluation room.
#pragma once
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/StdVector>

#include "evaluation/animal_model.h"

namespace tarnwick::model {

template <int K>
using Vector = Eigen::Matrix<double, K, 1>;
template <int K>
using Matrix = Eigen::Matrix<double, K, K>;
template <int K>
using Columns = Eigen::Matrix<double, K, Eigen::Dynamic>;  // one column per animal or group
template <int K>
using MatrixList = std::vector<Matrix<K>, Eigen::aligned_allocator<Matrix<K>>>;

inline std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The inverse of a symmetric positive definite matrix through its Cholesky factor L:
// A^-1 = L^-T L^-1. Written out for the small fixed sizes here, where it is several times
// quicker than the general solvers; throws when the matrix is not positive definite.
template <int K>
Matrix<K> inverseOf(const Matrix<K>& matrix) {
    Matrix<K> factor = Matrix<K>::Zero();
    for (int j = 0; j < K; ++j) {
        double pivot = matrix(j, j);
        for (int k = 0; k < j; ++k) pivot -= factor(j, k) * factor(j, k);
        if (!(pivot > 0)) throw std::domain_error("a block of the model is not positive definite");
        factor(j, j) = std::sqrt(pivot);
        for (int i = j + 1; i < K; ++i) {
            double sum = matrix(i, j);
            for (int k = 0; k < j; ++k) sum -= factor(i, k) * factor(j, k);
            factor(i, j) = sum / factor(j, j);
        }
    }
    Matrix<K> factorInverse = Matrix<K>::Zero();
    for (int j = 0; j < K; ++j) {
        factorInverse(j, j) = 1 / factor(j, j);
        for (int i = j + 1; i < K; ++i) {
            double sum = 0;
            for (int k = j; k < i; ++k) sum -= factor(i, k) * factorInverse(k, j);
            factorInverse(i, j) = sum / factor(i, i);
        }
    }
    Matrix<K> inverse;
    for (int i = 0; i < K; ++i)
        for (int j = 0; j <= i; ++j) {
            double sum = 0;
            for (int k = i; k < K; ++k) sum += factorInverse(k, i) * factorInverse(k, j);
            inverse(i, j) = inverse(j, i) = sum;
        }
    return inverse;
}

template <int K>
struct ModelBlocks {
    Matrix<K> geneticCovariance;
    Matrix<K> geneticPrecision;
    // Animals whose records have the same noise share one residual precision matrix. The
    // shown weights are whole pounds, so there are a few thousand kinds at most, and the
    // matrices stay in the cache while the iteration streams over the animals.
    MatrixList<K> residualKinds;
    std::vector<int> residualKind;  // by animal
    // By group: the sum of its animals' residual precisions, with 1 on the diagonal of a
    // trait no animal of the group has a record of (its effect is then held at 0).
    MatrixList<K> groupBlock;

    explicit ModelBlocks(const AnimalModelInput& model)
        : geneticCovariance(model.geneticCovariance),
          geneticPrecision(inverseOf<K>(geneticCovariance)),
          residualKind(model.records.size()),
          groupBlock(at(model.groupCount), Matrix<K>::Zero()) {
        std::map<std::array<double, 2 * K + 1>, int> kindOfNoise;
        for (std::size_t i = 0; i < model.records.size(); ++i) {
            const auto [kind, added] =
                kindOfNoise.try_emplace(noiseOf(model, model.records[i]), static_cast<int>(residualKinds.size()));
            if (added) residualKinds.push_back(tarnwick::residualPrecision(model, model.records[i]));
            residualKind[i] = kind->second;
            if (model.group[i] != kNoGroup) groupBlock[at(model.group[i])] += residualPrecision(i);
        }
        for (Matrix<K>& block : groupBlock)
            for (int t = 0; t < K; ++t)
                if (block(t, t) == 0) block(t, t) = 1;
    }

    const Matrix<K>& residualPrecision(std::size_t animal) const {
        return residualKinds[static_cast<std::size_t>(residualKind[animal])];
    }

private:
    // What sets the residual precision of an animal's records: which traits it has records
    // of and their extra noise (-1 for a trait without a record).
    static std::array<double, 2 * K + 1> noiseOf(const AnimalModelInput& model, const ShownRecords& records) {
        std::array<double, 2 * K + 1> noise{};
        for (int k = 0; k < K; ++k) {
            const int trait = model.traits[at(k)];
            noise[at(k)] = records.has(trait) ? 1 : -1;
            noise[at(K + k)] = records.has(trait) ? records.extraVariance[at(trait)] : -1;
        }
        noise[2 * K] = records.extraBirthWeaningCovariance;
        return noise;
    }
};

// Calls work.template operator()<K>() with K the number of traits, 1 to 5.
template <typename Work>
auto withTraitCount(int traits, Work&& work) {
    switch (traits) {
        case 1:
            return work.template operator()<1>();
        case 2:
            return work.template operator()<2>();
        case 3:
            return work.template operator()<3>();
        case 4:
            return work.template operator()<4>();
        case 5:
            return work.template operator()<5>();
        default:
            throw std::invalid_argument("the model needs one to five traits");
    }
}

}  // namespace tarnwick::model
