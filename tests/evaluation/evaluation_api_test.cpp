// What a window builds on: progress and stopping, index weights changed after the fact,
// trend tables, and the evaluation of flocks with nothing or no model to evaluate.
#include <gtest/gtest.h>

#include <numeric>
#include <stop_token>

#include "evaluation/flock_summaries.h"
#include "evaluation_fixture.h"
#include "support/session_fixture.h"

namespace tarnwick::testing {
namespace {

class EvaluationApiTest : public ::testing::Test {
protected:
    // A failure here is reported against the whole suite; the one farm, seeded with 64 and run for
    // 20 periods, is shared by every test below rather than simulated again for each.
    static void SetUpTestSuite() {
        farm = std::make_unique<SimulatedFarm>(64);
        ASSERT_TRUE(farm->run(20));
    }
    static void TearDownTestSuite() { farm.reset(); }

    // Each call opens its own read-only connection to the working copy, so no test can change the
    // farm's tables, and each returns a fresh Evaluation that a test may alter (as
    // applyIndexWeights does) without touching the others.
    static EvaluationOutcome evaluate(const EvaluationSettings& settings = {}, const EvaluationHooks& hooks = {}) {
        Database reader = Database::OpenReadOnly(farm->session.paths.workingCopyPath);
        return evaluateProject(reader, farm->session.genetics, settings, hooks);
    }

