// Period runs over farms in the state a selection programme reaches: five flocks grown for
// five years and held at their size by selling with the Sell/Buy view's own operation, with
// sheep and report archives filled. The farms are built once and kept in a cache folder
// (TARNWICK_BENCH_CACHE, or tarnwick-bench-farms in the temporary folder); building them is
// never timed. Each timed period starts from a fresh copy of the cached farm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "flock_views/sell_buy.h"
#include "sim/auto_mate.h"
#include "bench_support.h"
#include "genetics/flock_rules.h"
#include "sim/disposal.h"
#include "genetics/sheep_creation.h"
#include "genetics/traits.h"
#include "session/project_variables.h"
#include "sim/period_run.h"
#include "sim/run_of_periods.h"
#include "sim/suffolk_reminder.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

// Raise when the recipe of the cached farms changes, so that old files are not used.
constexpr int kFarmRecipe = 1;
constexpr int kPeriodsPerYear = 5;
constexpr int kGrowingYears = 5;
constexpr int kJan2001 = 36892;

// A Ui that only counts: a benchmark has no one to answer. A long run passes the last
// six-digit SheepID and is warned once per period; any other message means trouble.
class CountingUi : public Ui {
public:
    int unexpected = 0;
    std::string last;
    Answer message(const std::string& text, Icon, Buttons, std::string_view) override {
        if (text != "ERROR: SheepID has overflowed.") ++unexpected;
        last = text;
        return Answer::Ok;
    }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

// Wall-clock and processor seconds. The machine may be shared: the processor time tells the
// program's own cost when the wall clock also counts waiting for other programs.
struct Elapsed {
    double wall = 0, cpu = 0;
    Elapsed& operator+=(const Elapsed& other) {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

class Stopwatch {
public:
    Elapsed elapsed() const { return {wallNow() - wall_, cpuNow() - cpu_}; }

private:
    static double wallNow() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    static double cpuNow() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double wall_ = wallNow();
    double cpu_ = cpuNow();
};

fs::path cacheFolder() {
    const char* chosen = std::getenv("TARNWICK_BENCH_CACHE");
    fs::path folder = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path() / "tarnwick-bench-farms";
    fs::create_directories(folder);
    return folder;
}

int sheepOnFarm(Database& db) {
    return db.scalar("SELECT Count(*) FROM Rams WHERE Status IN ('A', 'L')").toInt() +
           db.scalar("SELECT Count(*) FROM Ewes WHERE Status IN ('A', 'L')").toInt();
}

// count entries spread evenly over the list, so that every flock gives its share.
EntryList spreadOver(const EntryList& entries, std::size_t count) {
    EntryList chosen;
    count = std::min(count, entries.size());
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(entries[i * entries.size() / count]);
    return chosen;
}

EntryList withStatus(const EntryList& entries, std::string_view status) {
    EntryList chosen;
    for (const ListEntry& entry : entries)
        if (entry.status == status) chosen.push_back(entry);
    return chosen;
}

// Sells what the farm has above its size: most ram lambs first, as a breeder keeps only the
// best, then ewes and ewe lambs evenly.
void holdAtSize(Session& session, int size) {
    int excess = sheepOnFarm(session.projectDb) - size;
    if (excess <= 0) return;
    const EntryList ramLambs = withStatus(loadRamsForSale(session), "L");
    const std::size_t ramLambsSold = std::min<std::size_t>(static_cast<std::size_t>(excess), ramLambs.size() * 4 / 5);
    excess -= static_cast<int>(sellSheep(session, kSexRam, spreadOver(ramLambs, ramLambsSold)));
    if (excess > 0) sellSheep(session, kSexEwe, spreadOver(loadEwesForSale(session), static_cast<std::size_t>(excess)));
}

// Over decades the crossbred flocks die out, since matings within a flock give the next cross,
// and their last rams cannot serve the ewes left: a breeder culls the ewes beyond what
// auto-mating allows (39 available ewes to a ram).
void cullEwesBeyondRams(Session& session) {
    Database& db = session.projectDb;
    std::map<std::int32_t, ListEntry> forSale;
    for (const ListEntry& entry : loadEwesForSale(session)) forSale.emplace(entry.sheepID, entry);
    for (int flock = kDorset; flock <= kF3; ++flock) {
        const int rams = db.scalar("SELECT Count(*) FROM Rams WHERE Status = 'A' AND FlockID = ?", {flock}).toInt();
        const Recordset available = db.OpenRecordset(
            "SELECT SheepID FROM Ewes WHERE MatedRamID IS NULL AND Status = 'A' AND FlockID = ? AND "
            "(MatingStatus = 1 OR (MatingStatus = 2 AND NextLambing > ?))",
            {flock, session.state.curDate + kDetectablePregnancyDays});
        const int surplus = available.RecordCount() - (kMaxMates - 1) * rams;
        if (rams == 0 || surplus <= 0) continue;
        EntryList culled;
        for (Recordset ewe = available; !ewe.eof() && static_cast<int>(culled.size()) < surplus; ewe.MoveNext())
            if (const auto found = forSale.find(ewe["SheepID"].toInt()); found != forSale.end())
                culled.push_back(found->second);
        sellSheep(session, kSexEwe, culled);
    }
}

// The two sales above on the flock a run holds in memory, recorded as a sale records them
// (status "S" on the day, the mates released, the health record), for a run that is never
// handed back to the database: what it writes at its end is then forty years of changes.
class HeldSales {
public:
    HeldSales(Session& session, HeldFlock& flock) : session_(session), flock_(flock) {}

    void cullEwesBeyondRams() {
        const HeldTable& ewes = flock_.ewes;
        const int mate = ewes.column("MatedRamID"), matingStatus = ewes.column("MatingStatus");
        const int nextLambing = ewes.column("NextLambing");
        for (int flock = kDorset; flock <= kF3; ++flock) {
            const int rams = static_cast<int>(rows(flock_.rams, "A", flock).size());
            std::vector<std::size_t> available;
            for (const std::size_t row : rows(ewes, "A", flock))
                if (ewes.type(row, mate) == HeldTable::Type::Null &&
                    (ewes.equals(row, matingStatus, 1) ||
                     (ewes.equals(row, matingStatus, 2) &&
                      ewes.compare(row, nextLambing, session_.state.curDate + kDetectablePregnancyDays) == 1)))
                    available.push_back(row);
            const int surplus = static_cast<int>(available.size()) - (kMaxMates - 1) * rams;
            if (rams == 0 || surplus <= 0) continue;
            available.resize(static_cast<std::size_t>(surplus));
            sell(kSexEwe, available);
        }
    }

    void holdAtSize(int size) {
        const std::vector<std::size_t> ramLambs = rows(flock_.rams, "L", 0);
        std::vector<std::size_t> ewes = rows(flock_.ewes, "A", 0);
        const std::vector<std::size_t> eweLambs = rows(flock_.ewes, "L", 0);
        ewes.insert(ewes.end(), eweLambs.begin(), eweLambs.end());
        std::sort(ewes.begin(), ewes.end());
        int excess = static_cast<int>(rows(flock_.rams, "A", 0).size() + ramLambs.size() + ewes.size()) - size;
        if (excess <= 0) return;
        const std::size_t ramLambsSold =
            std::min<std::size_t>(static_cast<std::size_t>(excess), ramLambs.size() * 4 / 5);
        sell(kSexRam, spreadOver(ramLambs, ramLambsSold));
        excess -= static_cast<int>(ramLambsSold);
        if (excess > 0) sell(kSexEwe, spreadOver(ewes, static_cast<std::size_t>(excess)));
    }

private:
    // The rows of the table with the status, of the flock (0: any), in the order of the table.
    static std::vector<std::size_t> rows(const HeldTable& table, std::string_view status, int flock) {
        const int statusColumn = table.column("Status"), flockColumn = table.column("FlockID");
        std::vector<std::size_t> found;
        for (std::size_t row = 0; row < table.rowCount(); ++row)
            if (!table.removed(row) && table.isText(row, statusColumn, status) &&
                (flock == 0 || table.equals(row, flockColumn, flock)))
                found.push_back(row);
        return found;
    }

    static std::vector<std::size_t> spreadOver(const std::vector<std::size_t>& rows, std::size_t count) {
        std::vector<std::size_t> chosen;
        count = std::min(count, rows.size());
        for (std::size_t i = 0; i < count; ++i) chosen.push_back(rows[i * rows.size() / count]);
        return chosen;
    }

    void sell(int sex, const std::vector<std::size_t>& sold) {
        HeldTable& table = flock_.table(sex);
        const int status = table.column("Status"), exitDate = table.column("ExitDate");
        const int id = table.column("SheepID");
        for (const std::size_t row : sold) {
            table.set(row, status, "S");
            table.set(row, exitDate, session_.state.curDate);
            const Value mate = sex == kSexEwe ? table.value(row, table.column("MatedRamID")) : Value();
            recordDeparture(session_, flock_, table.value(row, id).toInt(), sex, mate, "S");
        }
    }

    Session& session_;
    HeldFlock& flock_;
};

// One period as the simulate control runs it, with the time of each stage added up.
using StageTimes = std::array<Elapsed, PeriodRun::kStageCount + 1>;  // [0]: the reminder

void addTo(StageTimes& sum, const StageTimes& times) {
    for (std::size_t stage = 0; stage < sum.size(); ++stage) sum[stage] += times[stage];
}

void runPeriod(Session& session, CountingUi& ui, StageTimes& times, RunOfPeriods* ofRun = nullptr) {
    PeriodRun run(session, ofRun);
    while (!run.done()) {
        const int stage = run.nextStage();
        const Stopwatch watch;
        run.runNextStage();
        times[static_cast<std::size_t>(stage)] += watch.elapsed();
    }
    const Stopwatch watch;
    SuffolkOffspringReminder(session, run);
    times[0] += watch.elapsed();
    if (run.outcome() != RunOutcome::Completed || ui.unexpected != 0)
        throw std::runtime_error("the period run did not complete silently: " + ui.last);
}

// A working copy of a farm in a folder of its own, removed at the end.
class Farm {
public:
    explicit Farm(const std::string& name) : dir_(bench::freshDirectory("tarnwick-sim-bench-" + name)) {}
    ~Farm() {
        session.projectDb.Close();
        fs::remove_all(dir_);
    }

    // Copies the file in as the working copy and opens it as the program opens a project.
    void openCopyOf(const fs::path& file) {
        session.projectDb.Close();
        fs::copy_file(file, session.paths.workingCopyPath, fs::copy_options::overwrite_existing);
        session.projectDb = Database::OpenDatabase(session.paths.workingCopyPath);
        readProjectVariables(session.projectDb, session.state);
        UpdateReportsAvailable(session.state);
        if (!modelLoaded_) bench::loadDefaultGeneticModel(session);
        modelLoaded_ = true;
    }

    std::uintmax_t fileSize() const { return fs::file_size(session.paths.workingCopyPath); }

private:
    fs::path dir_;
    bool modelLoaded_ = false;

public:
    CountingUi ui;
    Session session{ui, dir_, 42};
};

// A new project of five flocks whose founders make about half the farm's size in adult ewes,
// run for five years with auto-mating and both archives on, sold down to size before every
// period. Written to a temporary name first so that an interrupted build leaves no file.
void buildSteadyFarm(int size, const fs::path& file) {
    Farm farm("build" + std::to_string(size));
    Session& session = farm.session;
    bench::makeDefaultProject(session,
                              "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, "
                              "archiveReports) VALUES (36892, 1, True, True, True)");
    bench::loadDefaultGeneticModel(session);
    ProjectState& state = session.state;
    state.startDate = state.curDate = kJan2001;
    state.autoMate = state.archiveSheep = state.archiveReports = true;
    state.startFlockSizes = {};
    for (int flock = kDorset; flock <= kF3; ++flock) {
        state.startFlockSizes[kEwes][flock - 1] = size / 10;
        state.startFlockSizes[kRams][flock - 1] = size / 200;
        state.startFlockSizes[kEweLambs][flock - 1] = size / 40;
    }
    saveProjectVariables(session);
    FounderFlocks(session);
    StageTimes ignored{};
    for (int period = 0; period < kGrowingYears * kPeriodsPerYear; ++period) {
        holdAtSize(session, size);
        runPeriod(session, farm.ui, ignored);
    }
    holdAtSize(session, size);
    const fs::path partial = file.string() + ".partial";
    fs::remove(partial);
    session.projectDb.backupTo(partial);
    fs::rename(partial, file);
}

const fs::path& steadyFarm(int size) {
    static std::map<int, fs::path> farms;
    if (auto found = farms.find(size); found != farms.end()) return found->second;
    const fs::path file =
        cacheFolder() / ("steady-r" + std::to_string(kFarmRecipe) + "-" + std::to_string(size) + ".mdb");
    if (!fs::exists(file)) {
        std::cerr << "building the " << size << "-sheep farm in " << file << " (once)\n";
        buildSteadyFarm(size, file);
    }
    return farms.emplace(size, file).first->second;
}

// Each stage's milliseconds per period, wall clock and processor, on the error stream.
void printStageTimes(const std::string& label, const StageTimes& times, int periods) {
    std::cerr << "ms per period by stage (wall/cpu)" << label << ":";
    for (int stage = 2; stage <= PeriodRun::kStageCount; ++stage) {
        const Elapsed& time = times[static_cast<std::size_t>(stage)];
        std::cerr << "  " << stage << ": " << std::lround(1000 * time.wall / periods) << "/"
                  << std::lround(1000 * time.cpu / periods);
    }
    std::cerr << '\n';
}

// Each stage's share of the processor time as counters (on a shared machine the wall clock
// also counts waiting for other programs), and the stage times on the error stream.
void reportStageShares(benchmark::State& state, const StageTimes& times, int periods) {
    double total = 0;
    for (const Elapsed& time : times) total += time.cpu;
    for (int stage = 2; stage <= PeriodRun::kStageCount; ++stage) {
        const double cpu = times[static_cast<std::size_t>(stage)].cpu;
        state.counters["stage" + std::to_string(stage) + "_pct"] = 100 * cpu / total;
    }
    printStageTimes("", times, periods);
}

// One period of a farm held at the given size, from a fresh copy of the cached farm.
void BM_SteadyStatePeriod(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const fs::path& fixture = steadyFarm(size);
    Farm farm("steady" + std::to_string(size));
    StageTimes stages{};
    Elapsed total;
    double sheep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        farm.openCopyOf(fixture);
        sheep += sheepOnFarm(farm.session.projectDb);
        state.ResumeTiming();
        const Stopwatch watch;
        runPeriod(farm.session, farm.ui, stages);
        total += watch.elapsed();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["sheep"] = sheep / iterations;
    state.counters["s_per_period"] = total.wall / iterations;
    state.counters["cpu_s_per_period"] = total.cpu / iterations;
    state.counters["us_per_sheep"] = total.wall * 1e6 / sheep;
    state.counters["peak_MiB"] = bench::peakResidentMiB();
    reportStageShares(state, stages, static_cast<int>(state.iterations()));
}

// Forty years of a 20,000-sheep farm held at its size: the periods' time, and how much the
// project file grows per simulated year with both archives on. With argument 1 the periods are
// one run on the flock held in memory, as tarnwick-cli simulate --periods 200 runs them,
// written once at the end (the write is timed); with 0 each period is written by itself, as
// one click of the simulate control writes it. The sales that hold the farm at its size are
// not timed, nor (argument 1) the handing of the flock to them and its loading again after
// them. With argument 2 the sales are made on the flock in memory, which reaches the file
// only at the end, with all forty years of changes (the load and the write are timed).
void BM_FortyYearsHeldAtSize(benchmark::State& state) {
    constexpr int kSize = 20000;
    constexpr int kPeriods = 200;
    const bool asOneRun = state.range(0) != 0;
    const bool salesInMemory = state.range(0) == 2;
    const fs::path& fixture = steadyFarm(kSize);
    Farm farm("forty-years");
    StageTimes stages{};
    // The first and the last years of a run, to show what grows as the farm ages.
    constexpr int kWindow = 5 * kPeriodsPerYear;
    StageTimes firstYears{}, lastYears{};
    for (auto _ : state) {
        state.PauseTiming();
        farm.openCopyOf(fixture);
        const std::uintmax_t startSize = farm.fileSize();
        state.ResumeTiming();
        Elapsed periods;
        Elapsed write;
        std::optional<RunOfPeriods> run;
        if (asOneRun) run.emplace(farm.session, 0);
        for (int period = 0; period < kPeriods; ++period) {
            if (salesInMemory && period == 0) {
                const Stopwatch load;
                run->flock();
                periods += load.elapsed();
            }
            state.PauseTiming();
            if (salesInMemory) {
                HeldSales sales(farm.session, run->flock());
                sales.cullEwesBeyondRams();
                sales.holdAtSize(kSize);
                run->flock().settle();
            } else {
                if (run) run->releaseFlock();
                cullEwesBeyondRams(farm.session);
                holdAtSize(farm.session, kSize);
                if (run) run->flock();
            }
            state.ResumeTiming();
            const Stopwatch watch;
            StageTimes periodStages{};
            runPeriod(farm.session, farm.ui, periodStages, run ? &*run : nullptr);
            if (run) run->periodCompleted();
            periods += watch.elapsed();
            addTo(stages, periodStages);
            if (period < kWindow) addTo(firstYears, periodStages);
            if (period >= kPeriods - kWindow) addTo(lastYears, periodStages);
        }
        const Stopwatch watch;
        if (run && !run->finish()) throw std::runtime_error("the run could not be written: " + farm.ui.last);
        write = watch.elapsed();
        periods += write;
        state.counters["write_cpu_s"] = write.cpu;
        state.counters["periods_s"] = periods.wall;
        state.counters["periods_cpu_s"] = periods.cpu;
        state.counters["MB_per_year"] =
            static_cast<double>(farm.fileSize() - startSize) / 1e6 / (kPeriods / kPeriodsPerYear);
        state.counters["file_MB"] = static_cast<double>(farm.fileSize()) / 1e6;
        state.counters["peak_MiB"] = bench::peakResidentMiB();
    }
    const int runs = static_cast<int>(state.iterations());
    reportStageShares(state, stages, kPeriods * runs);
    printStageTimes(", first five years", firstYears, kWindow * runs);
    printStageTimes(", last five years", lastYears, kWindow * runs);
}

}  // namespace

BENCHMARK(BM_SteadyStatePeriod)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FortyYearsHeldAtSize)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);
