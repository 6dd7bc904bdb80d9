// Breeding values against a direct dense solve of the mixed model equations, and their
// approximate accuracies against the exact ones from the inverse of those equations.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <map>
#include <optional>

#include "evaluation/animal_model.h"
#include "evaluation_fixture.h"

namespace tarnwick::testing {
namespace {

constexpr int K = kEvaluatedTraitCount;

// The mixed model equations written out in full: group effects first, then the breeding
// values, K unknowns each; A-inverse as the dense inverse of the tabular matrix of the genes
// as the simulation passes them on.
struct DenseEquations {
    Eigen::MatrixXd coefficients;
    Eigen::VectorXd rhs;
    int groups = 0;

    Eigen::Index animalUnknown(int animal, int trait) const { return (groups + animal) * K + trait; }
};

Eigen::MatrixXd matrixOf(const TraitMatrix& m) {
    Eigen::MatrixXd result(K, K);
    for (int r = 0; r < K; ++r)
        for (int c = 0; c < K; ++c) result(r, c) = m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return result;
}

DenseEquations denseEquations(const Evaluation& evaluation) {
    const PedigreeAnalysis& flock = evaluation.analysis;
    const int n = flock.pedigree.size();
    std::vector<int> traits(K);
    for (int t = 0; t < K; ++t) traits[static_cast<std::size_t>(t)] = t;
    int groupCount = 0;
    const std::vector<int> group = contemporaryGroups(flock, traits, groupCount);
    DenseEquations equations;
    equations.groups = groupCount;
    const Eigen::Index size = (equations.groups + n) * K;
    equations.coefficients = Eigen::MatrixXd::Zero(size, size);
    equations.rhs = Eigen::VectorXd::Zero(size);

    const Eigen::MatrixXd environmental = matrixOf(evaluation.environmentalCovariance);
    for (int i = 0; i < n; ++i) {
        const ShownRecords& shown = flock.sheep[static_cast<std::size_t>(i)].shown;
        std::vector<int> traits;
        for (int t = 0; t < K; ++t)
            if (shown.has(t)) traits.push_back(t);
        const Eigen::Index m = static_cast<Eigen::Index>(traits.size());
        if (m == 0) continue;
        Eigen::MatrixXd residual(m, m);
        Eigen::VectorXd y(m);
        for (Eigen::Index a = 0; a < m; ++a) {
            const int ta = traits[static_cast<std::size_t>(a)];
            y(a) = *shown.value[static_cast<std::size_t>(ta)];
            for (Eigen::Index b = 0; b < m; ++b) {
                const int tb = traits[static_cast<std::size_t>(b)];
                residual(a, b) = environmental(ta, tb);
                if (a == b) residual(a, b) += shown.extraVariance[static_cast<std::size_t>(ta)];
                if (ta + tb == kBirthWeight + kWeaningWeight && ta != tb)
                    residual(a, b) += shown.extraBirthWeaningCovariance;
            }
        }
        const Eigen::MatrixXd precision = residual.inverse();
        const Eigen::VectorXd weighted = precision * y;
        const Eigen::Index groupStart = group[static_cast<std::size_t>(i)] * K;
        for (Eigen::Index a = 0; a < m; ++a) {
            const Eigen::Index ga = groupStart + traits[static_cast<std::size_t>(a)];
            const Eigen::Index ia = equations.animalUnknown(i, traits[static_cast<std::size_t>(a)]);
            equations.rhs(ga) += weighted(a);
            equations.rhs(ia) += weighted(a);
            for (Eigen::Index b = 0; b < m; ++b) {
                const Eigen::Index gb = groupStart + traits[static_cast<std::size_t>(b)];
                const Eigen::Index ib = equations.animalUnknown(i, traits[static_cast<std::size_t>(b)]);
                equations.coefficients(ga, gb) += precision(a, b);
                equations.coefficients(ga, ib) += precision(a, b);
                equations.coefficients(ia, gb) += precision(a, b);
                equations.coefficients(ia, ib) += precision(a, b);
            }
        }
    }
    for (Eigen::Index u = 0; u < equations.groups * K; ++u)
        if (equations.coefficients(u, u) == 0) equations.coefficients(u, u) = 1;

    const Table tabular = tabularSimulatedRelationships(flock.pedigree);
    Eigen::MatrixXd relationship(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) relationship(i, j) = entryOf(tabular, i, j);
    const Eigen::MatrixXd relationshipInverse = relationship.inverse();
    const Eigen::MatrixXd geneticInverse = matrixOf(evaluation.geneticCovariance).inverse();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            equations.coefficients.block(equations.animalUnknown(i, 0), equations.animalUnknown(j, 0), K, K) +=
                relationshipInverse(i, j) * geneticInverse;
    return equations;
}

// The grouping rule on a hand-made flock, each sheep's group worked out by hand: flock, the
// sire's and the dam's flocks, sex and birth year, for sheep with a record of a trait used.
TEST(ContemporaryGroups, AreFlockCrossSexAndBirthYearOfTheRecordedSheep) {
    const auto born = [](int year) { return dayNumber(year, 4, 1); };
    struct Sheep {
        int flockID, sex, year, sire, dam;
        std::optional<int> recordedTrait;
        int expectedGroup;
    };
    const Sheep sheep[] = {
        {1, kSexRam, 2001, kUnknownParent, kUnknownParent, kBirthWeight, 0},
        {2, kSexEwe, 2001, kUnknownParent, kUnknownParent, kBirthWeight, 1},
        {1, kSexRam, 2003, 0, 1, kWeaningWeight, 2},
        {1, kSexRam, 2003, 0, 1, kBirthWeight, 2},               // the same cross, sex and year
        {1, kSexEwe, 2003, 0, 1, kBirthWeight, 3},               // another sex
        {1, kSexRam, 2004, 0, 1, kBirthWeight, 4},               // another year
        {1, kSexRam, 2003, 0, 1, std::nullopt, kNoGroup},        // no record
        {1, kSexRam, 2003, 0, kUnknownParent, kBirthWeight, 5},  // an unknown dam is a cross of its own
        {3, kSexRam, 2003, 0, 1, kBirthWeight, 6},               // another flock of its own
        {1, kSexRam, 2003, 0, 1, kFleeceWeight, kNoGroup},       // a record of a trait not evaluated
    };
    PedigreeAnalysis flock;
    std::vector<int> sires, dams;
    for (const Sheep& s : sheep) {
        HeldSheep held;
        held.flockID = s.flockID;
        held.sex = s.sex;
        held.birthdate = born(s.year);
        if (s.recordedTrait) held.shown.value[static_cast<std::size_t>(*s.recordedTrait)] = 10.0;
        flock.sheep.push_back(held);
        sires.push_back(s.sire);
        dams.push_back(s.dam);
    }
    flock.pedigree = Pedigree::fromParents(sires, dams);
    int groupCount = 0;
    const std::vector<int> groups =
        contemporaryGroups(flock, {kBirthWeight, kWeaningWeight, kYearlingWeight, kMatureWeight}, groupCount);
    ASSERT_EQ(groups.size(), std::size(sheep));
    for (std::size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i], sheep[i].expectedGroup) << "sheep " << i;
    EXPECT_EQ(groupCount, 7);
}

// A small farm: the founders of a new project (one ram and ten ewes each of Dorset and
// Finnsheep) run for three years; a couple of hundred sheep, with records of every trait
// and sheep still too young for some.
class SmallFarmEvaluation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SimulatedFarm farm(31);
        ASSERT_TRUE(farm.loaded);
        ASSERT_TRUE(farm.run(16));
        records = std::make_unique<FlockRecords>(farm.records());
        genetics = farm.session.genetics;
        // Solved well past the default stopping point (a relative residual of 1e-8, which
        // leaves EBVs a few millionths of a pound from the solution here), so that what is
        // compared is the equations, not where the iteration stops.
        EvaluationSettings settings;
        settings.tolerance = 1e-11;
        settings.accuracies = AccuracyMethod::Approximate;
        EvaluationOutcome outcome = evaluateFlock(*records, genetics, settings);
        ASSERT_TRUE(outcome.result) << outcome.problem;
        evaluation = std::make_unique<Evaluation>(std::move(*outcome.result));
        settings.accuracies = AccuracyMethod::Exact;
        outcome = evaluateFlock(*records, genetics, settings);
        ASSERT_TRUE(outcome.result) << outcome.problem;
        exactEvaluation = std::make_unique<Evaluation>(std::move(*outcome.result));
        const DenseEquations equations = denseEquations(*evaluation);
        groups = equations.groups;
        inverse = std::make_unique<Eigen::MatrixXd>(equations.coefficients.inverse());
        solution = std::make_unique<Eigen::VectorXd>(equations.coefficients.ldlt().solve(equations.rhs));
    }
    static void TearDownTestSuite() {
        records.reset();
        evaluation.reset();
        exactEvaluation.reset();
        inverse.reset();
        solution.reset();
    }

    static const SheepEvaluation& result(int i) { return evaluation->results[static_cast<std::size_t>(i)]; }
    static Eigen::Index unknown(int animal, int trait) { return (groups + animal) * K + trait; }

    static inline std::unique_ptr<FlockRecords> records;
    static inline GeneticParameters genetics;
    static inline std::unique_ptr<Evaluation> evaluation;  // with approximate accuracies
    static inline std::unique_ptr<Evaluation> exactEvaluation;
    static inline std::unique_ptr<Eigen::MatrixXd> inverse;
    static inline std::unique_ptr<Eigen::VectorXd> solution;
    static inline int groups = 0;
};

