// Creating 10,000 lambs of known parents in one transaction with createSheep: the parents'
// traits are read, the row inserted, its traits written and the lamb weighed, per lamb.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "genetics/genetic_parameters.h"
#include "genetics/sheep_creation.h"

namespace {

using namespace tarnwick;

constexpr int kLambs = 10000;
constexpr int kJan2001 = 36892;

// Messages and questions go nowhere; a benchmark has no one to answer them.
class SilentUi : public Ui {
public:
    Answer message(const std::string&, Icon, Buttons, std::string_view) override { return Answer::Ok; }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

// A new project with the default founders: Dorset ewes 2 to 11 and the Finnsheep ram 12.
void makeProject(Session& session) {
    session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
    createTables(session.projectDb);
    session.projectDb.Execute(
        "INSERT INTO ProjectVariables (curDate, curSheepID, autoMate, archiveSheep, archiveReports) "
        "VALUES (36892, 1, False, True, True)");
    insertDefaultData(session.projectDb, session.state);
    if (LoadGeneticParameters(session) != 0) throw std::runtime_error("the default model did not load");
    session.state.startDate = session.state.curDate = kJan2001;
    session.state.startFlockSizes = {};
    session.state.startFlockSizes[kRams][kDorset - 1] = 1;
    session.state.startFlockSizes[kEwes][kDorset - 1] = 10;
    session.state.startFlockSizes[kRams][kFinnsheep - 1] = 1;
    FounderFlocks(session);
}

void BM_CreateLambsOfKnownParents(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("tarnwick-genetics-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        SilentUi ui;
        Session session(ui, dir, 42);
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
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_CreateLambsOfKnownParents)->Unit(benchmark::kMillisecond);
