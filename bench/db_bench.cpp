// 100,000 single-row UPDATEs by SheepID on a 20,000-row Ewes table in one transaction:
// through the database layer, and through raw prepared sqlite3 statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "db/database.h"
#include "db/schema.h"

namespace {

using tarnwick::Database;

// Twenty thousand ewes, each updated five times by the 100,000 updates, since the stride below
// visits every SheepID once per 20,000 updates.
constexpr int kEwes = 20000;
constexpr int kUpdates = 100000;

// The process id keeps two runs at once from sharing a file; each benchmark removes it at its end,
// so the two here can reuse the name in turn.
std::string benchFile() {
    return (std::filesystem::temp_directory_path() / ("tarnwick-bench-" + std::to_string(getpid()) + ".mdb"))
        .string();
}

// Any file left by an earlier run is removed first, so the table starts empty, and all 20,000 rows
// go in under one transaction.
Database makeFlock(const std::string& path) {
    std::filesystem::remove(path);
    Database db = Database::CreateDatabase(path);
    tarnwick::createTables(db);
    tarnwick::Transaction tx(db);
    for (int id = 1; id <= kEwes; ++id)
        db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, currentWeight) VALUES (?, 1, \"A\", 100)", {id});
    tx.commit();
    return db;
}

void BM_LayerUpdates(benchmark::State& state) {
    const std::string path = benchFile();
    Database db = makeFlock(path);
    for (auto _ : state) {
        tarnwick::Transaction tx(db);
        for (int i = 0; i < kUpdates; ++i)
            db.Execute("UPDATE Ewes SET currentWeight = ? WHERE SheepID = ?", {100 + i % 50, 1 + (i * 7919) % kEwes});
        tx.commit();
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    db.Close();
    std::filesystem::remove(path);
}

void BM_RawUpdates(benchmark::State& state) {
    const std::string path = benchFile();
    // The layer's connection is closed before sqlite3 opens its own, so only one connection holds
    // the file.
    makeFlock(path).Close();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* update = nullptr;
    // Prepared once outside the timed loop; each step is followed by a reset so the same statement
    // runs again with new bindings.
    sqlite3_prepare_v2(db, "UPDATE Ewes SET currentWeight = ? WHERE SheepID = ?", -1, &update, nullptr);
    for (auto _ : state) {
        // BEGIN and COMMIT match the layer's Transaction, so both benchmarks time one transaction
        // of 100,000 updates per iteration.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kUpdates; ++i) {
            sqlite3_bind_int64(update, 1, 100 + i % 50);
            sqlite3_bind_int64(update, 2, 1 + (i * 7919) % kEwes);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    sqlite3_finalize(update);
    sqlite3_close(db);
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_LayerUpdates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUpdates)->Unit(benchmark::kMillisecond);