TEST_F(SmallFarmEvaluation, TheFixtureHasEveryKindOfRecordAndGaps) {
    const int n = evaluation->size();
    EXPECT_GT(n, 150);
    EXPECT_LT(n, 300);
    for (int trait = 0; trait < K; ++trait) {
        int recorded = 0;
        for (int i = 0; i < n; ++i) recorded += evaluation->sheep(i).shown.has(trait);
        EXPECT_GT(recorded, 20) << trait;
        if (trait != kBirthWeight) {
            EXPECT_LT(recorded, n) << trait;
        }
    }
    EXPECT_TRUE(evaluation->solver.converged);
}

TEST_F(SmallFarmEvaluation, BreedingValuesAgreeWithTheDenseSolve) {
    double largest = 0;
    for (int i = 0; i < evaluation->size(); ++i)
        for (int t = 0; t < K; ++t)
            largest =
                std::max(largest, std::abs(result(i).ebv[static_cast<std::size_t>(t)] - (*solution)(unknown(i, t))));
    EXPECT_LT(largest, 1e-6);
}

// The exact accuracy from the prediction error variance w' PEV w of a combination w of the
// traits, PEV being the sheep's block of the inverse of the equations.
double exactAccuracy(const Eigen::MatrixXd& inverse, Eigen::Index first, const Eigen::VectorXd& w,
                     const Eigen::MatrixXd& genetic, double varianceMultiple) {
    const double error = w.dot(inverse.block(first, first, K, K) * w);
    return std::sqrt(std::max(0.0, 1 - error / (varianceMultiple * w.dot(genetic * w))));
}

