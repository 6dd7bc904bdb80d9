// Open and save of a project with 20,000 ewes and 1,000 rams (copy, table checks, genetic
// model, and the atomic write of the project file); a new project with the default founders.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "project/new_project.h"
#include "project/open_project.h"
#include "project/save_project.h"
#include "project/startup_options.h"
#include "project/startup_options_dialog.h"
#include "db/default_data.h"
#include "db/schema.h"
#include "session/session.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

// Ewes take SheepIDs 1 to 20,000 and rams 20,001 to 21,000, which is why curSheepID below is
// 21001.
constexpr int kEwes = 20000;
constexpr int kRams = 1000;

// Any message other than the save confirmation means the benchmark measures a failure.
class QuietUi : public Ui, public StartupOptionsDialog {
public:
    // Aborts on any message that is not an Icon::None one starting "Simulation saved to:", so an
    // error dialog stops the run rather than being timed as a quick failure.
    Answer message(const std::string& text, Icon icon, Buttons, std::string_view) override {
        if (icon != Icon::None || !text.starts_with("Simulation saved to:")) {
            std::cerr << "unexpected message: " << text << '\n';
            std::abort();
        }
        return Answer::Ok;
    }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
    // Pressing the defaults lets a new project go ahead with no one at the dialog.
    void showStartupOptions(StartupOptions& dialog) override { dialog.pressDefaults(); }
};

// Each benchmark gets this process's own directory, removed with everything in it when the
// benchmark ends.
struct BenchDirectory {
    BenchDirectory() : path(fs::temp_directory_path() / ("tarnwick-lifecycle-bench-" + std::to_string(getpid()))) {
        fs::create_directories(path);
    }
    ~BenchDirectory() { fs::remove_all(path); }
    fs::path path;
};

// The tables, the ProjectVariables row, the default data and all 21,000 sheep are written in one
// transaction, so the file is built with a single commit.
std::string writeLargeProject(const fs::path& folder) {
    const std::string path = (folder / "large.mdb").string();
    Database db = Database::CreateDatabase(path);
    Transaction tx(db);
    createTables(db);
    db.Execute("INSERT INTO ProjectVariables (curSheepID, curDate, startDate, AutoMate, numTraits, ArchiveSheep, "
               "ArchiveReports) VALUES (21001, 40000, 36526, False, 7, True, True)");
    int numTraits = 0;
    insertDefaultData(db, numTraits);
    for (int id = 1; id <= kEwes; ++id)
        db.Execute("INSERT INTO Ewes (SheepID, FlockID, Status, MatingStatus, Birthdate, bvBirthWeight, "
                   "pheBirthWeight) VALUES (?, 1, \"A\", 1, 38000, 0.1, 6.2)",
                   {id});
    for (int id = kEwes + 1; id <= kEwes + kRams; ++id)
        db.Execute("INSERT INTO Rams (SheepID, FlockID, Status, Birthdate, TotalMates) VALUES (?, 2, \"A\", 38000, 0)",
                   {id});
    tx.commit();
    return path;
}

// The same file is opened again in the same session on every iteration; any nonzero result marks
// the benchmark as skipped.
void BM_OpenLargeProject(benchmark::State& state) {
    BenchDirectory directory;
    const std::string file = writeLargeProject(directory.path);
    QuietUi ui;
    Session session(ui, directory.path, 1);
    for (auto _ : state)
        if (openProject(session, file) != 0) state.SkipWithError("the project did not open");
}

void BM_SaveLargeProject(benchmark::State& state) {
    BenchDirectory directory;
    const std::string file = writeLargeProject(directory.path);
    QuietUi ui;
    Session session(ui, directory.path, 1);
    // Opened once outside the loop; setting projectFileName makes every timed save write back to
    // the file that was opened.
    if (openProject(session, file) != 0) state.SkipWithError("the project did not open");
    session.state.projectFileName = file;
    for (auto _ : state)
        if (saveProject(session, false)) state.SkipWithError("the save failed");
}

void BM_NewProjectWithDefaultFounders(benchmark::State& state) {
    BenchDirectory directory;
    QuietUi ui;
    // The session's directory is the benchmark's own, so whatever newProject writes is removed
    // with it.
    Session session(ui, directory.path, 1);
    for (auto _ : state)
        if (newProject(session)) state.SkipWithError("the new project failed");
}

}  // namespace

BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewProjectWithDefaultFounders)->Unit(benchmark::kMillisecond);
