// The Trends window with the teacher's view on over a farm of 80,000 sheep a few years into
// auto-mating: opening it, and a period run with it open. What counts is the longest time the
// window's event loop stood still (a timer that measures the gaps between its ticks, and the
// window's own making, which blocks the loop too); charts drawn to the end in each case.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>

#include "../selection_programme.h"
#include "ui/EvaluationService.h"
#include "ui/FrmTrends.h"

namespace {

using namespace tarnwick;
using namespace tarnwick::bench;

constexpr int kFlocks = 5;
constexpr int kWantedOnFarm = 80000;
constexpr int kYears = 2;

// Five flocks of 16,000 sheep each, culled to their limits after every period.
struct LargeFarm {
    LargeFarm() : farm("tarnwick-trends-bench", plan()), service(farm.session()) {
        farm.run(kYears * 5);
        service.projectReplaced();
        evaluate();
    }
    static FarmPlan plan() {
        FarmPlan plan;
        plan.flocks = {1, 2, 3, 4, 5};
        plan.founderRams = 400;
        plan.founderEwes = 10000;
        plan.culling = {{400, 10000, 2000, kWantedOnFarm / kFlocks - 12400}, KeepOrder::Age, {}};
        plan.seed = 27;
        return plan;
    }
    void evaluate() {
        QSignalSpy evaluated(&service, &EvaluationService::evaluated);
        service.refresh();
        if (service.isRunning() && !evaluated.wait(600000)) throw std::runtime_error("the evaluation took too long");
    }
    int onFarm() {
        int sheep = 0;
        for (const char* table : {"Rams", "Ewes"})
            sheep += farm.session().projectDb.scalar(std::string("SELECT count(*) FROM ") + table +
                                                     " WHERE Status IN ('A', 'L')").toInt();
        return sheep;
    }
    SelectionFarm farm;
    EvaluationService service;
};

LargeFarm& largeFarm() {
    static LargeFarm farm;
    return farm;
}

// The longest gap between the ticks of a 5 ms timer while it runs.
class StallMeter {
public:
    StallMeter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        timer_.start();
    }
    // Also counts a step that ran before the loop could tick, such as making a window.
    void counts(qint64 milliseconds) { longest_ = std::max(longest_, milliseconds); }
    qint64 stop() {
        timer_.stop();
        return longest_;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

void waitUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 600000) throw std::runtime_error("the charts took too long");
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void BM_TrendsTeachersViewOpenAndPeriod(benchmark::State& state) {
    LargeFarm& farm = largeFarm();
    farm.service.setShowsTrueValues(true);
    StallMeter meter;
    qint64 openStall = 0, periodStall = 0;
    for (auto _ : state) {
        meter.start();
        QElapsedTimer making;
        making.start();
        FrmTrends window(farm.farm.session(), farm.service);
        window.show();
        meter.counts(making.elapsed());
        waitUntil([&window] { return !window.drawing(); });
        openStall = std::max(openStall, meter.stop());

        state.PauseTiming();
        farm.farm.run(1);
        state.ResumeTiming();
        meter.start();
        QSignalSpy evaluated(&farm.service, &EvaluationService::evaluated);
        making.restart();
        window.update_Form();
        meter.counts(making.elapsed());
        waitUntil([&] { return !evaluated.isEmpty() && !window.drawing(); });
        periodStall = std::max(periodStall, meter.stop());
    }
    farm.service.setShowsTrueValues(false);
    state.counters["open_stall_ms"] = static_cast<double>(openStall);
    state.counters["period_stall_ms"] = static_cast<double>(periodStall);
    state.counters["on_farm"] = farm.onFarm();
    state.counters["held"] = farm.farm.sheepHeld();
}
BENCHMARK(BM_TrendsTeachersViewOpenAndPeriod)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
