// Creating 10,000 lambs of known parents in one transaction with createSheep: the parents'
// traits are read, the row inserted, its traits written and the lamb weighed, per lamb.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "genetics/sheep_creation.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kLambs = 10000;
constexpr int kJan2001 = 36892;

// A new project with the default founders: Dorset ewes 2 to 11 and the Finnsheep ram 12.
void makeProject(Session& session) {
    makeDefaultProject(session,
                       "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
                       "VALUES (36892, 1, False, True, True)");
    loadDefaultGeneticModel(session);
    session.state.startDate = session.state.curDate = kJan2001;
    session.state.startFlockSizes = {};
    session.state.startFlockSizes[kRams][kDorset - 1] = 1;
    session.state.startFlockSizes[kEwes][kDorset - 1] = 10;
    session.state.startFlockSizes[kRams][kFinnsheep - 1] = 1;
    FounderFlocks(session);
}

void BM_CreateLambsOfKnownParents(benchmark::State& state) {
    BenchSession bench("tarnwick-genetics-bench", 42);
    Session& session = bench.session;
    makeProject(session);
    constexpr std::int32_t kFinnsheepRam = 12;
    for (auto _ : state) {
        Transaction transaction(session.projectDb);
        for (int i = 0; i < kLambs; ++i) {
            const std::int32_t dam = 2 + i % 10;
            createSheep(session, dam, kDorset, kFinnsheepRam, kFinnsheep, 1 + i % 2, "L", kJan2001, 2);
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * kLambs);
}

}  // namespace

BENCHMARK(BM_CreateLambsOfKnownParents)->Unit(benchmark::kMillisecond);