TEST_F(SmallFarmEvaluation, ApproximateAccuraciesStayCloseToTheExactOnes) {
    const Eigen::MatrixXd genetic = matrixOf(evaluation->geneticCovariance);
    Eigen::VectorXd indexWeights(K);
    for (int t = 0; t < K; ++t) indexWeights(t) = evaluation->indexWeights.dollarsPerPound[static_cast<std::size_t>(t)];
    ASSERT_GT(indexWeights.norm(), 0);
    double sumError = 0, largestError = 0, largestIndexError = 0;
    for (int i = 0; i < evaluation->size(); ++i) {
        const double variance = evaluation->analysis.geneticVarianceMultiple[static_cast<std::size_t>(i)];
        for (int t = 0; t < K; ++t) {
            const double exact =
                exactAccuracy(*inverse, unknown(i, 0), Eigen::VectorXd::Unit(K, t), genetic, variance);
            const double error = std::abs(result(i).accuracy[static_cast<std::size_t>(t)] - exact);
            sumError += error;
            largestError = std::max(largestError, error);
        }
        const double exactIndex = exactAccuracy(*inverse, unknown(i, 0), indexWeights, genetic, variance);
        largestIndexError = std::max(largestIndexError, std::abs(result(i).indexAccuracy - exactIndex));
    }
    // Measured: 0.038 on average and 0.26 at most, for the founder ram of the Finnsheep,
    // whose lambs are whole contemporary groups and whose value no record can tell.
    EXPECT_LT(sumError / (evaluation->size() * K), 0.05);
    EXPECT_LT(largestError, 0.3);
    EXPECT_LT(largestIndexError, 0.3);
}

TEST_F(SmallFarmEvaluation, ExactPredictionErrorsAreTheBlocksOfTheInverse) {
    const Eigen::MatrixXd genetic = matrixOf(evaluation->geneticCovariance);
    const Evaluation& exact = *exactEvaluation;
    double largestError = 0, largestAccuracyError = 0;
    for (int i = 0; i < exact.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Eigen::MatrixXd error = matrixOf(exact.predictionErrorVariance[at]);
        largestError = std::max(largestError, (error - inverse->block(unknown(i, 0), unknown(i, 0), K, K)).norm());
        const double variance = exact.analysis.geneticVarianceMultiple[at];
        for (int t = 0; t < K; ++t) {
            const double accuracy = exactAccuracy(*inverse, unknown(i, 0), Eigen::VectorXd::Unit(K, t), genetic, variance);
            largestAccuracyError =
                std::max(largestAccuracyError, std::abs(exact.results[at].accuracy[static_cast<std::size_t>(t)] - accuracy));
        }
    }
    EXPECT_LT(largestError, 1e-9);
    // The square root magnifies the rounding near an accuracy of 0.
    EXPECT_LT(largestAccuracyError, 1e-6);
}