    static inline std::unique_ptr<SimulatedFarm> farm;
};

TEST_F(EvaluationApiTest, ProgressIsToldStepByStepAndTheWorkCanBeStopped) {
    std::vector<EvaluationStep> steps;
    int iterations = 0;
    EvaluationHooks hooks;
    hooks.progress = [&](const EvaluationProgress& progress) {
        // The callback fires many times per step, so a step is pushed only when it differs from
        // the last one; the list then records each step once, in the order the steps were entered.
        if (steps.empty() || steps.back() != progress.step) steps.push_back(progress.step);
        // The largest iteration reported during the breeding-value solve must equal the count the
        // solver returns, so the last iteration is always reported.
        if (progress.step == EvaluationStep::BreedingValues) iterations = std::max(iterations, progress.iteration);
        EXPECT_GE(progress.fraction, 0);
        EXPECT_LE(progress.fraction, 1);
    };
    const EvaluationOutcome finished = evaluate({}, hooks);
    ASSERT_TRUE(finished.result) << finished.problem;
    EXPECT_EQ(steps, (std::vector<EvaluationStep>{EvaluationStep::Reading, EvaluationStep::Pedigree,
                                                  EvaluationStep::BreedingValues, EvaluationStep::Accuracies,
                                                  EvaluationStep::Reproduction}));
    EXPECT_EQ(iterations, finished.result->solver.iterations);

    std::stop_source stopper;
    hooks.stop = stopper.get_token();
    hooks.progress = [&](const EvaluationProgress& progress) {
        // The stop is requested from inside the callback, at the third solver iteration, so the
        // request arrives while the solve is still running.
        if (progress.iteration == 3) stopper.request_stop();
    };
    const EvaluationOutcome stopped = evaluate({}, hooks);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.result.has_value());
    // A cancelled run has no result and an empty problem, which tells it apart from a failure that
    // explains itself.
    EXPECT_TRUE(stopped.problem.empty());
}

TEST_F(EvaluationApiTest, NewIndexWeightsNeedNoNewEvaluation) {
    EvaluationOutcome outcome = evaluate();
    ASSERT_TRUE(outcome.result);
    Evaluation& evaluation = *outcome.result;
    // By default this farm's economics weigh the traits; the sale prices give the terminal preset.
    EXPECT_EQ(evaluation.indexWeights.dollarsPerPound, evaluation.economics.weights.dollarsPerPound);
    EXPECT_EQ(evaluation.indexWeights.dollarsPerLamb, evaluation.economics.weights.dollarsPerLamb);
    EXPECT_DOUBLE_EQ(evaluation.salePriceWeights.dollarsPerPound[kWeaningWeight], 1.10);
    IndexWeights yearlingOnly;
    yearlingOnly.dollarsPerPound[kYearlingWeight] = 2;
    // Only the index is recomputed from the EBVs and accuracies already solved. With 2 dollars per
    // pound on yearling weight alone, an EBV of 5 lb gives an index of 10, and a single-trait
    // index is exactly as accurate as that trait's EBV.
    applyIndexWeights(evaluation, yearlingOnly);
    for (const SheepEvaluation& result : evaluation.results) {
        EXPECT_DOUBLE_EQ(result.index, 2 * result.ebv[kYearlingWeight]);
        EXPECT_DOUBLE_EQ(result.indexAccuracy, result.accuracy[kYearlingWeight]);
    }
}

TEST_F(EvaluationApiTest, TrendsByBirthYearAddUpToTheFlock) {
    const EvaluationOutcome outcome = evaluate();
    ASSERT_TRUE(outcome.result);
    const Evaluation& evaluation = *outcome.result;
    // The second argument splits each birth year by flock as well; since the farm holds more than
    // one flock, that split gives more rows.
    const std::vector<TrendRow> years = birthYearTrends(evaluation, false);
    const std::vector<TrendRow> flocks = birthYearTrends(evaluation, true);
    const auto sheep = [](const std::vector<TrendRow>& rows) {
        return std::accumulate(rows.begin(), rows.end(), 0,
                               [](int sum, const TrendRow& row) { return sum + row.sheep; });
    };
    // Both tables must count every evaluated sheep exactly once.
    EXPECT_EQ(sheep(years), evaluation.size());
    EXPECT_EQ(sheep(flocks), evaluation.size());
    EXPECT_GT(flocks.size(), years.size());

    // The rows run by year, so the last one holds the latest birth year; its means are checked
    // against a direct pass over the sheep whose birthdate falls in that calendar year.
    const TrendRow& last = years.back();
    double ebv = 0, truth = 0, inbreeding = 0;
    int born = 0;
    for (int i = 0; i < evaluation.size(); ++i) {
        if (calendarDate(evaluation.sheep(i).birthdate).year != last.birthYear) continue;
        ++born;
        ebv += evaluation.results[static_cast<std::size_t>(i)].ebv[kYearlingWeight];
        truth += evaluation.sheep(i).trueBreedingValue[kYearlingWeight];
        inbreeding += evaluation.analysis.inbreeding[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(last.sheep, born);
    EXPECT_NEAR(last.meanEbv[kYearlingWeight], ebv / born, 1e-12);
    EXPECT_NEAR(last.meanTrueBreedingValue[kYearlingWeight], truth / born, 1e-12);
    EXPECT_NEAR(last.meanInbreeding, inbreeding / born, 1e-12);
    // The mature weight is first shown at 420 days of age, and no lamb of the latest year has
    // reached it, while every lamb shows its birth weight.
    EXPECT_EQ(last.records[kMatureWeight], 0) << "no lamb of the last year shows a mature weight";
    EXPECT_EQ(last.records[kBirthWeight], born);
}

class EmptyEvaluationTest : public SessionTest {};

TEST_F(EmptyEvaluationTest, AFlockWithoutSheepOrWithoutAModelSaysSo) {
    makeDefaultProject();
    GeneticParameters notLoaded;
    // A default-constructed GeneticParameters has no variance matrices, and the outcome names that
    // rather than computing anything.
    EvaluationOutcome outcome = evaluateProject(session.projectDb, notLoaded);
    EXPECT_EQ(outcome.problem,
              "The project's genetic model has no valid genetic and environmental variance-covariance matrices, so "
              "breeding values cannot be computed.");
    // LoadGeneticParameters returns 0 on success.
    ASSERT_EQ(LoadGeneticParameters(session), 0);
    outcome = evaluateProject(session.projectDb, session.genetics);
    ASSERT_TRUE(outcome.result) << outcome.problem;
    // A project with no sheep yet is not an error: it evaluates to an empty result.
    EXPECT_EQ(outcome.result->size(), 0);

    EvaluationSettings none;
    // An empty trait list is refused with its own message before any evaluation starts.
    none.traits = {};
    EXPECT_EQ(evaluateProject(session.projectDb, session.genetics, none).problem,
              "No trait was chosen for the evaluation.");
}

}  // namespace
}  // namespace tarnwick::testing
