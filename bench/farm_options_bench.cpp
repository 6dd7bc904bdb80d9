// Opening and saving the farm options dialog's data on a default project: what OK and the
// dialog's opening cost besides drawing the window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/farm_option_fields.h"
#include "app/farm_options_store.h"
#include "app/session.h"
#include "db/default_data.h"
#include "db/schema.h"

namespace {

using namespace tarnwick;

class SilentUi : public Ui {
public:
    Answer message(const std::string&, Icon, Buttons, std::string_view) override { return Answer::Ok; }
    std::string openFileName(const FileDialogRequest&) override { return {}; }
    std::string saveFileName(const FileDialogRequest&) override { return {}; }
    std::string inputBox(const std::string&, std::string_view, const std::string&) override { return {}; }
    void setBusy(bool) override {}
};

std::filesystem::path freshDirectory() {
    const auto dir = std::filesystem::temp_directory_path() / ("tarnwick-options-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A session in a fresh directory with a default project open.
struct DefaultProject {
    DefaultProject() : dir(freshDirectory()), session(ui, dir, 1) {
        std::filesystem::remove(session.paths.workingCopyPath);
        session.projectDb = Database::CreateDatabase(session.paths.workingCopyPath);
        createTables(session.projectDb);
        session.projectDb.Execute("INSERT INTO ProjectVariables (curDate, curSheepID) VALUES (36526, 1)");
        insertDefaultData(session.projectDb, session.state);
    }
    ~DefaultProject() {
        session.projectDb.Close();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    SilentUi ui;
    Session session;
};

FarmOptionsForm formShowing(const FarmOptionsData& data) {
    FarmOptionsForm form;
    for (const OptionField& field : kOptionFields) form.setText(field.column, fieldDisplayText(field, data.general));
    form.pastures = data.pastures;
    form.equipment = data.equipment;
    form.expenses = data.expenses;
    return form;
}

void BM_LoadFarmOptions(benchmark::State& state) {
    DefaultProject project;
    for (auto _ : state) benchmark::DoNotOptimize(loadFarmOptions(project.session));
}
BENCHMARK(BM_LoadFarmOptions)->Unit(benchmark::kMicrosecond);

void BM_SaveFarmOptions(benchmark::State& state) {
    DefaultProject project;
    const FarmOptionsForm form = formShowing(*loadFarmOptions(project.session));
    for (auto _ : state) benchmark::DoNotOptimize(saveFarmOptions(project.session, form));
}
BENCHMARK(BM_SaveFarmOptions)->Unit(benchmark::kMicrosecond);

}  // namespace
