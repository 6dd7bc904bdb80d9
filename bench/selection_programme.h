// A farm run for years the way a class runs one: auto-mating every period and, after each
// run, keeping each flock within its limits by selling the surplus (the culling plan of
// tarnwick-cli simulate --keep). Shared by the benchmarks that need a farm years into
// selection and by the tool that makes the two farms to compare.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "flock_views/culling_plan.h"
#include "flock_views/mating_plan.h"
#include "bench_support.h"
#include "evaluation/evaluation.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "sim/period_run.h"
#include "sim/run_of_periods.h"

namespace tarnwick::bench {

struct FarmPlan {
    std::vector<int> flocks;  // FlockIDs with founders, 1 to 5
    int founderRams = 0, founderEwes = 0;
    CullingPlan culling;
    std::uint64_t seed = 1;
    // Mates the open ewes by the mating plan at this rate of inbreeding a generation before each
    // period (auto-mating then takes only the ewes it left), whatever the culling keeps.
    std::optional<double> matingPlanDeltaF;
};

// The plan of the selection-farms tools: Dorset and Finnsheep, five rams and 100 ewes each,
// keeping 10 ram lambs and 30 ewe lambs a flock, by the index (this farm's economics, or a
// preset of it) or by age.
inline FarmPlan selectionFarmsPlan(bool selectOnIndex, std::uint64_t seed, std::optional<IndexPreset> preset) {
    FarmPlan plan;
    plan.flocks = {kDorset, kFinnsheep};
    plan.founderRams = 5;
    plan.founderEwes = 100;
    plan.culling = {{5, 100, 10, 30}, selectOnIndex ? KeepOrder::Index : KeepOrder::Age, preset};
    plan.seed = seed;
    return plan;
}

// The index a tool's argument names: "economics" (none: the default), "terminal",
// "maternal" or "dual-purpose".
inline std::optional<IndexPreset> presetNamed(const std::string& name) {
    if (name == "economics") return std::nullopt;
    if (name == "terminal") return IndexPreset::Terminal;
    if (name == "maternal") return IndexPreset::Maternal;
    if (name == "dual-purpose") return IndexPreset::DualPurpose;
    throw std::invalid_argument("unknown index " + name + ": economics, terminal, maternal or dual-purpose");
}

// The evaluation of a farm with the index of a preset (this farm's economics when none).
inline Evaluation evaluateWithPreset(Session& session, const std::optional<IndexPreset>& preset) {
    EvaluationOutcome outcome = evaluateProject(session.projectDb, session.genetics);
    if (!outcome.result) throw std::runtime_error(outcome.problem);
    if (preset)
        applyIndexWeights(*outcome.result,
                          presetWeights(*preset, outcome.result->economics, outcome.result->salePriceWeights));
    return std::move(*outcome.result);
}

class SelectionFarm {
public:
    SelectionFarm(const std::string& directoryPrefix, const FarmPlan& plan)
        : bench_(directoryPrefix, plan.seed), culling_(plan.culling, plan.seed), planDeltaF_(plan.matingPlanDeltaF),
          preset_(plan.culling.preset) {
        Session& session = bench_.session;
        makeDefaultProject(session,
                           "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, "
                           "archiveReports) VALUES (36892, 1, True, True, True)");
        session.projectDb.ExecuteScript("PRAGMA synchronous = OFF");
        loadDefaultGeneticModel(session);
        ProjectState& state = session.state;
        state.startDate = state.curDate = 36892;  // 1 January 2001
        state.autoMate = state.archiveSheep = state.archiveReports = true;
        state.startFlockSizes = {};
        for (const int flock : plan.flocks) {
            state.startFlockSizes[kRams][static_cast<std::size_t>(flock - 1)] = plan.founderRams;
            state.startFlockSizes[kEwes][static_cast<std::size_t>(flock - 1)] = plan.founderEwes;
        }
        saveProjectVariables(session);
        FounderFlocks(session);
    }

    Session& session() { return bench_.session; }

    // Runs the periods, keeping the flocks within their limits after each.
    void run(int periods) {
        RunOfPeriods run(session(), 0);
        for (int period = 0; period < periods; ++period) {
            if (planDeltaF_) mateByPlan();
            if (simulateOnePeriod(session()) != RunOutcome::Completed)
                throw std::runtime_error("a period run did not complete");
            if (!culling_.apply(session())) throw std::runtime_error("the flocks could not be culled");
        }
    }

    int sheepHeld() {
        int held = 0;
        for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive"})
            held += session().projectDb.scalar(std::string("SELECT count(*) FROM ") + table).toInt();
        return held;
    }

private:
    void mateByPlan() {
        const Evaluation evaluation = evaluateWithPreset(session(), preset_);
        const std::optional<MatingPlan> plan = planMatings(session(), evaluation, *planDeltaF_);
        if (!plan || !applyMatingPlan(session(), *plan)) throw std::runtime_error("the mating plan failed");
    }

    BenchSession bench_;
    Culling culling_;
    std::optional<double> planDeltaF_;
    std::optional<IndexPreset> preset_;
};

}  // namespace tarnwick::bench