// The farm's litter sizes: the approximation against the exact accuracies. It never flatters
// by much: measured, 0.014 at most. It undersells founder ewes of these small flocks, whose
// lambings it puts in the one group most of them fall in, where few other ewes are: 0.065 on
// average, up to 0.41 (on the selection farms its error variance is within 2 % of the exact
// one in every band).
TEST_F(SmallFarmEvaluation, ApproximateLitterSizeAccuraciesDoNotFlatter) {
    const LitterSizeEvaluation& approximate = evaluation->litterSize;
    const LitterSizeEvaluation& exact = exactEvaluation->litterSize;
    ASSERT_GT(exact.records, 20);
    ASSERT_EQ(approximate.ebv, exact.ebv);
    double sumError = 0, mostFlattered = 0;
    for (std::size_t i = 0; i < exact.accuracy.size(); ++i) {
        sumError += std::abs(approximate.accuracy[i] - exact.accuracy[i]);
        mostFlattered = std::max(mostFlattered, approximate.accuracy[i] - exact.accuracy[i]);
    }
    EXPECT_LT(sumError / static_cast<double>(exact.accuracy.size()), 0.075);
    EXPECT_LT(mostFlattered, 0.05);
}

// Four rams used for three years, ten lambs each a year by unrelated ewes, one contemporary
// group a year: the lambs compare each ram with the other three, whose mean no record tells,
// however many lambs they have. The approximation once put these rams' prediction error at
// 0.79 of the exact one (an accuracy of 0.77 where the exact one is 0.69).
TEST(PredictionErrorApproximation, RamsOfFewSiresAGroupAreNoMoreAccurateThanTheyAre) {
    constexpr int kRams = 4, kEwes = 40, kYears = 3, kLambsAYear = 10;
    std::vector<int> sire(kRams + kEwes, kUnknownParent), dam(kRams + kEwes, kUnknownParent);
    std::vector<int> group(kRams + kEwes, kNoGroup);
    for (int year = 0; year < kYears; ++year)
        for (int ram = 0; ram < kRams; ++ram)
            for (int lamb = 0; lamb < kLambsAYear; ++lamb) {
                sire.push_back(ram);
                dam.push_back(kRams + (ram * kLambsAYear + lamb) % kEwes);
                group.push_back(year);
            }
    const Pedigree pedigree = Pedigree::fromParents(sire, dam);
    const int n = pedigree.size();
    std::vector<double> mendelian(static_cast<std::size_t>(n), 1.0), variance(static_cast<std::size_t>(n), 1.0);
    std::vector<ShownRecords> records(static_cast<std::size_t>(n));
    for (int i = kRams + kEwes; i < n; ++i) {
        mendelian[static_cast<std::size_t>(i)] = 0.5;
        records[static_cast<std::size_t>(i)].value[0] = 0;
    }
    AnimalModelInput model;
    model.traits = {0};
    model.geneticCovariance = Eigen::MatrixXd::Constant(1, 1, 1.0);
    model.environmentalCovariance = Eigen::MatrixXd::Constant(1, 1, 3.0);
    model.pedigree = &pedigree;
    model.mendelianVariance = mendelian;
    model.geneticVarianceMultiple = variance;
    model.records = records;
    model.group = group;
    model.groupCount = kYears;
    const std::vector<TraitMatrix> approximate = approximatePredictionErrorVariances(model);

    // Group effects first, then the breeding values; records of residual variance 3.
    Eigen::MatrixXd equations = Eigen::MatrixXd(inverseRelationshipMatrix(pedigree, mendelian));
    equations.conservativeResize(n + kYears, n + kYears);
    equations.rightCols(kYears).setZero();
    equations.bottomRows(kYears).setZero();
    for (int i = kRams + kEwes; i < n; ++i)
        for (const int a : {i, n + group[static_cast<std::size_t>(i)]})
            for (const int b : {i, n + group[static_cast<std::size_t>(i)]}) equations(a, b) += 1.0 / 3;
    const Eigen::MatrixXd inverse = equations.inverse();
    for (int ram = 0; ram < kRams; ++ram) {
        const double exact = inverse(ram, ram);
        // Measured: 0.97 of the exact error, an accuracy of 0.70.
        EXPECT_NEAR(approximate[static_cast<std::size_t>(ram)][0][0] / exact, 1.0, 0.15) << ram;
    }
}

}  // namespace
}  // namespace tarnwick::testing
