// Period runs over large farms, as the simulate control runs them: every stage in its own
// transaction, on a working copy in a temporary directory on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "db/default_data.h"
#include "db/schema.h"
#include "genetic_model/genetic_parameters.h"
#include "genetics/genetic_parameters_loader.h"
#include "genetics/sheep_creation.h"
#include "session/project_variables.h"
#include "session/session.h"
#include "sim/period_run.h"

namespace {

using namespace tarnwick;

constexpr int kJan2001 = 36892;

// Messages and questions go nowhere; a benchmark has no one to answer them. Any message
// means the run went wrong, so it is counted.
class SilentUi : public Ui {
public:
    int messages = 0;
    Answer message(const std::string&, Icon, Buttons, std::string_view) override {
        ++messages;
        return Answer::Ok;
    }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

std::filesystem::path benchDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("tarnwick-sim-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A new project whose founders are, in each of the flocks Dorset, Finnsheep, F1, F2 and F3,
// the given numbers of adult rams and ewes; auto-mating and both archive switches on.
class Farm {
public:
    Farm(const std::string& name, int ramsPerFlock, int ewesPerFlock)
        : dir_(benchDir(name)), session(ui, dir_, 42) {
        Database& db = session.projectDb;
        db = Database::CreateDatabase(session.paths.workingCopyPath);
        {
            Transaction transaction(db);
            createTables(db);
            db.Execute("INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
                       "VALUES (36892, 1, True, True, True)");
            insertDefaultData(db, session.state.numTraits);
            transaction.commit();
        }
        if (LoadGeneticParameters(session) != 0) throw std::runtime_error("the default model did not load");
        ProjectState& state = session.state;
        state.startDate = state.curDate = kJan2001;
        state.autoMate = state.archiveSheep = state.archiveReports = true;
        state.startFlockSizes = {};
        for (int flock = kDorset; flock <= kF3; ++flock) {
            state.startFlockSizes[kRams][flock - 1] = ramsPerFlock;
            state.startFlockSizes[kEwes][flock - 1] = ewesPerFlock;
        }
        saveProjectVariables(session);
        FounderFlocks(session);
    }
    ~Farm() {
        session.projectDb.Close();
        std::filesystem::remove_all(dir_);
    }

    int sheepOnFarm() {
        return session.projectDb.scalar("SELECT Count(*) FROM Rams WHERE Status IN ('A', 'L')").toInt() +
               session.projectDb.scalar("SELECT Count(*) FROM Ewes WHERE Status IN ('A', 'L')").toInt();
    }

    // One click of the simulate control; returns the sheep it handled.
    int runPeriod() {
        const int sheep = sheepOnFarm();
        if (simulateOnePeriod(session) != RunOutcome::Completed || ui.messages != 0)
            throw std::runtime_error("the period run did not complete silently");
        return sheep;
    }

    // Keeps the farm as it is now, to start again from here.
    void snapshot() {
        session.projectDb.backupTo(snapshotPath());
        savedState_ = session.state;
    }
    void restore() {
        session.projectDb.Close();
        std::filesystem::copy_file(snapshotPath(), session.paths.workingCopyPath,
                                   std::filesystem::copy_options::overwrite_existing);
        session.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
        session.state = savedState_;
    }

private:
    std::string snapshotPath() const { return (dir_ / "snapshot.mdb").string(); }

    std::filesystem::path dir_;

public:
    SilentUi ui;
    Session session;

private:
    ProjectState savedState_;
};

// Wall-clock and processor time of a stretch of work. The machine is shared, so the
// processor time tells the program's own cost when the wall clock also counts waiting.
class Stopwatch {
public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(std::clock()) {}
    double wallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
    }
    double cpuSeconds() const { return static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC; }

private:
    std::chrono::steady_clock::time_point wall_;
    std::clock_t cpu_;
};

// Five flocks of 50 rams and 1,000 ewes each, run for ten periods from the founders.
void BM_FiveFlocksTenPeriods(benchmark::State& state) {
    constexpr int kPeriods = 10;
    double seconds = 0, cpuSeconds = 0;
    std::int64_t sheepHandled = 0;
    int finalFlock = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Farm farm("ten", 50, 1000);
        state.ResumeTiming();
        const Stopwatch stopwatch;
        for (int period = 0; period < kPeriods; ++period) sheepHandled += farm.runPeriod();
        seconds += stopwatch.wallSeconds();
        cpuSeconds += stopwatch.cpuSeconds();
        state.PauseTiming();
        finalFlock = farm.sheepOnFarm();
        state.ResumeTiming();
    }
    const double periods = static_cast<double>(state.iterations()) * kPeriods;
    state.counters["s_per_period"] = seconds / periods;
    state.counters["cpu_s_per_period"] = cpuSeconds / periods;
    state.counters["sheep_per_s"] = static_cast<double>(sheepHandled) / seconds;
    state.counters["flock_after"] = finalFlock;
}

// One period over a farm grown to about the given size: founders in five flocks, run for
// three periods so that there are pregnancies, births and lambs, then timed from that state.
void BM_OnePeriodBySize(benchmark::State& state) {
    const int ewesPerFlock = static_cast<int>(state.range(0));
    Farm farm("size" + std::to_string(ewesPerFlock), ewesPerFlock / 20, ewesPerFlock);
    for (int period = 0; period < 3; ++period) farm.runPeriod();
    farm.snapshot();
    double seconds = 0, cpuSeconds = 0;
    std::int64_t sheepHandled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm.restore();
        state.ResumeTiming();
        const Stopwatch stopwatch;
        sheepHandled += farm.runPeriod();
        seconds += stopwatch.wallSeconds();
        cpuSeconds += stopwatch.cpuSeconds();
    }
    state.counters["sheep"] = static_cast<double>(sheepHandled) / static_cast<double>(state.iterations());
    state.counters["us_per_sheep"] = seconds * 1e6 / static_cast<double>(sheepHandled);
    state.counters["cpu_us_per_sheep"] = cpuSeconds * 1e6 / static_cast<double>(sheepHandled);
}

}  // namespace

BENCHMARK(BM_FiveFlocksTenPeriods)->Unit(benchmark::kSecond)->Iterations(1);
// About 10,000, 20,000 and 40,000 sheep on the farm when the timed period starts.
BENCHMARK(BM_OnePeriodBySize)->Arg(1100)->Arg(2200)->Arg(4400)->Unit(benchmark::kMillisecond)->Iterations(3);
