#include "evaluation/animal_model.h"

#include <array>
#include <cmath>

#include "evaluation/model_blocks.h"
#include "evaluation/relationships.h"
#include "genetics/traits.h"

namespace tarnwick {
namespace {

using model::at;
using model::Columns;
using model::Matrix;
using model::MatrixList;
using model::ModelBlocks;
using model::Vector;

// The unknowns of the equations, or any vector of their size: breeding values (K x animals)
// and contemporary group effects (K x groups) side by side.
template <int K>
struct Unknowns {
    Columns<K> animals, groups;

    static Unknowns zero(Eigen::Index animalCount, Eigen::Index groupCount) {
        return {Columns<K>::Zero(K, animalCount), Columns<K>::Zero(K, groupCount)};
    }
};

// The mixed model equations C x = b, with x the breeding values (K x animals, in pedigree
// order) and the group effects (K x groups), taken groups first. C = E + E' - D, with D its
// K x K diagonal blocks and E its lower block triangle with D. Preconditioned by symmetric
// block Gauss-Seidel, M = E D^-1 E', the conjugate gradients run on the equivalent system
// B y = E^-1 b with B = E^-1 C E^-T and x = E^-T y, preconditioned by D (Eisenstat's trick):
// B p = t + E^-1 (p - D t) with t = E^-T p costs one backward and one forward sweep over
// the animals, hardly more than one product with C, and the sweeps carry information along
// the whole pedigree in every iteration.
template <int K>
class MixedModelEquations {
public:
    explicit MixedModelEquations(const AnimalModelInput& model)
        : blocks_(model),
          group_(model.group),
          n_(static_cast<Eigen::Index>(model.records.size())),
          groups_(model.groupCount),
          rhs_(Unknowns<K>::zero(n_, groups_)) {
        const Eigen::SparseMatrix<double> inverse = inverseRelationshipMatrix(*model.pedigree, model.mendelianVariance);
        earlier_ = inverse.triangularView<Eigen::StrictlyUpper>();
        diagonal_ = inverse.diagonal();
        animalInverse_.reserve(static_cast<std::size_t>(n_));
        for (Eigen::Index i = 0; i < n_; ++i) {
            const auto a = static_cast<std::size_t>(i);
            rhs_.animals.col(i) = blocks_.residualPrecision(a) * recordVector(model, model.records[a]);
            if (group_[a] != kNoGroup) rhs_.groups.col(group_[a]) += rhs_.animals.col(i);
            animalBlock_.push_back(blocks_.residualPrecision(a) + diagonal_(i) * blocks_.geneticPrecision);
            animalInverse_.push_back(model::inverseOf<K>(animalBlock_.back()));
        }
        for (const Matrix<K>& block : blocks_.groupBlock) groupInverse_.push_back(model::inverseOf<K>(block));
    }

    const Unknowns<K>& rhs() const { return rhs_; }
    Eigen::Index animals() const { return n_; }
    Eigen::Index groups() const { return groups_; }

    // w = E^-1 v.
    void forward(const Unknowns<K>& v, Unknowns<K>& w) const {
        for (Eigen::Index g = 0; g < groups_; ++g)
            w.groups.col(g).noalias() = groupInverse_[static_cast<std::size_t>(g)] * v.groups.col(g);
        for (Eigen::Index i = 0; i < n_; ++i) w.animals.col(i) = forwardAt(i, v, w);
    }

    // p = z + beta p, then t = E^-T p and off = p - D t. With beta 0 and z = p, t = E^-T p.
    // Each t is added into the sums of the animals before it that it is linked to (parents
    // and mates) as soon as it is known: those sums are few and often used, so they stay in
    // the cache, where gathering from the later animals (all the progeny) would not.
    void backward(const Unknowns<K>& z, double beta, Unknowns<K>& p, Unknowns<K>& t, Unknowns<K>& off) const {
        off.animals.setZero();
        off.groups.setZero();
        for (Eigen::Index i = n_ - 1; i >= 0; --i) {
            const auto a = static_cast<std::size_t>(i);
            p.animals.col(i) = z.animals.col(i) + beta * p.animals.col(i);
            off.animals.col(i) = blocks_.geneticPrecision * off.animals.col(i);
            t.animals.col(i).noalias() = animalInverse_[a] * (p.animals.col(i) - off.animals.col(i));
            for (Eigen::SparseMatrix<double>::InnerIterator e(earlier_, i); e; ++e)
                off.animals.col(e.index()).noalias() += e.value() * t.animals.col(i);
            if (group_[a] != kNoGroup)
                off.groups.col(group_[a]).noalias() += blocks_.residualPrecision(a) * t.animals.col(i);
        }
        for (Eigen::Index g = 0; g < groups_; ++g) {
            p.groups.col(g) = z.groups.col(g) + beta * p.groups.col(g);
            t.groups.col(g).noalias() =
                groupInverse_[static_cast<std::size_t>(g)] * (p.groups.col(g) - off.groups.col(g));
        }
    }

