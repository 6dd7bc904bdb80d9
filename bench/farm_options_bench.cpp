// Opening and saving the farm options dialog's data on a default project: what OK and the
// dialog's opening cost besides drawing the window.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "farm_options/farm_option_fields.h"
#include "farm_options/farm_options_store.h"
#include "bench_support.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

// A session in a fresh directory with a default project open.
struct DefaultProject : BenchSession {
    DefaultProject() : BenchSession("tarnwick-options-bench", 1) {
        std::filesystem::remove(session.paths.workingCopyPath);
        makeDefaultProject(session, "INSERT INTO ProjectVariables (curDate, curSheepID) VALUES (36526, 1)");
    }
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
