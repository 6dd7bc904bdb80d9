// A farm run for years the way a class runs one: auto-mating every period and, after each
// run, keeping each flock within its limits by selling the surplus. The farmer either picks
// the sheep to keep by their selection index (evaluated from the records the program shows)
// or keeps the youngest adults and lambs chosen at random. Shared by the benchmarks that need
// a farm years into selection and by the tool that makes the two farms to compare.
#pragma once
#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_support.h"
#include "evaluation/evaluation.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "sim/disposal.h"
#include "sim/period_run.h"

namespace tarnwick::bench {

// How many sheep of each kind one flock keeps after every period.
struct FlockLimits {
    int adultRams = 0, adultEwes = 0, ramLambs = 0, eweLambs = 0;
};

struct FarmPlan {
    std::vector<int> flocks;  // FlockIDs with founders, 1 to 5
    int founderRams = 0, founderEwes = 0;
    FlockLimits limits;
    bool selectOnIndex = false;
    std::uint64_t seed = 1;
    // The index the farmer selects on: this farm's economics when none, else a preset of it.
    std::optional<IndexPreset> preset;
};

// The plan of the selection-farms tools: Dorset and Finnsheep, five rams and 100 ewes each,
// keeping 10 ram lambs and 30 ewe lambs a flock.
inline FarmPlan selectionFarmsPlan(bool selectOnIndex, std::uint64_t seed, std::optional<IndexPreset> preset) {
    FarmPlan plan;
    plan.flocks = {kDorset, kFinnsheep};
    plan.founderRams = 5;
    plan.founderEwes = 100;
    plan.limits = {5, 100, 10, 30};
    plan.selectOnIndex = selectOnIndex;
    plan.seed = seed;
    plan.preset = preset;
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
        : bench_(directoryPrefix, plan.seed), plan_(plan), culling_(plan.seed) {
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
        for (int period = 0; period < periods; ++period) {
            if (simulateOnePeriod(session()) != RunOutcome::Completed)
                throw std::runtime_error("a period run did not complete");
            keepWithinLimits();
        }
    }

    int sheepHeld() {
        int held = 0;
        for (const char* table : {"Rams", "Ewes", "RamArchive", "EweArchive"})
            held += session().projectDb.scalar(std::string("SELECT count(*) FROM ") + table).toInt();
        return held;
    }

private:
    struct Candidate {
        std::int32_t id = 0;
        int birthdate = 0;
        double index = 0;
    };

    void keepWithinLimits() {
        std::unordered_map<std::int32_t, double> index;
        if (plan_.selectOnIndex) index = currentIndexes();
        for (const int flock : plan_.flocks) {
            const FlockLimits& keep = plan_.limits;
            cull(candidates("Rams", flock, "A", index), keep.adultRams, kSexRam, "C", true);
            cull(candidates("Ewes", flock, "A", index), keep.adultEwes, kSexEwe, "C", true);
            cull(candidates("Rams", flock, "L", index), keep.ramLambs, kSexRam, "S", false);
            cull(candidates("Ewes", flock, "L", index), keep.eweLambs, kSexEwe, "S", false);
        }
    }

    std::unordered_map<std::int32_t, double> currentIndexes() {
        const Evaluation evaluation = evaluateWithPreset(session(), plan_.preset);
        std::unordered_map<std::int32_t, double> index;
        for (int i = 0; i < evaluation.size(); ++i)
            index[evaluation.sheep(i).id] = evaluation.results[static_cast<std::size_t>(i)].index;
        return index;
    }

    std::vector<Candidate> candidates(const std::string& table, int flock, const char* status,
                                      const std::unordered_map<std::int32_t, double>& index) {
        std::vector<Candidate> found;
        Recordset rows = session().projectDb.OpenRecordset(
            "SELECT SheepID, Birthdate FROM " + table + " WHERE FlockID = ? AND Status = ? ORDER BY SheepID",
            {flock, std::string(status)});
        for (; !rows.eof(); rows.MoveNext()) {
            const std::int32_t id = rows.field(0).toInt();
            const auto value = index.find(id);
            found.push_back({id, rows.field(1).toInt(), value == index.end() ? 0.0 : value->second});
        }
        return found;
    }

    // Sells all but the first `keep` of the sheep in the farmer's order: the best index first
    // when selecting, otherwise the youngest adults first and the lambs at random.
    void cull(std::vector<Candidate> sheep, int keep, int sex, const char* exitStatus, bool adults) {
        if (static_cast<int>(sheep.size()) <= keep) return;
        if (plan_.selectOnIndex)
            std::stable_sort(sheep.begin(), sheep.end(), [](const Candidate& a, const Candidate& b) {
                return a.index > b.index;
            });
        else if (adults)
            std::stable_sort(sheep.begin(), sheep.end(), [](const Candidate& a, const Candidate& b) {
                return a.birthdate > b.birthdate;
            });
        else
            std::shuffle(sheep.begin(), sheep.end(), culling_);
        Session& farm = session();
        for (std::size_t i = static_cast<std::size_t>(keep); i < sheep.size(); ++i)
            DisposeSheep(farm, sheep[i].id, sex, farm.state.curDate, exitStatus);
    }

    BenchSession bench_;
    FarmPlan plan_;
    std::mt19937_64 culling_;
};

}  // namespace tarnwick::bench