    // q = B p = t + E^-1 off, with w the forward sweep's result; gives p'q.
    double product(const Unknowns<K>& p, const Unknowns<K>& t, const Unknowns<K>& off, Unknowns<K>& w,
                   Unknowns<K>& q) const {
        double sum = 0;
        for (Eigen::Index g = 0; g < groups_; ++g) {
            w.groups.col(g).noalias() = groupInverse_[static_cast<std::size_t>(g)] * off.groups.col(g);
            q.groups.col(g) = t.groups.col(g) + w.groups.col(g);
            sum += p.groups.col(g).dot(q.groups.col(g));
        }
        for (Eigen::Index i = 0; i < n_; ++i) {
            w.animals.col(i) = forwardAt(i, off, w);
            q.animals.col(i) = t.animals.col(i) + w.animals.col(i);
            sum += p.animals.col(i).dot(q.animals.col(i));
        }
        return sum;
    }

    // y += alpha p, r -= alpha q, z = D r; gives r'z.
    double step(double alpha, const Unknowns<K>& p, const Unknowns<K>& q, Unknowns<K>& y, Unknowns<K>& r,
                Unknowns<K>& z) const {
        double rz = 0;
        for (Eigen::Index i = 0; i < n_; ++i) {
            const auto a = static_cast<std::size_t>(i);
            y.animals.col(i) += alpha * p.animals.col(i);
            r.animals.col(i) -= alpha * q.animals.col(i);
            z.animals.col(i).noalias() = animalBlock_[a] * r.animals.col(i);
            rz += r.animals.col(i).dot(z.animals.col(i));
        }
        for (Eigen::Index g = 0; g < groups_; ++g) {
            y.groups.col(g) += alpha * p.groups.col(g);
            r.groups.col(g) -= alpha * q.groups.col(g);
            z.groups.col(g).noalias() = blocks_.groupBlock[static_cast<std::size_t>(g)] * r.groups.col(g);
            rz += r.groups.col(g).dot(z.groups.col(g));
        }
        return rz;
    }

    // ||E r||: the residual of the equations C x = b for the residual r of B y = E^-1 b.
    double residualNorm(const Unknowns<K>& r) const {
        double sum = 0;
        for (Eigen::Index g = 0; g < groups_; ++g)
            sum += (blocks_.groupBlock[static_cast<std::size_t>(g)] * r.groups.col(g)).squaredNorm();
        for (Eigen::Index i = 0; i < n_; ++i) {
            const auto a = static_cast<std::size_t>(i);
            Vector<K> earlier = diagonal_(i) * r.animals.col(i);
            for (Eigen::SparseMatrix<double>::InnerIterator e(earlier_, i); e; ++e)
                earlier.noalias() += e.value() * r.animals.col(e.index());
            Vector<K> v = blocks_.geneticPrecision * earlier + blocks_.residualPrecision(a) * r.animals.col(i);
            if (group_[a] != kNoGroup) v.noalias() += blocks_.residualPrecision(a) * r.groups.col(group_[a]);
            sum += v.squaredNorm();
        }
        return std::sqrt(sum);
    }

private:
    // The forward sweep at one animal: D_i^-1 (v_i - W_i w_g - G^-1 sum over earlier j of A^ij w_j).
    Vector<K> forwardAt(Eigen::Index i, const Unknowns<K>& v, const Unknowns<K>& w) const {
        const auto a = static_cast<std::size_t>(i);
        Vector<K> earlier = Vector<K>::Zero();
        for (Eigen::SparseMatrix<double>::InnerIterator e(earlier_, i); e; ++e)
            earlier.noalias() += e.value() * w.animals.col(e.index());
        Vector<K> rest = v.animals.col(i) - blocks_.geneticPrecision * earlier;
        if (group_[a] != kNoGroup) rest.noalias() -= blocks_.residualPrecision(a) * w.groups.col(group_[a]);
        return animalInverse_[a] * rest;
    }

