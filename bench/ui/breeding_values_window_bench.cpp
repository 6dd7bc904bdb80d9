// The Breeding Values and Trends windows over a farm years into selection with more than
// 20,000 sheep held: opening the grid of every sheep and sorting it by the index, drawing every
// chart, and the Matings view's relationship line. Offscreen, painting included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <memory>

#include "../selection_programme.h"
#include "flock_views/mating_relationships.h"
#include "evaluation/flock_summaries.h"
#include "ui/BreedingValuesModel.h"
#include "ui/EvaluationService.h"
#include "ui/FrmBreedingValues.h"
#include "ui/FrmTrends.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kWantedSheep = 20000;

// Five flocks selected on the index until the project holds 20,000 sheep, evaluated once.
struct SelectedFarm {
    SelectedFarm() : farm("tarnwick-bv-bench", plan()), service(farm.session()) {
        while (farm.sheepHeld() < kWantedSheep) farm.run(1);
        service.projectReplaced();
        evaluate();
    }
    static FarmPlan plan() {
        FarmPlan plan;
        plan.flocks = {1, 2, 3, 4, 5};
        plan.founderRams = 40;
        plan.founderEwes = 800;
        plan.culling = {{40, 800, 120, 300}, KeepOrder::Index, {}};
        plan.seed = 99;
        return plan;
    }
    void evaluate() {
        QSignalSpy evaluated(&service, &EvaluationService::evaluated);
        service.refresh();
        if (service.isRunning() && !evaluated.wait(60000)) throw std::runtime_error("the evaluation took too long");
    }
    SelectionFarm farm;
    EvaluationService service;
};

SelectedFarm& selectedFarm() {
    static SelectedFarm farm;
    return farm;
}

// The window listing every sheep held, shown and painted.
std::unique_ptr<FrmBreedingValues> openWithEverySheep(SelectedFarm& farm) {
    auto window = std::make_unique<FrmBreedingValues>(farm.farm.session(), farm.service);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->findChild<QCheckBox*>("ChkDeparted")->setChecked(true);
    window->show();
    QApplication::processEvents();
    return window;
}

int indexColumn(const BreedingValuesModel& model) {
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.columns()[static_cast<std::size_t>(column)].kind == BreedingValueColumn::Index) return column;
    throw std::runtime_error("no index column");
}

void BM_OpenGridOfEverySheep(benchmark::State& state) {
    SelectedFarm& farm = selectedFarm();
    int rows = 0;
    for (auto _ : state) {
        const std::unique_ptr<FrmBreedingValues> window = openWithEverySheep(farm);
        rows = window->model().listedCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenGridOfEverySheep)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void BM_SortByIndex(benchmark::State& state) {
    SelectedFarm& farm = selectedFarm();
    const std::unique_ptr<FrmBreedingValues> window = openWithEverySheep(farm);
    const int column = indexColumn(window->model());
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        window->grid().sortByColumn(column, order);
        QApplication::processEvents();
        order = order == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    }
    state.counters["rows"] = window->model().listedCount();
}
BENCHMARK(BM_SortByIndex)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

// From nothing evaluated to the grid filled: the evaluation on its worker thread included.
void BM_OpenWithEvaluation(benchmark::State& state) {
    SelectedFarm& farm = selectedFarm();
    for (auto _ : state) {
        farm.service.projectReplaced();
        QSignalSpy evaluated(&farm.service, &EvaluationService::evaluated);
        const std::unique_ptr<FrmBreedingValues> window = openWithEverySheep(farm);
        if (!evaluated.wait(60000)) throw std::runtime_error("the evaluation took too long");
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->model().rowCount());
    }
    state.counters["sheep"] = farm.service.latest()->evaluation.size();
}
BENCHMARK(BM_OpenWithEvaluation)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The Trends window with every chart drawn, the teachers' scatter of the sheep on the farm
// included.
void BM_OpenTrends(benchmark::State& state) {
    SelectedFarm& farm = selectedFarm();
    farm.service.setShowsTrueValues(true);
    for (auto _ : state) {
        FrmTrends window(farm.farm.session(), farm.service);
        window.show();
        QApplication::processEvents();
    }
    farm.service.setShowsTrueValues(false);
}
BENCHMARK(BM_OpenTrends)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// The Matings view's relationship line: the first one after a refresh reads the pedigree,
// the next ones only walk the ancestors of the two sheep.
void BM_MatingsRelationshipLine(benchmark::State& state) {
    SelectedFarm& farm = selectedFarm();
    const Evaluation& evaluation = farm.service.latest()->evaluation;
    const std::vector<int> onFarm = sheepOnFarm(evaluation.analysis);
    const std::int32_t ram = evaluation.sheep(onFarm.front()).id, ewe = evaluation.sheep(onFarm.back()).id;
    const bool cold = state.range(0) == 1;
    MatingRelationships relationships;
    for (auto _ : state) {
        if (cold) relationships.forget();
        benchmark::DoNotOptimize(relationships.relationship(farm.farm.session().projectDb, ram, ewe));
    }
}
BENCHMARK(BM_MatingsRelationshipLine)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
