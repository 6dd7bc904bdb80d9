#pragma once
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include <Eigen/Dense>
#include <Eigen/SparseCore>

#include "evaluation/flock_records.h"
#include "evaluation/pedigree.h"

// The multi-trait animal model: y = Xb + Za + e, with one fixed effect per contemporary
// group and trait, additive genetic values a ~ N(0, A (x) G) and residuals e whose
// covariance within an animal is the environmental covariance of its recorded traits plus
// the extra noise of what was shown (rounding, the weighing behind the weaning record).
namespace tarnwick {

using Eigen::MatrixXd;
// A matrix or vector over the evaluated traits: at most five, so kept on the stack.
using TraitBlock = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, kEvaluatedTraitCount, kEvaluatedTraitCount>;
using TraitColumn = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, kEvaluatedTraitCount, 1>;

inline constexpr int kNoGroup = -1;

struct AnimalModelInput {
    std::vector<int> traits;           // the evaluated traits in trait order; K = their number
    MatrixXd geneticCovariance;        // K x K
    MatrixXd environmentalCovariance;  // K x K
    const Pedigree* pedigree = nullptr;
    // Of each animal, as fractions and multiples of the genetic covariance: the variance of its
    // Mendelian sampling term and its whole genetic variance.
    std::span<const double> mendelianVariance;
    std::span<const double> geneticVarianceMultiple;
    std::span<const ShownRecords> records;  // by pedigree position
    std::vector<int> group;  // contemporary group of each animal; kNoGroup without records
    int groupCount = 0;
    // For the prediction errors: groups whose sheep have the same parents' level to compare
    // with (the contemporary groups when empty).
    std::vector<int> levelGroup;
    int levelGroupCount = 0;
};

// The inverse of the relationship matrix T D T' by Henderson's rules, with the Mendelian
// sampling variances D given (with the inbreeding in them, Quaas, 1976, it is A's inverse).
Eigen::SparseMatrix<double> inverseRelationshipMatrix(const Pedigree& pedigree, std::span<const double> mendelian);

// The residual precision of one animal's records: the inverse of their residual covariance
// matrix, placed in a K x K matrix with zeros for traits without a record.
TraitBlock residualPrecision(const AnimalModelInput& model, const ShownRecords& records);

// The record of each evaluated trait (0 where there is none).
TraitColumn recordVector(const AnimalModelInput& model, const ShownRecords& records);

struct SolverSettings {
    double tolerance = 1e-7;
    int maxIterations = 5000;
    std::function<void(int iteration, double relativeResidual)> onIteration;
    std::stop_token stop;
};

struct AnimalModelSolution {
    MatrixXd breedingValues;  // K x animals
    MatrixXd groupEffects;    // K x groups
    int iterations = 0;
    double relativeResidual = 0;
    bool converged = false;
    bool cancelled = false;
    int unknowns = 0;
};

// Solves the mixed model equations by conjugate gradients preconditioned with symmetric
// block Gauss-Seidel over K x K blocks, one per animal and per contemporary group, in
// pedigree order. The coefficient matrix is never formed: its products are taken from
// A-inverse (sparse), G-inverse and each animal's residual precision. Stops once the
// residual is at most tolerance times the right-hand side.
AnimalModelSolution solveAnimalModel(const AnimalModelInput& model, const SolverSettings& settings);

// Approximate prediction error covariance matrices of every animal's breeding values (the
// evaluated traits' rows and columns at their trait positions, zeros elsewhere), from the
// information of its own records (less what its contemporary group's effect takes), of its
// progeny and of its parents, passed up and down the pedigree once (after Misztal and
// Wiggans, 1988, and Meyer, 1989, in matrix form for several traits). Empty when stopped.
std::vector<TraitMatrix> approximatePredictionErrorVariances(const AnimalModelInput& model,
                                                             const std::stop_token& stop = {});

// The exact prediction error covariance matrices, laid out as the approximate ones: each
// animal's block of the inverse of the mixed model equations, from their sparse Cholesky
// factor. Its work grows with the fill-in of the factor, far faster than the flock. Empty when
// stopped; throws std::domain_error when the equations are not positive definite.
std::vector<TraitMatrix> exactPredictionErrorVariances(const AnimalModelInput& model,
                                                       const std::stop_token& stop = {});

}  // namespace tarnwick
