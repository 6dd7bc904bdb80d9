// Exact prediction error (co)variances: each animal's K x K block of the inverse of the mixed
// model equations, from the selected inverse of their sparse Cholesky factor.
#include <vector>

#include "evaluation/animal_model.h"
#include "evaluation/model_blocks.h"
#include "evaluation/selected_inverse.h"

namespace tarnwick {
namespace {

using model::at;
using model::Matrix;
using model::ModelBlocks;

// The coefficient matrix, group effects first and then the animals, K unknowns each, its
// lower triangle.
template <int K>
class Equations {
public:
    explicit Equations(const AnimalModelInput& model) : groups_(model.groupCount) {
        const ModelBlocks<K> blocks(model);
        const Eigen::SparseMatrix<double> relationship =
            inverseRelationshipMatrix(*model.pedigree, model.mendelianVariance);
        for (int g = 0; g < groups_; ++g) add(g, g, blocks.groupBlock[at(g)]);
        for (int column = 0; column < relationship.outerSize(); ++column)
            for (Eigen::SparseMatrix<double>::InnerIterator e(relationship, column); e; ++e)
                if (e.row() >= column)
                    add(groups_ + static_cast<int>(e.row()), groups_ + column, e.value() * blocks.geneticPrecision);
        for (std::size_t i = 0; i < model.records.size(); ++i) {
            const int animal = groups_ + static_cast<int>(i);
            add(animal, animal, blocks.residualPrecision(i));
            if (model.group[i] != kNoGroup) add(animal, model.group[i], blocks.residualPrecision(i));
        }
    }

    Eigen::SparseMatrix<double> matrix(int animals) const {
        const Eigen::Index size = static_cast<Eigen::Index>(K) * (groups_ + animals);
        Eigen::SparseMatrix<double> result(size, size);
        result.setFromTriplets(entries_.begin(), entries_.end());
        return result;
    }

    Eigen::Index unknown(int animal, int trait) const { return static_cast<Eigen::Index>(K) * (groups_ + animal) + trait; }

private:
    // A block at (row, column) of blocks, row >= column: the lower triangle of it on the diagonal.
    void add(int row, int column, const Matrix<K>& block) {
        for (int a = 0; a < K; ++a)
            for (int b = 0; b < K; ++b)
                if ((row > column || a >= b) && block(a, b) != 0)
                    entries_.emplace_back(K * row + a, K * column + b, block(a, b));
    }

    int groups_;
    std::vector<Eigen::Triplet<double>> entries_;
};

template <int K>
std::vector<TraitMatrix> exact(const AnimalModelInput& model, const std::stop_token& stop) {
    const Equations<K> equations(model);
    const int animals = static_cast<int>(model.records.size());
    const SelectedInverse inverse(equations.matrix(animals), stop);
    if (!inverse.complete()) return {};
    std::vector<TraitMatrix> result(at(animals), TraitMatrix{});
    for (int i = 0; i < animals; ++i)
        for (int a = 0; a < K; ++a)
            for (int b = 0; b < K; ++b)
                result[at(i)][at(model.traits[at(a)])][at(model.traits[at(b)])] =
                    inverse(equations.unknown(i, a), equations.unknown(i, b));
    return result;
}

}  // namespace

std::vector<TraitMatrix> exactPredictionErrorVariances(const AnimalModelInput& model, const std::stop_token& stop) {
    return model::withTraitCount(static_cast<int>(model.traits.size()),
                                 [&]<int K>() { return exact<K>(model, stop); });
}

}  // namespace tarnwick
