// The Matings and Sell/Buy views on a farm of 20,000 sheep: reading their lists (the
// queries, the entry texts and the sort), auto-mating the whole farm on demand, and buying
// 1,000 sheep at once.
#include <benchmark/benchmark.h>

#include "flock_views/matings.h"
#include "flock_views/sell_buy.h"
#include "bench_support.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kRams = 1000;
constexpr int kEwes = 15000;
constexpr int kLambs = 4000;
constexpr int kToday = 37257;

// Adult rams of every flock, adult ewes of flocks 1 to 7 (half of flocks 1 to 5 assigned to a
// ram of their flock, some pregnant), and lambs of both sexes: 20,000 sheep on the farm.
void addFlock(Database& db) {
    Transaction adding(db);
    for (int id = 1; id <= kRams; ++id)
        db.Execute("INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates, currentWeight) "
                   "VALUES (?, ?, 'A', ?, 0, 250)",
                   {id, 1 + id % 7, kToday - 800 - id % 1500});
    for (int n = 0; n < kEwes; ++n) {
        const int id = kRams + 1 + n;
        const int flock = 1 + n % 7;
        const bool mated = flock <= 5 && n % 2 == 0;
        const int ram = 1 + (n % (kRams / 7)) * 7 + (flock - 1);  // a ram of her own flock
        const bool pregnant = n % 5 == 0;
        db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, MatedRamID, NextLambing, "
                   "LastLambed, currentWeight) VALUES (?, ?, 'A', ?, ?, ?, ?, ?, 160)",
                   {id, flock, pregnant ? 2 : 1, kToday - 700 - n % 2000, mated ? Value(ram) : Value(),
                    pregnant ? Value(kToday + n % 146) : Value(), n % 3 ? Value(kToday - 200) : Value()});
        if (mated) db.Execute("UPDATE Rams SET TotalMates = TotalMates + 1 WHERE SheepID = ?", {ram});
    }
    for (int n = 0; n < kLambs; ++n) {
        const int id = kRams + kEwes + 1 + n;
        const char* ramLamb =
            "INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates, currentWeight) "
            "VALUES (?, ?, 'L', ?, 0, 60)";
        const char* eweLamb =
            "INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, currentWeight) "
            "VALUES (?, ?, 'L', 1, ?, 60)";
        db.Execute(n % 2 ? ramLamb : eweLamb, {id, 1 + n % 7, kToday - 100 - n % 100});
    }
    adding.commit();
}

struct Farm : BenchSession {
    Farm() : BenchSession("tarnwick-views-bench", 7) {
        makeDefaultProject(session,
                           "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
                           "VALUES (37257, 1, False, True, True)");
        loadDefaultGeneticModel(session);
        addFlock(session.projectDb);
        session.state.curDate = session.state.startDate = kToday;
        session.state.curSheepID = kRams + kEwes + kLambs + 1;
    }
};

void BM_LoadMatingsLists(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) {
        EntryList rams = loadMatingRams(farm.session);
        EntryList open = loadEwesWithoutMate(farm.session);
        EntryList mated = loadEwesWithMate(farm.session);
        if (rams.empty() || open.empty() || mated.empty()) state.SkipWithError("a list is empty");
        benchmark::DoNotOptimize(mated);
    }
}
BENCHMARK(BM_LoadMatingsLists)->Unit(benchmark::kMillisecond);

void BM_LoadSellLists(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) {
        EntryList rams = loadRamsForSale(farm.session);
        EntryList ewes = loadEwesForSale(farm.session);
        if (rams.size() != kRams + kLambs / 2) state.SkipWithError("not every ram is listed");
        benchmark::DoNotOptimize(ewes);
    }
}
BENCHMARK(BM_LoadSellLists)->Unit(benchmark::kMillisecond);

// Every available ewe without a ram gets one; the assignments are taken back between runs.
void BM_AutoMateFarm(benchmark::State& state) {
    Farm farm;
    Database& db = farm.session.projectDb;
    db.Execute("CREATE TABLE Before AS SELECT SheepID, MatedRamID FROM Ewes");
    db.Execute("CREATE TABLE RamsBefore AS SELECT SheepID, TotalMates FROM Rams");
    // Without them each row's subquery below scans the whole copy: a reset of seconds.
    db.Execute("CREATE INDEX BeforeSheepID ON Before (SheepID)");
    db.Execute("CREATE INDEX RamsBeforeSheepID ON RamsBefore (SheepID)");
    for (auto _ : state) {
        if (autoMateEwes(farm.session)) state.SkipWithError("too few rams");
        state.PauseTiming();
        db.Execute("UPDATE Ewes SET MatedRamID = (SELECT MatedRamID FROM Before WHERE Before.SheepID = Ewes.SheepID)");
        db.Execute("UPDATE Rams SET TotalMates = "
                   "(SELECT TotalMates FROM RamsBefore WHERE RamsBefore.SheepID = Rams.SheepID)");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoMateFarm)->Unit(benchmark::kMillisecond);

// One click of "BUY" for 1,000 Finnsheep ewes: creation, weighing, purchase records and the
// project variables.
void BM_BuyThousandSheep(benchmark::State& state) {
    Farm farm;
    for (auto _ : state)
        if (!buySheep(farm.session, "1000", 4)) state.SkipWithError("the purchase was refused");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BuyThousandSheep)->Unit(benchmark::kMillisecond);

}  // namespace
