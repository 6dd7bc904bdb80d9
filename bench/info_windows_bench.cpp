// The ewe and ram information windows on a farm of 80,000 ewes and 20,000 rams, as a person
// opens them: the window, its query, every row and the first paint. The farm is built once
// into a file under the temporary folder and reused by later runs, so that a run that finds it
// measures only the program. BM_MainAndBothInfoWindows keeps the main window and both
// information windows open together: run it alone to read the whole process's peak memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "project/open_project.h"
#include "bench_support.h"
#include "ui/FrmEweInfo.h"
#include "ui/FrmRamInfo.h"
#include "ui/MDISheep.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kEwes = 80000;
constexpr int kRams = 20000;
constexpr int kToday = 37257;

// Ewes and rams of every flock and age, some pregnant, mated or lambed, a few gone.
void addFlock(Database& db) {
    Transaction adding(db);
    for (int id = 1; id <= kEwes + kRams; ++id) {
        const bool ewe = id <= kEwes;
        const int age = 60 + (id * 7919) % 3000;
        const char* status = id % 50 == 0 ? "D" : (age < 219 ? "L" : "A");
        const Value exitDate = id % 50 == 0 ? Value(kToday - 5) : Value();
        const std::vector<Value> common = {id, 1 + id % 7, status, kToday - age, exitDate, 1 + id % 3,
                                           30000 + id % 97, 30000 + id % 89, 80 + id % 90, 40.0 + (id % 37) / 3.0,
                                           9.0 + (id % 11) / 4.0, 110.0 + (id % 53) / 2.0, 160.0 + (id % 61) / 3.0,
                                           9.0 + (id % 13) / 5.0};
        const std::string columns =
            "SheepID, FlockID, Status, Birthdate, Exitdate, LitterSize, SireID, DamID, currentWeight, "
            "SixtyDayWeight, pheBirthWeight, pheYearlingWeight, pheMatureWeight, pheFleeceWeight";
        if (!ewe) {
            std::vector<Value> ram = common;
            ram.push_back(id % 41);
            db.Execute("INSERT INTO Rams (" + columns +
                           ", TotalMates) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       ram);
            continue;
        }
        std::vector<Value> values = common;
        values.insert(values.end(), {1 + id % 2, id % 3 == 0 ? Value(80001 + id % 400) : Value(),
                                     id % 4 == 0 ? Value(kToday - id % 700) : Value(),
                                     id % 2 ? Value() : Value(kToday + id % 140), age / 300, age / 200});
        db.Execute("INSERT INTO Ewes (" + columns +
                       ", MatingStatus, MatedRamID, LastLambed, NextLambing, TotalBirths, TotalLambs) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   values);
    }
    adding.commit();
}

// The project file, made on the first run of this program and kept for the next ones.
std::filesystem::path farmFile() {
    const auto file = std::filesystem::temp_directory_path() / "tarnwick-info-windows-80000.mdb";
    if (std::filesystem::exists(file)) return file;
    const auto building = file.string() + ".building";
    std::filesystem::remove(building);
    {
        SilentUi ui;
        Session session(ui, std::filesystem::temp_directory_path(), 1);
        session.projectDb = Database::CreateDatabase(building);
        createTables(session.projectDb);
        session.projectDb.Execute(
            "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
            "VALUES (?, ?, False, True, True)",
            {kToday, kEwes + kRams + 1});
        insertDefaultData(session.projectDb, session.state.numTraits);
        session.projectDb.Execute("UPDATE ProjectVariables SET startDate = ?", {kToday - 3000});
        addFlock(session.projectDb);
    }
    std::filesystem::rename(building, file);
    return file;
}

class NoHost : public ViewHost {
public:
    void Update_Menu(int, bool) override {}
    void showEweInfo() override {}
    void showRamInfo() override {}
    void showStatusMessage(const QString&) override {}
};

struct OpenFarm : BenchSession {
    OpenFarm() : BenchSession("tarnwick-info-windows-bench", 1) {
        if (openProject(session, farmFile().string()) == 2) throw std::runtime_error("the farm did not open");
    }
    NoHost host;
};

template <class Window>
void openWindow(benchmark::State& state) {
    OpenFarm farm;
    for (auto _ : state) {
        auto window = std::make_unique<Window>(farm.session, farm.host);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenEweInfoWindow(benchmark::State& state) { openWindow<FrmEweInfo>(state); }
BENCHMARK(BM_OpenEweInfoWindow)->Unit(benchmark::kMillisecond);

void BM_OpenRamInfoWindow(benchmark::State& state) { openWindow<FrmRamInfo>(state); }
BENCHMARK(BM_OpenRamInfoWindow)->Unit(benchmark::kMillisecond);

void BM_MainAndBothInfoWindows(benchmark::State& state) {
    OpenFarm farm;
    for (auto _ : state) {
        MDISheep* main = MDISheep::showMainWindow(farm.session);
        main->showEweInfo();
        main->showRamInfo();
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["peak_MiB"] = peakResidentMiB();
        QApplication::closeAllWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainAndBothInfoWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
