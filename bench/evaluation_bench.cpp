// The genetic evaluation of farms years into selection, archives full: five flocks kept at
// their size by culling the oldest adults and keeping the lambs with the best sixty-day
// weights, run until the project holds the number of sheep asked for. Timed from opening a
// read-only connection to the working copy, as a window's worker does, to the accuracies and
// the litter-size breeding values; and the drops' percentiles and bands of such an evaluation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_support.h"
#include "evaluation/evaluation.h"
#include "evaluation/mate_allocation.h"
#include "evaluation/mating_candidates.h"
#include "evaluation/optimum_contribution.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "sim/auto_mate.h"
#include "sim/disposal.h"
#include "sim/period_run.h"

namespace {

using namespace tarnwick;

struct FarmPlan {
    int ramsPerFlock, ewesPerFlock, ramLambsKept, eweLambsKept;
    int sheepHeld;  // run until the project holds at least this many
};

class SelectedFarm {
public:
    explicit SelectedFarm(const FarmPlan& plan)
        : bench_("tarnwick-evaluation-bench-" + std::to_string(plan.sheepHeld), 99) {
        Session& session = bench_.session;
        bench::makeDefaultProject(session,
                                  "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, "
                                  "archiveSheep, archiveReports) VALUES (36892, 1, True, True, False)");
        session.projectDb.ExecuteScript("PRAGMA synchronous = OFF");
        bench::loadDefaultGeneticModel(session);
        ProjectState& state = session.state;
        state.startDate = state.curDate = 36892;
        state.autoMate = state.archiveSheep = true;
        state.archiveReports = false;
        state.startFlockSizes = {};
        for (int flock = kDorset; flock <= kF3; ++flock) {
            state.startFlockSizes[kRams][flock - 1] = plan.ramsPerFlock;
            state.startFlockSizes[kEwes][flock - 1] = plan.ewesPerFlock;
        }
        saveProjectVariables(session);
        FounderFlocks(session);
        while (sheepHeld() < plan.sheepHeld) {
            if (simulateOnePeriod(session) != RunOutcome::Completed) throw std::runtime_error("a period run failed");
            ++periods;
            for (int flock = kDorset; flock <= kF3; ++flock) keepBest(flock, plan);
        }
    }

    int sheepHeld() {
        int held = 0;
        for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive"})
            held += bench_.session.projectDb.scalar(std::string("SELECT Count(*) FROM ") + table).toInt();
        return held;
    }
    Session& session() { return bench_.session; }

    int periods = 0;

private:
    void dispose(const std::string& sql, int keep, int sex, const char* status) {
        Recordset sheep = bench_.session.projectDb.OpenRecordset(sql);
        for (int row = 0; !sheep.eof(); sheep.MoveNext(), ++row)
            if (row >= keep)
                DisposeSheep(bench_.session, sheep.field(0).toInt(), sex, bench_.session.state.curDate, status);
    }

    void keepBest(int flock, const FarmPlan& plan) {
        Transaction transaction(bench_.session.projectDb);
        const std::string inFlock = " WHERE FlockID = " + std::to_string(flock);
        for (const auto& [table, sex, adults, lambs] :
             {std::tuple{"Rams", kSexRam, plan.ramsPerFlock, plan.ramLambsKept},
              std::tuple{"Ewes", kSexEwe, plan.ewesPerFlock, plan.eweLambsKept}}) {
            dispose("SELECT SheepID FROM " + std::string(table) + inFlock + " AND Status = 'A' ORDER BY Birthdate DESC",
                    adults, sex, "C");
            dispose("SELECT SheepID FROM " + std::string(table) + inFlock +
                        " AND Status = 'L' ORDER BY SixtyDayWeight IS NULL, SixtyDayWeight DESC",
                    lambs, sex, "S");
        }
        transaction.commit();
    }