    ModelBlocks<K> blocks_;
    std::vector<int> group_;
    Eigen::Index n_, groups_;
    Unknowns<K> rhs_;
    Eigen::SparseMatrix<double> earlier_;  // column i: the animals before i linked to it
    Eigen::VectorXd diagonal_;
    // D_i, kept whole although it is a sum of two blocks: one product instead of two per animal
    // in every iteration's step.
    MatrixList<K> animalBlock_;
    MatrixList<K> animalInverse_, groupInverse_;
};

constexpr int kResidualCheckInterval = 8;

template <int K>
AnimalModelSolution conjugateGradients(const AnimalModelInput& model, const SolverSettings& settings) {
    const MixedModelEquations<K> equations(model);
    const Eigen::Index n = equations.animals(), groups = equations.groups();
    AnimalModelSolution solution;
    solution.unknowns = static_cast<int>(K * (n + groups));
    const double rhsNorm = std::sqrt(equations.rhs().animals.squaredNorm() + equations.rhs().groups.squaredNorm());
    Unknowns<K> y = Unknowns<K>::zero(n, groups), r = y, z = y, p = y, q = y, t = y, off = y, w = y;
    equations.forward(equations.rhs(), r);
    double rz = equations.step(0, p, q, y, r, z);
    double beta = 0;
    solution.relativeResidual = 1;
    solution.converged = rhsNorm == 0;
    while (!solution.converged && solution.iterations < settings.maxIterations) {
        if (settings.stop.stop_requested()) {
            solution.cancelled = true;
            break;
        }
        equations.backward(z, beta, p, t, off);
        const double alpha = rz / equations.product(p, t, off, w, q);
        const double rzNext = equations.step(alpha, p, q, y, r, z);
        ++solution.iterations;
        // The true residual costs half a sweep: it is looked at every few iterations.
        if (solution.iterations % kResidualCheckInterval == 0) {
            solution.relativeResidual = equations.residualNorm(r) / rhsNorm;
            if (!std::isfinite(solution.relativeResidual)) break;
            solution.converged = solution.relativeResidual <= settings.tolerance;
        }
        if (settings.onIteration) settings.onIteration(solution.iterations, solution.relativeResidual);
        beta = rzNext / rz;
        rz = rzNext;
    }
    if (!solution.converged && !solution.cancelled) solution.relativeResidual = equations.residualNorm(r) / rhsNorm;
    Unknowns<K> x = y, direction = y;
    equations.backward(y, 0, direction, x, off);
    solution.breedingValues = std::move(x.animals);
    solution.groupEffects = std::move(x.groups);
    return solution;
}

}  // namespace

Eigen::SparseMatrix<double> inverseRelationshipMatrix(const Pedigree& pedigree, std::span<const double> mendelian) {
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(at(pedigree.size()) * 9);
    for (int i = 0; i < pedigree.size(); ++i) {
        const double precision = 1 / mendelian[at(i)];
        entries.emplace_back(i, i, precision);
        for (const int parent : {pedigree.sire(i), pedigree.dam(i)}) {
            if (parent == kUnknownParent) continue;
            entries.emplace_back(i, parent, -precision / 2);
            entries.emplace_back(parent, i, -precision / 2);
            for (const int other : {pedigree.sire(i), pedigree.dam(i)})
                if (other != kUnknownParent) entries.emplace_back(parent, other, precision / 4);
        }
    }
    Eigen::SparseMatrix<double> inverse(pedigree.size(), pedigree.size());
    inverse.setFromTriplets(entries.begin(), entries.end());
    return inverse;
}

TraitBlock residualPrecision(const AnimalModelInput& model, const ShownRecords& records) {
    const auto traitCount = static_cast<Eigen::Index>(model.traits.size());
    std::array<Eigen::Index, kEvaluatedTraitCount> recorded{};  // positions among the evaluated traits
    Eigen::Index m = 0;
    for (Eigen::Index k = 0; k < traitCount; ++k)
        if (records.has(model.traits[static_cast<std::size_t>(k)])) recorded[static_cast<std::size_t>(m++)] = k;
    TraitBlock precision = TraitBlock::Zero(traitCount, traitCount);
    if (m == 0) return precision;

    TraitBlock covariance(m, m);
    for (Eigen::Index a = 0; a < m; ++a)
        for (Eigen::Index b = 0; b < m; ++b) {
            const Eigen::Index first = recorded[static_cast<std::size_t>(a)],
                               second = recorded[static_cast<std::size_t>(b)];
            const int firstTrait = model.traits[static_cast<std::size_t>(first)];
            const int secondTrait = model.traits[static_cast<std::size_t>(second)];
            double value = model.environmentalCovariance(first, second);
            if (a == b) value += records.extraVariance[at(firstTrait)];
            if ((firstTrait == kBirthWeight && secondTrait == kWeaningWeight) ||
                (firstTrait == kWeaningWeight && secondTrait == kBirthWeight))
                value += records.extraBirthWeaningCovariance;
            covariance(a, b) = value;
        }
    const TraitBlock inverse = covariance.llt().solve(TraitBlock::Identity(m, m));
    for (Eigen::Index a = 0; a < m; ++a)
        for (Eigen::Index b = 0; b < m; ++b)
            precision(recorded[static_cast<std::size_t>(a)], recorded[static_cast<std::size_t>(b)]) = inverse(a, b);
    return precision;
}

TraitColumn recordVector(const AnimalModelInput& model, const ShownRecords& records) {
    TraitColumn y = TraitColumn::Zero(static_cast<Eigen::Index>(model.traits.size()));
    for (std::size_t k = 0; k < model.traits.size(); ++k)
        if (records.has(model.traits[k])) y(static_cast<Eigen::Index>(k)) = *records.value[at(model.traits[k])];
    return y;
}

AnimalModelSolution solveAnimalModel(const AnimalModelInput& model, const SolverSettings& settings) {
    return model::withTraitCount(static_cast<int>(model.traits.size()),
                                 [&]<int K>() { return conjugateGradients<K>(model, settings); });
}

}  // namespace tarnwick
