// The ewe information grid over 80,000 ewes: loading it (the query, every cell text and the
// number reading of every cell) and sorting it by a column, as a heading click does.
#include <benchmark/benchmark.h>

#include "flock_views/ewe_info.h"
#include "bench_support.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kEwes = 80000;
constexpr int kToday = 37257;

// Ewes of every flock and age, some pregnant, some mated, some that lambed, a few gone.
void addFlock(Database& db) {
    Transaction adding(db);
    for (int id = 1; id <= kEwes; ++id) {
        const int age = 60 + (id * 7919) % 3000;
        const char* status = id % 50 == 0 ? "D" : (age < 219 ? "L" : "A");
        db.Execute(
            "INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, Exitdate, MatedRamID, LastLambed, "
            "NextLambing, TotalBirths, TotalLambs, LitterSize, SireID, DamID, currentWeight, SixtyDayWeight, "
            "pheBirthWeight, pheYearlingWeight, pheMatureWeight, pheFleeceWeight) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, 1 + id % 7, status, 1 + id % 2, kToday - age, id % 50 == 0 ? Value(kToday - 5) : Value(),
             id % 3 == 0 ? Value(30000 + id % 400) : Value(), id % 4 == 0 ? Value(kToday - id % 700) : Value(),
             id % 2 ? Value() : Value(kToday + id % 140), age / 300, age / 200, 1 + id % 3, 30000 + id % 97,
             30000 + id % 89, 80 + id % 90, 40.0 + (id % 37) / 3.0, 9.0 + (id % 11) / 4.0, 110.0 + (id % 53) / 2.0,
             160.0 + (id % 61) / 3.0, 9.0 + (id % 13) / 5.0});
    }
    adding.commit();
}

struct Project : BenchSession {
    EweFilters everyEwe;

    Project() : BenchSession("tarnwick-info-bench", 1) {
        session.projectDb = Database::CreateDatabase(dir / "flock.mdb");
        createTables(session.projectDb);
        addFlock(session.projectDb);
        session.state.curDate = kToday;
        everyEwe.flocks.fill(false);
        everyEwe.includeDeadSold = true;
    }
};

void BM_LoadEweGrid(benchmark::State& state) {
    Project project;
    for (auto _ : state) {
        std::optional<SheepGrid> grid = loadEweGrid(project.session, project.everyEwe);
        if (!grid || grid->rowCount() != kEwes) state.SkipWithError("the grid does not hold every ewe");
        benchmark::DoNotOptimize(grid);
    }
    state.SetItemsProcessed(state.iterations() * kEwes);
}
BENCHMARK(BM_LoadEweGrid)->Unit(benchmark::kMillisecond);

// Sorts by one column from the order the database returned: 0 SheepID, 1 FlockID (text),
// 8 CurrentWeight (numbers and "-Not on farm"), 23 the LastLambed key, 13 Lambings/Year.
void BM_SortEweGrid(benchmark::State& state) {
    Project project;
    const SheepGrid loaded = *loadEweGrid(project.session, project.everyEwe);
    const int key = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SheepGrid grid = loaded;
        state.ResumeTiming();
        grid.sortRows(key, false);
        benchmark::DoNotOptimize(grid);
    }
    state.SetItemsProcessed(state.iterations() * kEwes);
}
BENCHMARK(BM_SortEweGrid)->Arg(0)->Arg(1)->Arg(8)->Arg(13)->Arg(23)->Unit(benchmark::kMillisecond);

}  // namespace