    bench::BenchSession bench_;
};

SelectedFarm& farmHolding(int sheep) {
    static std::map<int, std::unique_ptr<SelectedFarm>> farms;
    std::unique_ptr<SelectedFarm>& farm = farms[sheep];
    // Flocks of a size that reaches the number of sheep held in about ten years.
    if (!farm)
        farm = std::make_unique<SelectedFarm>(
            FarmPlan{sheep / 5000 + 2, sheep / 125, sheep / 10000 + 2, sheep / 400, sheep});
    return *farm;
}

void evaluateFarm(benchmark::State& state, AccuracyMethod accuracies) {
    SelectedFarm& farm = farmHolding(static_cast<int>(state.range(0)));
    const double residentBefore = bench::peakResidentMiB();
    EvaluationOutcome outcome;
    EvaluationSettings settings;
    settings.accuracies = accuracies;
    for (auto _ : state) {
        Database db = Database::OpenReadOnly(farm.session().paths.workingCopyPath);
        outcome = evaluateProject(db, farm.session().genetics, settings);
        if (!outcome.result || !outcome.result->solver.converged) state.SkipWithError("the evaluation failed");
    }
    if (!outcome.result) return;
    const Evaluation& evaluation = *outcome.result;
    state.counters["sheep"] = evaluation.size();
    state.counters["periods"] = farm.periods;
    state.counters["iterations"] = evaluation.solver.iterations;
    state.counters["read_s"] = evaluation.seconds.reading;
    state.counters["pedigree_s"] = evaluation.seconds.pedigree;
    state.counters["solve_s"] = evaluation.seconds.breedingValues;
    state.counters["accuracy_s"] = evaluation.seconds.accuracies;
    state.counters["litter_s"] = evaluation.seconds.reproduction;
    state.counters["lambings"] = evaluation.litterSize.records;
    state.counters["litter_iterations"] = evaluation.litterSize.iterations;
    state.counters["peak_MiB_before"] = residentBefore;
    state.counters["peak_MiB"] = bench::peakResidentMiB();
}

// The evaluation as a window runs it: exact accuracies up to kExactAccuracySheep sheep (the
// farm of 20,000), approximate ones above (the farm of 100,000).
void BM_EvaluateFarm(benchmark::State& state) { evaluateFarm(state, AccuracyMethod::BySize); }

// Exact accuracies whatever the farm's size: what they cost as the flock grows, the measure of
// where the approximation takes over.
void BM_EvaluateFarmExactly(benchmark::State& state) { evaluateFarm(state, AccuracyMethod::Exact); }

// The percentiles, drop averages and band tables of every EBV and the index, over an
// evaluation of the farm made once beforehand.
void BM_DropStanding(benchmark::State& state) {
    SelectedFarm& farm = farmHolding(static_cast<int>(state.range(0)));
    Database db = Database::OpenReadOnly(farm.session().paths.workingCopyPath);
    const EvaluationOutcome outcome = evaluateProject(db, farm.session().genetics);
    if (!outcome.result) {
        state.SkipWithError("the evaluation failed");
        return;
    }
    DropStanding standing;
    for (auto _ : state) {
        standing = dropStanding(*outcome.result);
        benchmark::DoNotOptimize(standing.drops.data());
    }
    state.counters["sheep"] = outcome.result->size();
    state.counters["drops"] = static_cast<double>(standing.drops.size());
}

// A mating plan of 500 candidates of the farm, its rams on the farm first and then its ewes:
// the relationships among them from the pedigree, the optimum contributions under a rate of
// inbreeding of 1 % a generation, the whole matings and the least related pairing.
void BM_MatingPlan(benchmark::State& state) {
    constexpr int kCandidates = 500;
    SelectedFarm& farm = farmHolding(static_cast<int>(state.range(0)));
    Database db = Database::OpenReadOnly(farm.session().paths.workingCopyPath);
    const EvaluationOutcome outcome = evaluateProject(db, farm.session().genetics);
    if (!outcome.result) {
        state.SkipWithError("the evaluation failed");
        return;
    }
    const Evaluation& evaluation = *outcome.result;
    std::vector<std::optional<int>> positions;
    for (const int sex : {kSexRam, kSexEwe})
        for (int i = 0; i < evaluation.size() && std::ssize(positions) < kCandidates; ++i)
            if (evaluation.sheep(i).sex == sex && evaluation.sheep(i).status == 'A') positions.push_back(i);
    int sires = 0;
    for (const auto& position : positions) sires += evaluation.sheep(*position).sex == kSexRam ? 1 : 0;
    const Relationships relationships = evaluation.analysis.relationships();
    for (auto _ : state) {
        ContributionCandidates candidates;
        candidates.relationship = relationshipsAmong(relationships, positions);
        candidates.sires = sires;
        candidates.index.resize(std::ssize(positions));
        for (std::size_t c = 0; c < positions.size(); ++c)
            candidates.index(static_cast<Eigen::Index>(c)) =
                evaluation.results[static_cast<std::size_t>(*positions[c])].index;
        const int dams = candidates.dams();
        candidates.largestShare = Eigen::VectorXd::Constant(sires, std::min(0.5, kMaxMates * 0.5 / dams));
        const double limit = coancestryLimit(equalContributions(candidates).coancestry, 0.01 / 3);
        const Contributions plan = optimumContributions(candidates, limit);
        const std::vector<int> most(static_cast<std::size_t>(sires), kMaxMates);
        const std::vector<int> matings = wholeMatings(plan.share.head(sires), dams, most);
        const std::vector<int> pairs =
            pairMates(candidates.relationship.block(0, sires, sires, dams), matings);
        benchmark::DoNotOptimize(pairs.data());
    }
    state.counters["sires"] = sires;
    state.counters["dams"] = static_cast<double>(positions.size()) - sires;
    state.counters["pedigree"] = evaluation.size();
}

}  // namespace

BENCHMARK(BM_MatingPlan)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropStanding)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateFarmExactly)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_EvaluateFarm)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
